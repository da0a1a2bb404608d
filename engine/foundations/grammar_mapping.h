// Grammatical values carried from a source word to its target word: each
// language's analysis and each language's generator number verb forms, voice,
// genders and cases in their own way, and these fixed tables carry a value
// over to the number the target generator expects. Beside them: the names of
// the verb forms used in notes, the gender label of a target word, the Polish
// rule for the noun form after a count, Polish ordinal and collective
// numerals, British and American spellings, the Latin-American variant of
// Spanish, and the base forms an English stem may have had before a suffix
// was taken off. Everything is a pure function; values outside the tables
// give the neutral result each function states.
//
// Languages are the numbers of language_table.h (0 Polish, 1 English,
// 2 French, 3 German, 4 Italian, 5 Spanish, 6 Russian, 7 Hungarian).
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace vrk {

// The verb-form number of the target generator for a source form value of a
// language pair; `value` is used when positive, else `fallback` (English
// sources always take `fallback`). 0 when the pair has no table.
int MapTenseForPair(int sourceLanguage, int targetLanguage, int value, int fallback, int aspectKind,
                    int secondValue, bool flag);

// Polish source forms to the English generator's form numbers (default 99).
int PolishToEnglishForm(int value);
// Polish source forms to French, German, Italian and Spanish form numbers;
// `flag` picks the compound past where a language has one.
int PolishToFrenchForm(int value, bool flag);
int PolishToGermanForm(int value, bool flag);
int PolishToItalianForm(int value, bool flag);
int PolishToSpanishForm(int value, bool flag);
// French, German, Italian, Spanish and Hungarian source forms to the forms of
// a target generator.
int FrenchToPolishForm(int value);
int FrenchToGermanForm(int value);
int GermanToPolishForm(int value);
int GermanToEnglishForm(int value);
int ItalianToPolishForm(int value);
int ItalianToGermanForm(int value);
int SpanishToPolishForm(int value);
int HungarianToEnglishForm(int value);

// An English form with its aspect kind 0..4 to a Polish, German or Hungarian
// form number, 0 when none. The first argument is ignored (callers pass the
// source value beside the fallback they map).
int MapEnglishTenseToPolish(int unused, int englishForm, int aspectKind);
int MapEnglishTenseToGerman(int unused, int englishForm, int aspectKind);
// Hungarian forms also depend on a second value (4 and 8 definite, 2 and 8
// the following form).
int MapEnglishTenseToHungarian(int unused, int englishForm, int aspectKind, int secondValue);

// The voice value 2..4 of a source verb as the target expects it (2, 3 or 0).
int MapVerbFormValueForPair(int sourceLanguage, int targetLanguage, int voice);
// The gender of the target word, -1 when it has none.
int MapGenderForPair(int sourceLanguage, int targetLanguage, int gender);
// The case of the target word.
int MapCaseForPair(int sourceLanguage, int targetLanguage, int caseNumber);

// The name of a verb form in a language ("" when it has none).
std::string TenseName(int language, int form);
// The name in the Polish genitive, for notes ("czasu przeszłego").
std::string TenseNameGenitive(int language, int form);
// "m", "f", "mf", "n" or "" for the gender of a French, Italian, Spanish or
// Russian target word.
std::string GenderLabel(int language, int gender);

// The form a Polish noun takes after a numeral or quantifier with its value:
// 0 the count form ("dwa koty"), 1 the genitive plural ("pięć kotów"),
// 2 the genitive after collectives and thousands, 3 the genitive singular
// after fractions.
int PolishNumeralAgreement(std::string_view text, double value);

// A Polish cardinal with its collective numeral ("dwa", "dwoje").
struct TLiczebnikPLGlownyZbiorowy {
  std::string_view Cardinal;
  std::string_view Collective;
};
// The 27 Polish collective numerals, "kilku" first.
std::span<const TLiczebnikPLGlownyZbiorowy> CollectiveNumerals();

// The ordinal word of the first ordinal-word record with this cardinal word,
// of any language; "" when none.
std::string CardinalToOrdinal(std::string_view cardinal);
// The Polish collective numeral of a cardinal; "" when none.
std::string CardinalToCollective(std::string_view cardinal);

// A spelling pair: the word and its spelling in the other variety.
struct TSpellingPair {
  std::string_view From;
  std::string_view To;
};
// American forms with their British spellings (variant 0), and British forms
// with their American spellings (variant 1), in table order.
std::span<const TSpellingPair> BritishSpellings();
std::span<const TSpellingPair> AmericanSpellings();
// Mexican words written with "j" and their Latin-American "x" spelling.
std::span<const TSpellingPair> LatinAmericanSpanish();

// The word in British (variant 0) or American (variant 1) spelling; a word
// not in the table (whole word, case-sensitive) comes back unchanged.
std::string ApplySpellingVariant(std::string_view word, int variant);
// The Spanish word in Latin-American Spanish when the variant is 1: "x"
// spellings, and "ustedes", "suyo", "su", "les" for the forms of "vosotros"
// when the source word was Polish "wy" or "wasz".
std::string ApplySpanishVariant(std::string_view word, std::string_view wordBefore, std::string_view sourceWord,
                                int variant);

// The base forms an English stem may have had after a suffix rule of kind 1,
// 2, 4 or 8 was taken off, as a quoted comma list ("stop","stopp"); "" when
// there are none.
std::string StemCandidatesKind1(std::string_view stem);
std::string StemCandidatesKind2(std::string_view stem);
std::string StemCandidatesKind4(std::string_view stem);
std::string StemCandidatesKind8(std::string_view stem);

}  // namespace vrk
