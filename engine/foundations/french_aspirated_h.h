// The two fixed lists of French words that begin with an aspirated h (they take
// no elision and no liaison: "le hasard", never "l'hasard"), held as engine text
// with the French letters at their Windows-1252 bytes.
#pragma once

#include <span>
#include <string_view>

namespace vrk {

// Headwords and several-word expressions with an aspirated h, in list order
// (some repeated); used for headword tests.
std::span<const std::string_view> FrenchAspiratedHWords();

// Every form of those words (single words: verb forms, feminines, plurals), in
// list order; used when target text is generated.
std::span<const std::string_view> FrenchAspiratedHForms();

// Whether the whole text is an item of FrenchAspiratedHWords, both sides
// lower-cased with LowerCase1250.
bool IsFrenchAspiratedHWord(std::string_view text);

// Whether the whole text is an item of FrenchAspiratedHForms, both sides
// lower-cased with LowerCase1250. Callers testing a phrase pass its first word.
bool IsFrenchAspiratedHForm(std::string_view text);

}  // namespace vrk
