// Phrase inflection and derived-word translation. A dictionary meaning of
// several words, each with its own grammar code ("kot *10 czarny *5"), is
// inflected word by word into the form one feature record describes; number
// and unit phrases are built; the meanings of a base word become meanings of
// a word derived from it by word formation ("możliwy do zrobienia" for an
// English adjective in -able); a cross-reference to an inflected form is
// described; English adverbs are made of adverbial meanings; pronoun
// renderings lose their homonym numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vrk {

class TCustomSlownikZnaczenieSTL;
class TTransSlownikZnaczenie;
class TTransSlownikSlowo;
struct TOdwolanie;
struct TZnajdzOpcje;

// The grammatical values one phrase is inflected for.
struct InflectionFeatures {
  std::int32_t Number = 0;       // 1 singular, 2 plural
  std::int32_t Case = 0;         // 1..7
  std::int32_t Gender = 0;       // the target gender for agreement
  std::int32_t Spare = 0;        // not read
  std::int32_t Person = 0;       // 1..6
  std::int32_t VerbForm = 0;     // the verb module's form number
  std::int32_t GenderClass = 0;  // the gender class of a verb's subject
  std::int32_t VerbNumber = 0;   // the number of a verb's subject
  std::int32_t EnglishWordClass = 0;  // the word class given to the English generator
  std::int32_t Voice = 0;
};

// The angle list of the internal lemma names with a homonym number of a
// language 0..12; empty for a language without one.
std::string_view HomonymLemmaList(int language);

// A pronoun rendering without its internal marks: "jaki0S" - "jaki",
// "tensam" - "ten sam", a listed name loses the digits ending its words.
void NormalizePronounPhrase(std::string_view text, int language, std::string& result);

// A meaning's word list (one item per word with its code) inflected for the
// features: Polish word by word, English as one rendering; other languages
// give "".
void InflectWordList(const TCustomSlownikZnaczenieSTL& words, const InflectionFeatures& features, int language,
                     std::string& result);

// A meaning inflected word by word for the features.
void InflectMeaning(const TTransSlownikZnaczenie& meaning, const InflectionFeatures& features, int language,
                    std::string& result);

// The value rounded to nine significant digits and written with the
// decimals (0..18) and the thousands separators of the user's locale.
std::string FormatNumber(double value, int decimals);

// A value with two decimals and thousands separators followed by the name of
// a unit (1..29) inflected for the features.
void FormatMeasure(int unitKind, const InflectionFeatures& features, int language, double value,
                   std::string& result);

// Describes the target of a cross-reference to an inflected Polish form: the
// entry's preferred meaning of the form's word class inflected into the
// form's case and number, and the name of the tense. False for any other
// source language, a form code with no case and number, or no result.
bool DescribeInflectedForm(int language, int targetLanguage, const TOdwolanie& reference, TTransSlownikSlowo& entry,
                           const TZnajdzOpcje& options, std::string& translation, std::string& singularPersons,
                           std::string& pluralPersons, std::string& tenseName, std::string& description);

// The translation DescribeInflectedForm gives, or "".
void TranslateInflectedForm(int language, int targetLanguage, const TOdwolanie& reference, TTransSlownikSlowo& entry,
                            const TZnajdzOpcje& options, std::string& result);

// Rewrites every meaning of an entry in place for the word that word
// formation derived from its headword: the option bits and the two templates
// of the look-up say how.
void ApplyDerivationToEntry(int language, int targetLanguage, TTransSlownikSlowo& entry, const TZnajdzOpcje& options);
// ApplyDerivationToEntry may change an entry for these options.
bool DerivationRewritesEntries(const TZnajdzOpcje& options);

// For an English target, turns every one-word meaning marked as an adverb
// into its English adverb ("quick" - "quickly").
void MakeEnglishAdverbMeanings(int sourceFlag, int targetLanguage, TTransSlownikSlowo& entry);
// MakeEnglishAdverbMeanings has a meaning of the entry to rewrite.
bool HasEnglishAdverbMeanings(int sourceFlag, int targetLanguage, const TTransSlownikSlowo& entry);

}  // namespace vrk
