// Grammar codes of dictionary entries, for every language of the engine.
//
// A code exists as a code text, written in a dictionary line after the lemma
// ("wielu *53"), and as a code number 0..255 (the paradigm number of the
// inflection modules and analysers). These pure functions turn both into word
// classes, word-class sets, genders, numbers and the case-and-number slots that
// a lemma fills, and give the representative code of a word class.
//
// Case-and-number slots are written "1234567" (singular nominative .. vocative)
// and "ABCDEFG" (the same cases in the plural); German uses "1".."4" for its
// singular and "5".."8" for its plural cases. Gender numbers 0..4 are the gender
// slots of `TRodzajCasus`; 255 means no gender.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vrk {

// Word-class numbers of the whole engine.
namespace word_class {
inline constexpr std::uint8_t Noun = 0;
inline constexpr std::uint8_t Verb = 1;
inline constexpr std::uint8_t Adjective = 2;
inline constexpr std::uint8_t Adverb = 3;
inline constexpr std::uint8_t Pronoun = 4;
inline constexpr std::uint8_t Preposition = 5;
inline constexpr std::uint8_t Conjunction = 6;
inline constexpr std::uint8_t Interjection = 7;
inline constexpr std::uint8_t Determiner = 8;
inline constexpr std::uint8_t Numeral = 9;
inline constexpr std::uint8_t Particle = 10;
inline constexpr std::uint8_t Modifier = 11;      // attributive use
inline constexpr std::uint8_t Class12 = 12;       // multiword and idiom codes
inline constexpr std::uint8_t NoClass = 13;       // "no class" result of look-ups with the default flag
inline constexpr std::uint8_t FromMeaning = 15;   // ambiguous English codes: class taken from the meaning
inline constexpr std::uint8_t Postposition = 22;
inline constexpr std::uint8_t Suffix = 23;
inline constexpr std::uint8_t OrdinalNumeral = 24;
inline constexpr std::uint8_t Class25 = 25;       // unnamed classes of particular codes
inline constexpr std::uint8_t Class26 = 26;
inline constexpr std::uint8_t Class27 = 27;
}  // namespace word_class

// A set of word classes: bit n stands for class n.
using WordClassSet = std::uint32_t;

// "No gender" of the gender functions.
inline constexpr std::uint8_t kNoGender = 255;

// The word class of a code number in a language.
std::uint8_t WordClassOfCode(std::uint8_t code, std::uint8_t language);
// The word classes a code number may stand for.
WordClassSet WordClassesOfCode(std::uint8_t code, std::uint8_t language);
// The unambiguous code of an ambiguous English code read as one class; other
// languages and codes unchanged.
std::uint8_t CodeForWordClass(std::uint8_t code, std::uint8_t wordClass, std::uint8_t language);
// The ambiguous English code left when one class is taken out of a code's
// readings; other languages and codes unchanged.
std::uint8_t CodeFromWordClass(std::uint8_t code, std::uint8_t wordClass, std::uint8_t language);
// The subclass 0, 1, 2, 3 or 6 of a code number.
std::uint8_t SubclassOfCode(std::uint8_t code, std::uint8_t language);
// Whether SubclassOfCode equals the value.
bool IsCodeOfGenderClass(std::uint8_t code, std::uint8_t value, std::uint8_t language);
// The representative code number of a word class (only the class's low seven
// bits count); `none` decides what a class without a code gives. -1 for a
// language without codes.
int DefaultCodeForWordClass(std::uint8_t wordClass, std::uint8_t language, bool none);
// The code text written into a new dictionary entry of a word class; empty
// when the class has none.
std::string EntryCodeForWordClass(std::uint8_t wordClass, std::uint8_t language);

// The word class of a code text. `useDefault` makes an unknown code give 13
// instead of 0; `strip` removes a leading '*'. The headword decides the class
// of an English or French entry without code.
std::uint8_t WordClassOfEntryCode(std::string_view code, std::uint8_t language, bool useDefault, bool strip,
                                  std::string_view headword);
// The code number of a code text (-1 for a language without codes).
int EntryCodeToGrammarCode(std::string_view code, std::uint8_t language, bool useDefault, bool strip,
                           std::string_view headword);
// The gender 0..4 of a code text, kNoGender when it gives none.
std::uint8_t GenderOfEntryCode(std::string_view code, std::uint8_t language, bool strip);
// 2 for the code text of a plural-only word, else 0.
std::uint8_t NumberOfEntryCode(std::string_view code, std::uint8_t language, bool strip);
// Gender and number of a code text at once.
void NumberAndGenderOfEntryCode(std::string_view code, std::uint8_t language, bool strip, std::uint8_t& gender,
                                std::uint8_t& number);

// The case-and-number slots that the dictionary form of a code fills, for a
// gender selector 0..4 (255 any gender); empty when the code names none.
std::string LemmaSlotsOfCode(std::uint8_t code, std::uint8_t language, std::uint8_t gender);
// The same for Polish and Russian codes, before "G" is dropped.
std::string PolishLemmaSlots(std::uint8_t code, std::uint8_t gender);
std::string RussianLemmaSlots(std::uint8_t code, std::uint8_t gender);
// The Polish noun code 181..250 whose lemma fills exactly these slots; 0 when
// none does.
std::uint8_t SlotsToPolishNounCode(std::string_view slots);
// The case and number of the first slot of LemmaSlotsOfCode; false, leaving
// the outputs unchanged, when there is none.
bool LemmaNumberAndCase(std::uint8_t code, std::uint8_t language, std::uint8_t gender, int& caseNumber,
                        int& number);

}  // namespace vrk
