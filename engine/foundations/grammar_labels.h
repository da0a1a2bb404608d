// The texts that go with grammar codes: word-class names and abbreviations in
// the interface languages, the gender and number label shown after a
// headword, the note put before a reference from a derived form to its base
// word, the per-language lists of prepositions, agent prepositions and
// negation particles, the names of the units of the unit converter, and a few
// small word tables shared with the inflection and analysis code. All pure.
//
// Languages are the numbers of language_table.h, word classes those of
// grammar_codes.h; texts are engine text.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace vrk {

// The Polish conditional particle by person ("bym" .. "by": persons 1-3
// singular, then 1-3 plural).
extern const std::array<std::string_view, 6> ConditionalParticles;
// The Polish movable person endings ("m", "ś", "", "śmy", "ście", "").
extern const std::array<std::string_view, 6> PersonEndings;

// A Hungarian compound code and the two sub-record codes it splits into.
struct THungarianCodeSplit {
  std::string_view Code;
  std::string_view First;
  std::string_view Second;
};
extern const std::array<THungarianCodeSplit, 8> HungarianCodeSplits;

// A Hungarian case suffix and the case it stands for.
struct THuRekcjaToCasusRec {
  std::string_view Suffix;
  int Case;
};
extern const std::array<THuRekcjaToCasusRec, 21> HungarianSuffixCases;

// The full name of a word class in a language ("Rzeczownik", "Noun"); empty
// when it has none. Only the low seven bits of both arguments count.
std::string WordClassName(int wordClass, int language);
// The short label of a word class in a display language ("rzecz.", "noun").
std::string WordClassAbbreviation(int wordClass, int displayLanguage);
// The short label of the word class of an entry's code text.
std::string EntryCodeAbbreviation(std::string_view code, int entryLanguage, int displayLanguage);
// The same as wide text, read in the display language's code page.
std::u16string EntryCodeAbbreviationW(std::string_view code, int entryLanguage, int displayLanguage);

// The gender and number label shown after a headword ("m", "f pl", "pl");
// `strip` first removes a leading '*' from the code text.
std::string GenderNumberLabel(std::string_view code, int language, bool strip);

// The note put in front of a reference from a derived form to its base word
// ("forma pl od", "(~ się)", "(lavarsi) "); empty when there is none.
// `frenchElision` picks "(s' ~)" over "(se ~)".
std::string DerivedFormNote(std::string_view headword, std::string_view referenceCode, std::string_view entryCode,
                            int language, int displayLanguage, bool frenchElision);

// The prepositions of a language as one angle list ("<bez><beze>..."); ""
// for a language without a list.
std::string PrepositionList(int language);
// The prepositions that introduce the agent of a passive ("<by>").
std::string AgentPrepositionList(int language);
// The negation particles ("<not>").
std::string NegationList(int language);
// The prepositions of a language, one item each, in list order.
std::span<const std::string_view> Prepositions(int language);

// The name of a unit 1..29 of the unit conversions: language 0 the Polish
// dictionary entry with an inflection code per word ("mila *2 morska *5"),
// language 1 the English name; "" for any other unit or language.
std::string UnitName(int unit, int language);

}  // namespace vrk
