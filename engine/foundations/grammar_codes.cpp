/*
 * Translates between two notations of a word's grammar: one-byte code numbers, whose meaning
 * depends on the language, and the short code texts of entries. A code text is cleaned, matched
 * against its language's ordered rules to get a word class, and turned into a number by the
 * special cases of EntryCodeToGrammarCode or by the default code of that class. Code numbers are
 * mapped in turn to a class, a set of classes, a narrower code, or the case-and-number slots they
 * stand for. The functions keep no state between calls, so results depend on the arguments and
 * constant tables alone.
 */
#include "grammar_codes.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>

#include "char_set.h"
#include "engine_text.h"
#include "language_table.h"
#include "string_toolkit.h"
#include "text_scanning.h"

namespace vrk {

namespace {

namespace wc = word_class;

// Language numbers as the byte arguments of this file take them.
constexpr std::uint8_t kPolish = kLangPolish;
constexpr std::uint8_t kEnglish = kLangEnglish;
constexpr std::uint8_t kFrench = kLangFrench;
constexpr std::uint8_t kGerman = kLangGerman;
constexpr std::uint8_t kItalian = kLangItalian;
constexpr std::uint8_t kSpanish = kLangSpanish;
constexpr std::uint8_t kRussian = kLangRussian;
constexpr std::uint8_t kHungarian = kLangHungarian;

// A run of code numbers lo..hi with a value.
struct CodeRange {
  // Both ends belong to the run: {98, 200} holds 98 and 200 alike.
  std::uint8_t lo;
  std::uint8_t hi;
  std::uint8_t value;
};

// The value of the first range that holds the code.
std::optional<std::uint8_t> FindInRanges(std::initializer_list<CodeRange> ranges, std::uint8_t code) {
  // Rows are tried in order, so an earlier row would win over a later one that overlaps it.
  // Returning nullopt leaves the fallback to the caller, since it differs between languages.
  for (const auto& r : ranges)
    if (InRange(code, r.lo, r.hi)) return r.value;
  return std::nullopt;
}

// One code-to-code replacement.
struct CodeMap {
  std::uint8_t from;
  std::uint8_t to;
};

// Looks up exact keys, not ranges. The key is a grammar code in the narrowing functions but a word
// class in DefaultCodeForWordClass.
std::optional<std::uint8_t> FindInMap(std::initializer_list<CodeMap> map, std::uint8_t code) {
  for (const auto& m : map)
    if (m.from == code) return m.to;
  return std::nullopt;
}

// Bit n of the set stands for class number n, so a set holding classes 1 and 3 has the value 2 + 8
// = 10.
constexpr WordClassSet Classes(std::initializer_list<std::uint8_t> classes) {
  WordClassSet set = 0;
  for (auto c : classes) set |= WordClassSet{1} << c;
  return set;
}

// The English codes that read as pronoun or determiner.
constexpr bool IsEnglishPronounDeterminer(std::uint8_t code) {
  switch (code) {
    case 81: case 105: case 106: case 109: case 110: case 115: case 129: return true;
    default: return InRange(code, 118, 126);
  }
}

// Italian and Spanish share this table except for the end of the verb run. Code 197 is a verb with
// lastVerb 198 (Spanish); with 196 (Italian) it matches no row, and WordClassOfCode falls back to
// Noun.
std::optional<std::uint8_t> ItalianClass(std::uint8_t code, std::uint8_t lastVerb) {
  return FindInRanges({{31, 49, wc::Determiner}, {216, 216, wc::Determiner}, {50, 79, wc::Adjective},
                       {80, lastVerb, wc::Verb},     {201, 210, wc::Pronoun},    {211, 211, wc::Preposition},
                       {221, 221, wc::Preposition}, {212, 212, wc::Conjunction}, {213, 213, wc::Particle},
                       {214, 214, wc::Interjection}, {215, 215, wc::Numeral},   {250, 250, wc::Adverb}},
                      code);
}

const std::string_view kPolishNounSlots[] = {
#include "polish_noun_slots.inc"
};
// Codes 181 to 250 index this table as code - 181, which needs exactly 250 - 181 + 1 = 70 rows. A
// missing row would make PolishLemmaSlots read past the end.
static_assert(std::size(kPolishNounSlots) == 70);

// Gender selectors of a lemma-slot rule: bits 0..4 the genders, bit 5 the
// selector 255; kAnySelector matches every selector value.
constexpr std::uint8_t G0 = 1, G1 = 2, G2 = 4, G3 = 8, G4 = 16, GAll = 32;
constexpr std::uint8_t kAnySelector = 0xFF;

struct GenderSlots {
  std::uint8_t genders;
  std::string_view slots;
};

// The first rule whose mask holds the gender's bit wins. Gender 3 gives bit 8 and 255 gives bit
// 32; 5 to 254 give no bit, so rules that list genders cannot match and the result is empty. For
// code 55, gender 4 skips G1 | G2 | G3 and takes "147AD".
std::string PickSlots(std::uint8_t gender, std::initializer_list<GenderSlots> rules) {
  const std::uint8_t bit = gender == 255 ? GAll : gender <= 4 ? static_cast<std::uint8_t>(1U << gender) : 0;
  for (const auto& r : rules)
    if (r.genders == kAnySelector || (r.genders & bit) != 0) return std::string(r.slots);
  return {};
}

// The row number is the code itself, so rows must not be moved. Digits 1 to 4 are singular slots
// and 5 to 8 plural ones, as LemmaNumberAndCase reads them: code 11 gives "1234", code 23 gives
// "5678". Codes outside both tables give an empty string.
std::string GermanLemmaSlots(std::uint8_t code) {
  static constexpr std::string_view kFirst[] = {
      "",   "1",  "2",   "3",    "4",      "5",        "6",     "7",    "8",    "58",     "568",
      "1234", "12345678", "134", "134568", "1345678", "14", "25678", "234", "2345678", "3568", "35678",
      "345678", "5678", "", "", "58", "568", "134", "", "16", "58", "247", "3", "", "", "1458",
      "236", "7", "", "14", "58", "27", "3", "6", "", "", "", "", "",
  };
  static_assert(std::size(kFirst) == 50);
  if (code < std::size(kFirst)) return std::string(kFirst[code]);
  static constexpr std::string_view kPronouns[] = {"1", "14", "3", "34", "4", "1234", "134", "2"};
  // The eight rows answer codes 231 to 238, the same run that WordClassOfCode reads as German
  // pronouns.
  if (InRange(code, 231, 238)) return std::string(kPronouns[code - 231]);
  return {};
}

}  // namespace

// The tables mostly leave nouns out, because a code without a row becomes Noun at the end: Polish
// 183 matches nothing and is a noun. Hungarian and unknown languages give NoClass instead. A new
// non-noun code therefore needs a row here, or it silently reads as a noun.
std::uint8_t WordClassOfCode(std::uint8_t code, std::uint8_t language) {
  std::optional<std::uint8_t> cls;
  switch (language) {
    case kPolish:
      cls = FindInRanges({{1, 99, wc::Verb},
                          {100, 150, wc::Adjective},
                          {151, 159, wc::Numeral},
                          {165, 165, wc::Numeral},
                          {160, 160, wc::Pronoun},
                          {161, 161, wc::Preposition},
                          {162, 162, wc::Conjunction},
                          {163, 163, wc::Particle},
                          {164, 164, wc::Interjection},
                          {168, 168, wc::Adverb},
                          {169, 169, wc::Class12},
                          {170, 170, wc::Class27}},
                         code);
      break;
    case kEnglish:
      // FromMeaning marks codes whose class the number alone does not settle. WordClassesOfCode
      // lists the candidates for most of them: code 4 is FromMeaning here and Noun or Verb there.
      // Code 97 has no such list and keeps the FromMeaning bit in its set.
      cls = FindInRanges({{2, 6, wc::FromMeaning},     {8, 14, wc::FromMeaning},    {16, 17, wc::FromMeaning},
                          {23, 27, wc::FromMeaning},   {81, 81, wc::FromMeaning},   {95, 97, wc::FromMeaning},
                          {21, 21, wc::Adjective},     {28, 29, wc::Adjective},     {22, 22, wc::Modifier},
                          {31, 32, wc::Verb},          {35, 35, wc::Verb},          {41, 41, wc::Verb},
                          {51, 53, wc::Verb},          {56, 57, wc::Verb},          {80, 80, wc::Determiner},
                          {104, 105, wc::Determiner},  {116, 130, wc::Determiner},  {82, 82, wc::Pronoun},
                          {101, 103, wc::Pronoun},     {106, 115, wc::Pronoun},     {86, 86, wc::Interjection},
                          {87, 87, wc::Particle},      {90, 90, wc::Preposition},   {91, 91, wc::Conjunction},
                          {98, 98, wc::Class12},       {250, 252, wc::Class12},     {99, 99, wc::Adverb},
                          {253, 253, wc::Class25}},
                         code);
      break;
    case kFrench:
      cls = FindInRanges({{31, 49, wc::Determiner},
                          {210, 210, wc::Determiner},
                          {215, 215, wc::Determiner},
                          {50, 79, wc::Adjective},
                          {80, 205, wc::Verb},
                          {211, 214, wc::Pronoun},
                          {216, 235, wc::Pronoun},
                          {241, 241, wc::Preposition},
                          {242, 242, wc::Conjunction},
                          {243, 243, wc::Particle},
                          {244, 244, wc::Interjection},
                          {245, 245, wc::Numeral},
                          {250, 250, wc::Adverb},
                          {252, 252, wc::Class27},
                          {255, 255, wc::Class12}},
                         code);
      break;
    case kGerman:
      cls = FindInRanges({{50, 80, wc::Adjective},
                          {90, 90, wc::Adjective},
                          {98, 200, wc::Verb},
                          {201, 209, wc::Numeral},
                          {210, 230, wc::Determiner},
                          {246, 247, wc::Determiner},
                          {231, 238, wc::Pronoun},
                          {241, 241, wc::Preposition},
                          {242, 242, wc::Conjunction},
                          {243, 243, wc::Particle},
                          {244, 244, wc::Interjection},
                          {250, 250, wc::Adverb},
                          {252, 253, wc::Adverb},
                          {251, 251, wc::Class27},
                          {255, 255, wc::Class12}},
                         code);
      break;
    case kItalian:
      cls = ItalianClass(code, 196);
      break;
    case kSpanish:
      cls = ItalianClass(code, 198);
      // Tried only when the shared table has no row, which holds for 251, 252 and 255; in Italian
      // these three go on to the Noun fallback.
      if (!cls) cls = FindInRanges({{251, 251, wc::Class25}, {252, 252, wc::Class27}, {255, 255, wc::Class12}}, code);
      break;
    case kRussian:
      // The gaps between the verb runs (8 to 10, 13, 19, 34, 37 and 87) are left to the Noun
      // fallback.
      cls = FindInRanges({{181, 250, wc::Noun},         {100, 120, wc::Adjective},   {171, 172, wc::Adjective},
                          {151, 159, wc::Numeral},      {1, 7, wc::Verb},            {11, 12, wc::Verb},
                          {14, 18, wc::Verb},           {20, 33, wc::Verb},          {35, 36, wc::Verb},
                          {38, 86, wc::Verb},           {88, 99, wc::Verb},          {121, 150, wc::Verb},
                          {160, 160, wc::Pronoun},      {161, 161, wc::Preposition}, {162, 162, wc::Conjunction},
                          {163, 163, wc::Particle},     {164, 164, wc::Interjection}, {168, 168, wc::Adverb},
                          {169, 169, wc::Class12},      {170, 170, wc::Class27}},
                         code);
      break;
    case kHungarian:
      // Nouns need a row of their own here, because this case returns early and gives an unlisted
      // code such as 97 NoClass instead of Noun.
      cls = FindInRanges({{20, 29, wc::Noun},           {30, 39, wc::Adjective},      {40, 49, wc::Numeral},
                          {50, 59, wc::Pronoun},        {60, 86, wc::Verb},           {90, 96, wc::Verb},
                          {100, 106, wc::Verb},         {110, 116, wc::Postposition}, {119, 126, wc::Postposition},
                          {201, 201, wc::Postposition}, {130, 139, wc::Determiner},   {140, 149, wc::OrdinalNumeral},
                          {202, 202, wc::Conjunction},  {203, 203, wc::Interjection}, {204, 204, wc::Particle},
                          {208, 208, wc::Adverb},       {209, 209, wc::Suffix}},
                         code);
      return cls.value_or(wc::NoClass);
    default:
      return wc::NoClass;
  }
  return cls.value_or(wc::Noun);
}

// Codes that can be several classes get their whole set; the rest fall out of the switch and get
// the single bit of WordClassOfCode. Russian 105 thus gives four classes, while Russian 168 gives
// Adverb alone.
WordClassSet WordClassesOfCode(std::uint8_t code, std::uint8_t language) {
  using namespace word_class;
  static constexpr WordClassSet kAdjectiveLike = Classes({Adjective, Pronoun, Determiner, Numeral});
  static constexpr WordClassSet kNounLike = Classes({Noun, Pronoun, Determiner});
  switch (language) {
    case kPolish:
      if (InRange(code, 100, 150)) return kAdjectiveLike;
      if (InRange(code, 181, 250)) return kNounLike;
      break;
    case kRussian:
      if (InRange(code, 100, 120) || code == 171 || code == 172) return kAdjectiveLike;
      if (InRange(code, 181, 250)) return kNounLike;
      break;
    case kEnglish:
      switch (code) {
        case 2: return Classes({Noun, Adjective});
        case 3: return Classes({Noun, Modifier});
        case 4: case 10: case 11: case 12: case 13: case 14: case 17: return Classes({Noun, Verb});
        case 5: return Classes({Noun, Verb, Adjective});
        case 6: return Classes({Noun, Verb, Modifier});
        case 8: return Classes({Noun, Adjective, Modifier});
        case 9: return Classes({Noun, Verb, Adjective, Modifier});
        case 16: return Classes({Noun});
        case 23: return Classes({Verb, Adjective});
        case 24: return Classes({Verb, Modifier});
        case 25: return Classes({Adjective, Modifier});
        case 26: return Classes({Verb, Adjective, Modifier});
        case 27: return Classes({Adjective, Adverb});
        case 95: return Classes({Preposition, Conjunction});
        case 96: return Classes({Adverb, Preposition, Conjunction});
        default:
          // Code 113 is added here only. IsEnglishPronounDeterminer does not hold it, so
          // CodeForWordClass and CodeFromWordClass return 113 unchanged.
          if (IsEnglishPronounDeterminer(code) || code == 113) return Classes({Pronoun, Determiner});
          break;
      }
      break;
    case kGerman:
      if (code == 50 || code == 60) return Classes({Adjective, Adverb});
      if (InRange(code, 210, 230)) return Classes({Pronoun, Determiner, Numeral});
      if (code == 246 || code == 247) return Classes({Pronoun, Determiner});
      break;
    case kSpanish:
      // Codes 50 and 70 to 79 are adjectives too, but they stay out of this range and do not count
      // as determiners.
      if (InRange(code, 51, 69)) return Classes({Adjective, Determiner});
      break;
    default:
      break;
  }
  return WordClassSet{1} << WordClassOfCode(code, language);
}

// Narrows an English code that covers several classes to the code of one of them. Code 9 (noun,
// verb, adjective, modifier) becomes 1 for Noun, 31 for Verb, 21 for Adjective and 22 for
// Modifier. A code that does not cover the class comes back unchanged, as does a code of another
// language, so the caller cannot tell from the result alone whether the class applied.
std::uint8_t CodeForWordClass(std::uint8_t code, std::uint8_t wordClass, std::uint8_t language) {
  if (language != kEnglish) return code;
  std::optional<std::uint8_t> to;
  switch (wordClass) {
    case wc::Noun:
      // Code 7 is left out on purpose of the two ranges and stays 7. Code 17 becomes 15, the
      // number EntryCodeToGrammarCode gives for the plural texts "0" and "04".
      if (InRange(code, 2, 6) || InRange(code, 8, 14)) return 1;
      to = FindInMap({{17, 15}}, code);
      break;
    case wc::Verb:
      // Codes 10 to 14 and 17 each lead to a verb code of their own, so the difference between
      // them survives; the other rows all give the plain verb code 31.
      to = FindInMap({{4, 31}, {5, 31}, {6, 31}, {9, 31}, {23, 31}, {24, 31}, {26, 31}, {10, 52}, {11, 51},
                      {12, 53}, {13, 56}, {14, 57}, {17, 32}},
                     code);
      break;
    case wc::Adjective:
      to = FindInMap({{2, 21}, {5, 21}, {8, 21}, {9, 21}, {23, 21}, {25, 21}, {26, 21}, {27, 21}}, code);
      break;
    case wc::Adverb:
      to = FindInMap({{27, 99}, {96, 99}}, code);
      break;
    case wc::Pronoun:
      if (IsEnglishPronounDeterminer(code)) return 82;
      break;
    case wc::Preposition:
      to = FindInMap({{95, 90}, {96, 90}}, code);
      break;
    case wc::Conjunction:
      to = FindInMap({{95, 91}, {96, 91}}, code);
      break;
    case wc::Determiner:
      if (IsEnglishPronounDeterminer(code)) return 80;
      break;
    case wc::Modifier:
      to = FindInMap({{3, 22}, {6, 22}, {8, 22}, {9, 22}, {24, 22}, {25, 22}, {26, 22}}, code);
      break;
    default:
      break;
  }
  return to.value_or(code);
}

// The complement of CodeForWordClass: it takes one class away and returns the code of the classes
// that remain. Code 9 without Noun is 26 (verb, adjective, modifier), without Verb 8, without
// Adjective 6 and without Modifier 5. A row changed here must agree with the sets in
// WordClassesOfCode.
std::uint8_t CodeFromWordClass(std::uint8_t code, std::uint8_t wordClass, std::uint8_t language) {
  if (language != kEnglish) return code;
  std::optional<std::uint8_t> to;
  switch (wordClass) {
    case wc::Noun:
      to = FindInMap({{2, 21}, {3, 22}, {4, 31}, {5, 23}, {6, 24}, {8, 25}, {9, 26}, {10, 52}, {11, 51},
                      {12, 53}, {13, 56}, {14, 57}, {17, 32}},
                     code);
      break;
    case wc::Verb:
      // These codes cover just Noun and Verb, so without the verb the plain noun code 1 remains,
      // whichever verb code they held.
      if (InRange(code, 10, 14)) return 1;
      to = FindInMap({{4, 1}, {5, 2}, {6, 3}, {9, 8}, {17, 15}, {23, 21}, {24, 22}, {26, 25}}, code);
      break;
    case wc::Adjective:
      to = FindInMap({{2, 1}, {5, 4}, {8, 3}, {9, 6}, {23, 31}, {25, 22}, {26, 24}, {27, 99}}, code);
      break;
    case wc::Adverb:
      to = FindInMap({{27, 21}, {96, 95}}, code);
      break;
    case wc::Pronoun:
      // With the pronoun taken away the determiner code 80 remains; the Determiner case does the
      // reverse and leaves 82. CodeForWordClass has the two numbers the other way round.
      if (IsEnglishPronounDeterminer(code)) return 80;
      break;
    case wc::Preposition:
      // Only 95 has a row here and under Conjunction. Code 96, which also covers Adverb, comes
      // back whole in both cases.
      to = FindInMap({{95, 91}}, code);
      break;
    case wc::Conjunction:
      to = FindInMap({{95, 90}}, code);
      break;
    case wc::Determiner:
      if (IsEnglishPronounDeterminer(code)) return 82;
      break;
    case wc::Modifier:
      to = FindInMap({{3, 1}, {6, 4}, {8, 2}, {9, 5}, {24, 31}, {25, 21}, {26, 23}}, code);
      break;
    default:
      break;
  }
  return to.value_or(code);
}

// The result is 0 when no run holds the code, and for German and Hungarian in general. The numbers
// are not comparable between languages: code 181 gives 1 in Italian but 2 in Spanish.
std::uint8_t SubclassOfCode(std::uint8_t code, std::uint8_t language) {
  std::optional<std::uint8_t> sub;
  switch (language) {
    case kPolish:
      sub = FindInRanges({{53, 69, 1}, {121, 133, 1}, {70, 86, 2}, {134, 150, 2}, {91, 99, 3}}, code);
      break;
    case kEnglish:
      sub = FindInRanges({{11, 12, 2}, {51, 51, 2}, {53, 53, 2}, {41, 41, 6}}, code);
      break;
    case kFrench:
      sub = FindInRanges({{190, 199, 2}, {200, 204, 1}}, code);
      break;
    case kItalian:
      sub = FindInRanges({{181, 182, 1}, {195, 196, 1}, {191, 194, 2}}, code);
      break;
    case kSpanish:
      sub = FindInRanges({{181, 182, 2}, {191, 198, 2}}, code);
      break;
    case kRussian:
      sub = FindInRanges({{53, 69, 1}, {121, 133, 1}, {70, 74, 2}, {91, 99, 3}}, code);
      break;
    default:
      break;
  }
  return sub.value_or(0);
}

// Asking for value 0 is true for a code without a subclass, so 0 cannot be used to mean "any".
bool IsCodeOfGenderClass(std::uint8_t code, std::uint8_t value, std::uint8_t language) {
  return SubclassOfCode(code, language) == value;
}

// The top bit of the class is ignored. When the class has no row, the result is 0 with none set
// and otherwise a fallback number of the language: 1, 255 for Polish and Russian, or 20 for
// Hungarian. The return type is int because an unknown language gives -1, which must stay distinct
// from 255.
int DefaultCodeForWordClass(std::uint8_t wordClass, std::uint8_t language, bool none) {
  const std::uint8_t cls = wordClass & 0x7F;
  std::optional<std::uint8_t> code;
  int without = none ? 0 : 1;
  switch (language) {
    case kPolish:
    case kRussian: {
      // Polish and Russian share one table apart from these two numbers. The adjective code also
      // serves determiners, so a Polish determiner gets 109.
      const std::uint8_t adjective = language == kPolish ? 109 : 101;
      const std::uint8_t numeral = language == kPolish ? 165 : 151;
      code = FindInMap({{wc::Noun, 182},
                        {wc::Verb, 1},
                        {wc::Adjective, adjective},
                        {wc::Adverb, 168},
                        {wc::Pronoun, 160},
                        {wc::Preposition, 161},
                        {wc::Conjunction, 162},
                        {wc::Interjection, 164},
                        {wc::Determiner, adjective},
                        {wc::Numeral, numeral},
                        {wc::Particle, 163},
                        {wc::Class12, 169},
                        {wc::Class27, 170}},
                       cls);
      without = none ? 0 : 255;
      break;
    }
    case kEnglish:
      // Numeral shares 80 with Determiner, and WordClassOfCode reads 80 back as Determiner.
      code = FindInMap({{wc::Noun, 1},
                        {wc::Verb, 31},
                        {wc::Adjective, 21},
                        {wc::Adverb, 99},
                        {wc::Pronoun, 82},
                        {wc::Preposition, 90},
                        {wc::Conjunction, 91},
                        {wc::Interjection, 86},
                        {wc::Determiner, 80},
                        {wc::Numeral, 80},
                        {wc::Particle, 86},
                        {wc::Modifier, 22},
                        {wc::Class12, 98}},
                       cls);
      break;
    case kFrench:
      code = FindInMap({{wc::Noun, 12},
                        {wc::Verb, 80},
                        {wc::Adjective, 51},
                        {wc::Adverb, 250},
                        {wc::Pronoun, 211},
                        {wc::Preposition, 241},
                        {wc::Conjunction, 242},
                        {wc::Interjection, 244},
                        {wc::Determiner, 31},
                        {wc::Numeral, 245},
                        {wc::Particle, 243},
                        {wc::Class12, 255}},
                       cls);
      break;
    case kGerman:
      code = FindInMap({{wc::Noun, 12},
                        {wc::Verb, 100},
                        {wc::Adjective, 51},
                        {wc::Adverb, 250},
                        {wc::Pronoun, 231},
                        {wc::Preposition, 241},
                        {wc::Conjunction, 242},
                        {wc::Interjection, 244},
                        {wc::Determiner, 230},
                        {wc::Numeral, 201},
                        {wc::Particle, 243},
                        {wc::Class12, 255},
                        {wc::Class27, 251}},
                       cls);
      break;
    case kItalian:
    case kSpanish:
      code = FindInMap({{wc::Noun, 12},
                        {wc::Verb, 80},
                        {wc::Adjective, 51},
                        {wc::Adverb, 250},
                        {wc::Pronoun, 210},
                        {wc::Preposition, 211},
                        {wc::Conjunction, 212},
                        {wc::Interjection, 214},
                        {wc::Determiner, 31},
                        {wc::Numeral, 215},
                        {wc::Particle, 213},
                        {wc::Class12, 255},
                        {wc::Class25, 251},
                        {wc::Class27, 252}},
                       cls);
      break;
    case kHungarian:
      code = FindInMap({{wc::Noun, 20},
                        {wc::Verb, 60},
                        {wc::Adjective, 30},
                        {wc::Adverb, 208},
                        {wc::Pronoun, 50},
                        {wc::Conjunction, 202},
                        {wc::Interjection, 203},
                        {wc::Determiner, 130},
                        {wc::Numeral, 40},
                        {wc::Particle, 204},
                        {wc::Postposition, 110},
                        {wc::Suffix, 209},
                        {wc::OrdinalNumeral, 140}},
                       cls);
      // 20 is also the noun code above, so an unlisted class is treated as a noun unless none is
      // set.
      without = none ? 0 : 20;
      break;
    default:
      return -1;
  }
  return code ? *code : without;
}

// Goes from a class to the short text an entry carries. The class is compared as passed, without
// the masking of DefaultCodeForWordClass, so a class with its top bit set finds nothing. Unlisted
// classes and languages give an empty string.
std::string EntryCodeForWordClass(std::uint8_t wordClass, std::uint8_t language) {
  struct ClassText {
    std::uint8_t cls;
    std::string_view text;
  };
  auto find = [wordClass](std::initializer_list<ClassText> table) {
    for (const auto& e : table)
      if (e.cls == wordClass) return std::string(e.text);
    return std::string();
  };
  switch (language) {
    case kPolish:
      return find({{wc::Noun, "1"},
                   {wc::Verb, "8"},
                   {wc::Adjective, "5"},
                   {wc::Modifier, "5"},
                   {wc::Adverb, "6"},
                   {wc::Pronoun, "51"},
                   {wc::Preposition, "75"},
                   {wc::Conjunction, "76"},
                   {wc::Interjection, "77"},
                   {wc::Determiner, "52"},
                   {wc::Numeral, "53"},
                   {wc::Particle, "78"},
                   {wc::Class12, "79"},
                   {wc::Class27, "795"}});
    case kEnglish:
      return find({{wc::Noun, "1"},
                   {wc::Verb, "8"},
                   {wc::Adjective, "4"},
                   {wc::Adverb, "5"},
                   {wc::Pronoun, "50"},
                   {wc::Preposition, "51"},
                   {wc::Conjunction, "52"},
                   {wc::Interjection, "53"},
                   {wc::Determiner, "56"},
                   {wc::Numeral, "55"},
                   {wc::Particle, "54"},
                   {wc::Modifier, "41"},
                   {wc::Class12, "591"}});
    case kFrench:
      return find({{wc::Noun, "1"},
                   {wc::Verb, "4"},
                   {wc::Adjective, "7"},
                   {wc::Modifier, "7"},
                   {wc::Adverb, "8"},
                   {wc::Pronoun, "94"},
                   {wc::Preposition, "91"},
                   {wc::Conjunction, "92"},
                   {wc::Interjection, "96"},
                   {wc::Determiner, "95"},
                   {wc::Numeral, "93"},
                   {wc::Particle, "97"}});
    case kGerman:
      // Pronoun and Determiner share "60", which GermanClassOfText reads back as Pronoun.
      return find({{wc::Noun, "1"},
                   {wc::Verb, "4"},
                   {wc::Adjective, "7"},
                   {wc::Adverb, "69"},
                   {wc::Pronoun, "60"},
                   {wc::Preposition, "61"},
                   {wc::Conjunction, "62"},
                   {wc::Interjection, "64"},
                   {wc::Determiner, "60"},
                   {wc::Numeral, "65"},
                   {wc::Particle, "63"},
                   {wc::Class12, "99"}});
    case kItalian:
    case kSpanish:
      // Handled ahead of the shared table because Italian has no text for this class and must get
      // an empty string.
      if (language == kSpanish && wordClass == wc::Class25) return "996";
      return find({{wc::Noun, "3"},
                   {wc::Verb, "8"},
                   {wc::Adjective, "4"},
                   {wc::Adverb, "9"},
                   {wc::Pronoun, "90"},
                   {wc::Preposition, "91"},
                   {wc::Conjunction, "92"},
                   {wc::Interjection, "94"},
                   {wc::Determiner, "96"},
                   {wc::Numeral, "95"},
                   {wc::Particle, "93"},
                   {wc::Class12, "99"}});
    case kRussian:
      return find({{wc::Noun, "1"},
                   {wc::Verb, "5"},
                   {wc::Adjective, "7"},
                   {wc::Modifier, "7"},
                   {wc::Adverb, "8"},
                   {wc::Pronoun, "90"},
                   {wc::Preposition, "91"},
                   {wc::Conjunction, "92"},
                   {wc::Interjection, "94"},
                   {wc::Determiner, "96"},
                   {wc::Numeral, "95"},
                   {wc::Particle, "93"},
                   {wc::Class12, "99"}});
    case kHungarian:
      // Preposition and Postposition share "91", which HungarianClassOfText reads back as
      // Postposition.
      return find({{wc::Noun, "1"},
                   {wc::Verb, "4"},
                   {wc::Adjective, "7"},
                   {wc::Adverb, "8"},
                   {wc::Pronoun, "90"},
                   {wc::Preposition, "91"},
                   {wc::Conjunction, "92"},
                   {wc::Interjection, "93"},
                   {wc::Determiner, "96"},
                   {wc::Numeral, "95"},
                   {wc::Particle, "94"},
                   {wc::Class12, "99"},
                   {wc::Postposition, "91"},
                   {wc::OrdinalNumeral, "957"}});
    default:
      return {};
  }
}

namespace {

// The steps that clean a code text before its rules are tried.
std::string StripAndTrim(std::string_view code, bool strip) {
  // One star at most is removed, and before the other marks: "*<12" becomes "12", while "%*r"
  // keeps its star because '*' is not in the trimmed set. Without strip the star must stay, since
  // the class rules test texts such as "*r".
  if (strip && code.starts_with('*')) code.remove_prefix(1);
  static constexpr CharSet kLeading("%<>");
  return TrimLeftSet(code, kLeading);
}

// Strip and trim, then cut before byte 134 or 135 and drop every byte 240.
std::string CleanCodeText(std::string_view code, bool strip) {
  // Whatever follows the first separator byte is ignored: "79", byte 134 and "5" give "79". The
  // exact comparisons of the class rules depend on this cut.
  std::string t = StripAndTrim(code, strip);
  static constexpr CharSet kSeparators{134, 135};
  if (const auto cut = std::find_if(t.begin(), t.end(), [](char c) { return kSeparators.Contains(c); });
      cut != t.end())
    t.erase(cut, t.end());
  std::erase(t, static_cast<char>(240));
  return t;
}

// Strip, trim and, for German, a leading "96" removed.
std::string GenderCodeText(std::string_view code, std::uint8_t language, bool strip) {
  // After "96" the next digit decides, as in a plain noun code: "961" is read as "1" and "960" as
  // "0".
  std::string t = StripAndTrim(code, strip);
  if (language == kGerman && t.starts_with("96")) t.erase(0, 2);
  return t;
}

// The rule tests of one cleaned code text.
struct CodeText {
  // Only a view: the text behind it must outlive the CodeText, which is why callers keep the
  // cleaned string in a named local first.
  std::string_view t;

  bool Starts(std::string_view commaList) const { return StartsWithAnyOf(t, commaList, true); }
  bool Is(std::string_view text) const { return t == text; }
  bool In(std::string_view angleList) const { return IsInAngleList(t, angleList, false, false); }
  bool First(char c) const { return CharAt(t, 1) == c; }
  // The empty test must come before t[0]. Bytes are compared unsigned, since engine text may hold
  // signed characters above 127.
  bool FirstIn(char lo, char hi) const { return !t.empty() && InRange(Byte(t[0]), Byte(lo), Byte(hi)); }
};

std::optional<std::uint8_t> PolishClassOfText(const CodeText& c) {
  if (c.Starts("0,1,2,3,4")) return wc::Noun;
  if (c.Starts("8,9,ř"_w)) return wc::Verb;
  if (c.In("<*R><*r><*‰><*ř><*t><*i><*h><*C><*T><*x><*y>"_w)) return wc::Verb;
  // These whole-text tests must stay ahead of the prefix "5" below, which would otherwise turn
  // "51", "52" and "53" into adjectives. Longer texts such as "548" do reach the prefix and are
  // adjectives.
  if (c.Is("51") || c.Is("51b")) return wc::Pronoun;
  if (c.Is("52")) return wc::Determiner;
  if (c.Is("53")) return wc::Numeral;
  if (c.Starts("5")) return wc::Adjective;
  if (c.Is("6")) return wc::Adverb;
  if (c.Is("75")) return wc::Preposition;
  if (c.Is("76")) return wc::Conjunction;
  if (c.Is("77")) return wc::Interjection;
  if (c.Is("78")) return wc::Particle;
  if (c.Is("79")) return wc::Class12;
  if (c.Is("795")) return wc::Class27;
  if (c.Is("796")) return wc::Class25;
  return std::nullopt;
}

std::optional<std::uint8_t> EnglishClassOfText(const CodeText& c, const CodeText& passed) {
  // Tested first because the Class12 list at the end holds "596" as well. Apart from this line and
  // the next, the rules look at the text as passed, so a leading mark such as '%' is not removed
  // for them.
  if (c.Is("596")) return wc::Class25;
  if (c.Is("58")) return wc::Class26;
  if (passed.In("<0><04><1><14><2><24><10><18><91><31><32><391><R><N><E><44>")) return wc::Noun;
  if (passed.In("<6><7><8><71><81><306><395><307><371><38><36><37><88><89><94><92><93><95><96><392><82>"))
    return wc::Verb;
  if (passed.In("<4><34><42><47>")) return wc::Adjective;
  if (passed.In("<5><35>")) return wc::Adverb;
  if (passed.In("<41><341>")) return wc::Modifier;
  if (passed.In("<53><353>")) return wc::Interjection;
  if (passed.In("<54><354>")) return wc::Particle;
  if (passed.In("<55><455><56><356>")) return wc::Determiner;
  if (passed.In("<52><352>")) return wc::Conjunction;
  if (passed.In("<51><351>")) return wc::Preposition;
  if (passed.In("<50><350>")) return wc::Pronoun;
  if (passed.In("<591><592><593><594><596><598>")) return wc::Class12;
  return std::nullopt;
}

std::optional<std::uint8_t> FrenchClassOfText(const CodeText& c) {
  // The first digit decides for nouns, verbs and adjectives, whereas codes beginning with 9 must
  // match whole, so "90" is not taken for "9". A text beginning with 5 has no rule and leaves the
  // choice to the caller's fallback.
  if (c.Starts("0,1,2,3")) return wc::Noun;
  if (c.Starts("6,7,8")) return wc::Verb;
  if (c.Starts("4")) return wc::Adjective;
  if (c.Is("9")) return wc::Adverb;
  if (c.Is("90")) return wc::Pronoun;
  if (c.Is("91")) return wc::Preposition;
  if (c.Is("92")) return wc::Conjunction;
  if (c.Is("93")) return wc::Particle;
  if (c.Is("94")) return wc::Interjection;
  if (c.Is("95")) return wc::Numeral;
  if (c.Is("96")) return wc::Determiner;
  if (c.Is("99")) return wc::Class12;
  if (c.Is("991")) return wc::Class27;
  return std::nullopt;
}

std::optional<std::uint8_t> GermanClassOfText(const CodeText& c, const CodeText& passed) {
  if (c.FirstIn('0', '3')) return wc::Noun;
  if (c.First('4') || c.First('5')) return wc::Verb;
  const std::string firstTwo = Copy(passed.t, 1, 2);
  // Must come before the prefix "9" at the end, which would make "91" and "92" Class12. Longer
  // texts count too: "815" is a verb through its first two characters.
  if (CodeText{firstTwo}.In("<81><82><91><92>")) return wc::Verb;
  if (c.First('7') || c.Is("8")) return wc::Adjective;
  if (passed.In("<60><60a><60b>")) return wc::Pronoun;
  if (c.Is("61")) return wc::Preposition;
  if (c.Is("62")) return wc::Conjunction;
  if (c.Is("63")) return wc::Particle;
  if (c.Is("64")) return wc::Interjection;
  if (c.Is("65")) return wc::Numeral;
  if (c.Is("66")) return wc::Verb;
  if (c.Is("67")) return wc::Class12;
  if (c.Is("69") || c.Is("690")) return wc::Adverb;
  if (c.Is("691")) return wc::Class27;
  if (c.Is("676")) return wc::Class25;
  if (c.Is("*a") || c.Is("*ad")) return wc::Adjective;
  if (c.Is("*d")) return wc::Adverb;
  if (passed.In("<*t><*s><*r><*R><*i><*h><*o><*v><*g><*ř><*Ş><*µ2><*µ3><*ii><*ih><*is>"_w)) return wc::Verb;
  if (passed.t.starts_with("66")) return wc::Verb;
  // "96" has to be tested before the general "9": "961" is a noun, while "99" goes on to Class12.
  if (passed.t.starts_with("96")) return wc::Noun;
  if (passed.t.starts_with("9")) return wc::Class12;
  return std::nullopt;
}

std::optional<std::uint8_t> ItalianClassOfText(const CodeText& c, bool spanish) {
  if (c.Starts("0,1,2,3")) return wc::Noun;
  if (c.Starts("6,7,8")) return wc::Verb;
  if (c.Starts("4")) return wc::Adjective;
  if (c.Is("9")) return wc::Adverb;
  if (c.Is("90")) return wc::Pronoun;
  if (c.Is("91")) return wc::Preposition;
  if (c.Is("92")) return wc::Conjunction;
  if (c.Is("93")) return wc::Particle;
  if (c.Is("94")) return wc::Interjection;
  if (c.Is("95")) return wc::Numeral;
  if (c.Is("96")) return wc::Determiner;
  // The languages part only here: "99", "991" and "996" have a class in Spanish alone, "910" and
  // "970" in Italian alone.
  if (spanish) {
    if (c.Is("99")) return wc::Class12;
    if (c.Is("991")) return wc::Class27;
    if (c.Is("996")) return wc::Class25;
  } else {
    if (c.Is("910")) return wc::Preposition;
    if (c.Is("970")) return wc::Pronoun;
  }
  return std::nullopt;
}

std::optional<std::uint8_t> RussianClassOfText(const CodeText& c) {
  if (c.Starts("0,1,2,3,4")) return wc::Noun;
  if (c.Starts("5,6")) return wc::Verb;
  // Any text beginning with 7 is an adjective, including "79", which EntryCodeToGrammarCode
  // catches earlier to give it code 100.
  if (StartsWith(c.t, "7", false)) return wc::Adjective;
  if (c.Is("95")) return wc::Numeral;
  if (c.Is("96")) return wc::Determiner;
  if (c.Is("8")) return wc::Adverb;
  if (c.Is("90")) return wc::Pronoun;
  if (c.Is("91")) return wc::Preposition;
  if (c.Is("92")) return wc::Conjunction;
  if (c.Is("93")) return wc::Particle;
  if (c.Is("94")) return wc::Interjection;
  if (c.Is("99")) return wc::Class12;
  if (c.Is("991")) return wc::Class27;
  return std::nullopt;
}

std::optional<std::uint8_t> HungarianClassOfText(const CodeText& c) {
  if (c.First('1')) return wc::Noun;
  if (c.First('4') || c.First('5') || c.First('6')) return wc::Verb;
  if (c.Is("7")) return wc::Adjective;
  if (c.Is("90")) return wc::Pronoun;
  if (c.Is("95")) return wc::Numeral;
  if (c.Is("96")) return wc::Determiner;
  if (c.Is("8")) return wc::Adverb;
  if (c.Is("91")) return wc::Postposition;
  if (c.Is("92")) return wc::Conjunction;
  if (c.Is("94")) return wc::Particle;
  if (c.Is("89")) return wc::Suffix;
  // Just "7" and "71" are adjectives here; another text beginning with 7 has no rule, unlike in
  // Russian.
  if (c.Is("71")) return wc::Adjective;
  if (c.Is("890") || c.Is("891") || c.Is("892")) return wc::Adverb;
  if (c.Is("908")) return wc::Pronoun;
  if (c.Is("918")) return wc::Postposition;
  if (c.Is("928")) return wc::Conjunction;
  if (c.Is("951")) return wc::Numeral;
  if (c.Is("957")) return wc::OrdinalNumeral;
  return std::nullopt;
}

}  // namespace

// Cleans the text, applies the rules of the language and falls back to one start value for an
// empty text, an unknown code or an unknown language. Despite its name, useDefault set to true
// makes that value NoClass; false makes it Noun.
std::uint8_t WordClassOfEntryCode(std::string_view code, std::uint8_t language, bool useDefault, bool strip,
                                  std::string_view headword) {
  const std::uint8_t start = useDefault ? wc::NoClass : wc::Noun;
  if (code.empty()) {
    // The headword matters only when there is no code at all: an English or French expression with
    // a blank, such as "in spite of", then counts as Class12 instead of Noun. A code made up of
    // marks alone is not empty here and gets the start value.
    const bool multiword = !useDefault && (language == kEnglish || language == kFrench) &&
                           headword.find(' ') != std::string_view::npos;
    return multiword ? wc::Class12 : start;
  }
  const std::string cleaned = CleanCodeText(code, strip);
  if (cleaned.empty()) return start;
  const CodeText c{cleaned};
  // The untouched argument is kept beside the cleaned text because the English and German rules
  // test some lists against it.
  const CodeText passed{code};
  std::optional<std::uint8_t> cls;
  switch (language) {
    case kPolish: cls = PolishClassOfText(c); break;
    case kEnglish: cls = EnglishClassOfText(c, passed); break;
    case kFrench: cls = FrenchClassOfText(c); break;
    case kGerman: cls = GermanClassOfText(c, passed); break;
    case kItalian: cls = ItalianClassOfText(c, false); break;
    case kSpanish: cls = ItalianClassOfText(c, true); break;
    case kRussian: cls = RussianClassOfText(c); break;
    case kHungarian: cls = HungarianClassOfText(c); break;
    default: break;
  }
  return cls.value_or(start);
}

// Special texts that need a finer number than their class are tried first; the rest go through
// word class and default code. Polish "52" matches no special case, is a Determiner and so becomes
// 109.
int EntryCodeToGrammarCode(std::string_view code, std::uint8_t language, bool useDefault, bool strip,
                           std::string_view headword) {
  // Unlike WordClassOfEntryCode, this does not cut at bytes 134 and 135, so a text with such a
  // tail misses the exact tests below but can still be classified at the end.
  const std::string text = StripAndTrim(code, strip);
  const CodeText c{text};
  // The upper bound matters because the default branch applies the French, Italian and Spanish
  // rules: a language numbered above Russian would fall into it.
  if (!text.empty() && language <= kRussian) {
    switch (language) {
      case kPolish:
        // Must precede the noun list below, which also holds 4 and would give 183. Inside, "49"
        // and "40" are singled out before the remaining plurals take 239.
        if (c.Starts("4")) {
          if (text.starts_with("49")) return 237;
          if (text.starts_with("40")) return 240;
          return 239;
        }
        if (c.Starts("0,1,2,3,4")) return 183;
        // By its class, Adjective, "59" would get 109.
        if (c.In("<59><599>")) return 100;
        break;
      case kEnglish:
        if (c.Is("44")) return 65;
        // By class these would be plain nouns with code 1; NumberOfEntryCode treats the same two
        // texts as plural.
        if (c.In("<0><04>")) return 15;
        if (c.Is("598")) return 252;
        if (c.Is("596")) return 253;
        if (c.Is("Ą"_w)) return 255;
        break;
      case kGerman:
        // Plural texts get 23, whose slots in GermanLemmaSlots are "5678", instead of the default
        // noun code 12 with all eight slots.
        if (c.First('0') || text.starts_with("960")) return 23;
        // Code 11 has the slots "1234", so these nouns have singular forms only.
        if (c.In("<190><290><390>")) return 11;
        break;
      case kRussian:
        if (c.Starts("0,4")) return text.starts_with("09") ? 237 : 239;
        if (c.Starts("0,1,2,3,4")) return 183;
        if (c.Is("79")) return 100;
        break;
      default:  // French, Italian, Spanish
        // Gender and number choose the code: gender 1 gives 1 or, as plural "01", 3; gender 2
        // gives 5 or 7; gender 3 gives 11 or 13. A bare "0" takes 13 too.
        if (c.First('1')) return 1;
        if (c.Is("01")) return 3;
        if (c.First('2')) return 5;
        if (c.Is("02")) return 7;
        if (c.First('3')) return 11;
        if (c.Is("0") || c.Is("03")) return 13;
        if ((language == kFrench || language == kSpanish) && c.Is("48")) return 62;
        break;
    }
  }
  // The same flag serves both calls: when it is set, an unrecognised text becomes NoClass and then
  // 0 instead of a noun code.
  return DefaultCodeForWordClass(WordClassOfEntryCode(code, language, useDefault, strip, headword), language,
                                 useDefault);
}

// Reads the gender from the leading characters, so the longer prefixes must be tested first. The
// same digit differs between languages: "2" gives 3 in Polish and Russian but 2 in German.
// Languages without a case here, English and Hungarian among them, give kNoGender.
std::uint8_t GenderOfEntryCode(std::string_view code, std::uint8_t language, bool strip) {
  const std::string text = GenderCodeText(code, language, strip);
  if (text.empty()) return kNoGender;
  const CodeText c{text};
  // Shared by French, Italian and Spanish. A plural keeps its gender digit after the 0, so "1" and
  // "01" both give 1; a bare "0" gives kNoGender.
  auto french = [&c]() -> std::uint8_t {
    if (c.First('1') || c.t.starts_with("01")) return 1;
    if (c.First('2') || c.First('F') || c.t.starts_with("02")) return 2;
    if (c.First('3')) return 3;
    return kNoGender;
  };
  switch (language) {
    case kPolish:
      // "40" and "417" are exceptions to the general "4" below, as "10" is to "1"; in another
      // order they would all give 1.
      if (c.Starts("0,40,409")) return 0;
      if (c.Starts("417")) return 3;
      if (c.Starts("4")) return 1;
      if (text.starts_with("10")) return 2;
      if (text.starts_with("1")) return 1;
      if (text.starts_with("2")) return 3;
      if (text.starts_with("3")) return 4;
      return kNoGender;
    case kGerman:
      if (c.First('0')) return 4;
      if (c.First('1')) return 1;
      if (c.First('2')) return 2;
      if (c.First('3')) return 3;
      return kNoGender;
    case kSpanish:
      if (c.In("<12><123><3>")) return 3;
      return french();
    case kItalian:
      // Without this test the shared rule would see the leading 1 and return 1.
      if (c.Is("12")) return 3;
      return french();
    case kFrench:
      return french();
    case kRussian:
      if (text.starts_with("10")) return 0;
      if (text.starts_with("20")) return 2;
      if (text.starts_with("1")) return 1;
      if (text.starts_with("2")) return 3;
      if (text.starts_with("3")) return 4;
      if (c.Starts("0,4")) return 1;
      return kNoGender;
    default:
      return kNoGender;
  }
}

std::uint8_t NumberOfEntryCode(std::string_view code, std::uint8_t language, bool strip) {
  // For German this drops a leading "96", so "960" is read as "0" and counts as plural.
  const std::string text = GenderCodeText(code, language, strip);
  const CodeText c{text};
  bool plural = false;
  switch (language) {
    case kPolish: plural = c.Starts("4") || text.starts_with("548"); break;
    case kEnglish: plural = c.In("<0><04>"); break;
    case kRussian: plural = c.Starts("0,4"); break;
    case kHungarian: plural = c.Starts("0,10"); break;
    case kFrench:
    case kGerman:
    case kItalian:
    case kSpanish: plural = c.First('0'); break;
    default: break;
  }
  // 0 means only that no plural rule matched; a singular is not reported as 1.
  return plural ? 2 : 0;
}

void NumberAndGenderOfEntryCode(std::string_view code, std::uint8_t language, bool strip, std::uint8_t& gender,
                                std::uint8_t& number) {
  // The star is taken off here and both calls get false; passing strip on would remove a second
  // star from a text such as "**1". Both output arguments are overwritten on return.
  if (strip && code.starts_with('*')) code.remove_prefix(1);
  gender = GenderOfEntryCode(code, language, false);
  number = NumberOfEntryCode(code, language, false);
}

// Returns the slots a form can fill: digits are singular cases and letters plural ones, with A as
// case 1. Code 53 gives "147" for gender 1 and "147A" for 255, the unknown gender. A gender
// without a rule gives an empty string, as code 54 does for gender 1.
std::string PolishLemmaSlots(std::uint8_t code, std::uint8_t gender) {
  switch (code) {
    case 53: case 110: return PickSlots(gender, {{G0 | G2, "17A"}, {G1, "147"}, {GAll, "147A"}});
    case 54: case 66: case 121: return PickSlots(gender, {{G3 | GAll, "17"}});
    case 55: case 67: case 130: return PickSlots(gender, {{G1 | G2 | G3, "AD"}, {G4 | GAll, "147AD"}});
    case 56: case 68: case 111: return PickSlots(gender, {{G0 | G2 | GAll, "24"}, {G1 | G4, "2"}});
    case 57: case 69: case 122: return PickSlots(gender, {{G3 | GAll, "236"}});
    case 58: case 70: case 112: return PickSlots(gender, {{G0 | G1 | G2 | G4 | GAll, "3"}});
    case 59: case 71: case 118: return PickSlots(gender, {{G3 | GAll, "45"}});
    case 60: case 72: case 113: return PickSlots(gender, {{G0 | G1 | G2 | G4 | GAll, "56C"}, {G3, "C"}});
    case 61: case 73: case 139: return PickSlots(gender, {{G0 | GAll, "BDF"}, {G1 | G2 | G3 | G4, "BF"}});
    case 62: case 74: case 140: return "E";
    case 64: case 109: return PickSlots(gender, {{G0 | G2, "17"}, {G1 | GAll, "147"}});
    case 65: case 141: return PickSlots(gender, {{G0 | GAll, "A"}});
    case 117: return PickSlots(gender, {{G3 | GAll, "4"}});
    case 131: return PickSlots(gender, {{G4 | GAll, "147"}});
    case 149: case 151: return PickSlots(gender, {{G1 | G2 | G3 | G4 | GAll, "AD"}});
    case 152: return PickSlots(gender, {{G0 | GAll, "ABCDF"}, {G1 | G2 | G3 | G4, "BCF"}});
    case 157: return PickSlots(gender, {{G0 | GAll, "A"}});
    case 158: return PickSlots(gender, {{G0 | GAll, "BDF"}, {G1 | G2 | G3 | G4, "BF"}});
    case 159: return PickSlots(gender, {{G0 | GAll, "ABDF"}, {G1 | G2 | G3 | G4, "BF"}});
    default: break;
  }
  if (InRange(code, 91, 99)) {
    // Indexed by code - 91, so code 92 gives "2ADG". Gender plays no part here, nor in the two
    // tables below.
    static constexpr std::string_view kVerbalNouns[] = {"147", "2ADG", "36", "5", "B", "C", "E", "F", "G"};
    return std::string(kVerbalNouns[code - 91]);
  }
  if (InRange(code, 153, 156)) {
    static constexpr std::string_view kNumerals[] = {"E", "B", "C", "CF"};
    return std::string(kNumerals[code - 153]);
  }
  if (InRange(code, 181, 250)) return std::string(kPolishNounSlots[code - 181]);
  return {};
}

std::string RussianLemmaSlots(std::uint8_t code, std::uint8_t gender) {
  // Differs from the Polish table at codes 91, 93 and 99 only. Noun codes 181 to 250 share the
  // Polish slots, and other Russian codes, adjectives included, give an empty string.
  if (InRange(code, 91, 99)) {
    static constexpr std::string_view kSlots[] = {"14", "2ADG", "3", "5", "B", "C", "E", "F", "6"};
    return std::string(kSlots[code - 91]);
  }
  if (InRange(code, 181, 250)) return PolishLemmaSlots(code, gender);
  return {};
}

std::string LemmaSlotsOfCode(std::uint8_t code, std::uint8_t language, std::uint8_t gender) {
  std::string slots;
  switch (language) {
    case kPolish: slots = PolishLemmaSlots(code, gender); break;
    case kRussian: slots = RussianLemmaSlots(code, gender); break;
    case kGerman: return GermanLemmaSlots(code);
    default: return {};
  }
  // Slot G is dropped where other slots remain, so "2ADG" becomes "2AD". A lone "G", as for Polish
  // code 99, is kept, because erasing it would make the code look as if it had no slots.
  if (slots != "G") std::erase(slots, 'G');
  return slots;
}

// Reverses the noun table by exact comparison, so the order of the characters counts: "41" does
// not match "14". If several rows hold the same slots the lowest code is returned. The highest
// result, 181 + 69 = 250, fits the byte, and 0 means no match.
std::uint8_t SlotsToPolishNounCode(std::string_view slots) {
  for (std::size_t i = 0; i < std::size(kPolishNounSlots); ++i)
    if (kPolishNounSlots[i] == slots) return static_cast<std::uint8_t>(181 + i);
  return 0;
}

bool LemmaNumberAndCase(std::uint8_t code, std::uint8_t language, std::uint8_t gender, int& caseNumber,
                        int& number) {
  const std::string slots = LemmaSlotsOfCode(code, language, gender);
  // Returning here leaves caseNumber and number as the caller set them, so they must not be read
  // after false.
  if (slots.empty()) return false;
  // Only the first slot counts; a form with several slots is reported by the first one in its
  // string.
  const char c = slots[0];
  if (language == kGerman) {
    // The digit itself is the case number, also in the plural: "5678" gives number 2 and case 5,
    // not case 1.
    number = InRange(c, '5', '8') ? 2 : 1;
    caseNumber = c - '0';
  } else if (InRange(c, 'A', 'G')) {
    number = 2;
    // 'A' is 65, so subtracting 64 makes it case 1: "AD" gives number 2, case 1. In the singular
    // branch '0' is 48, so "24" gives number 1, case 2.
    caseNumber = c - 64;
  } else {
    number = 1;
    caseNumber = c - 48;
  }
  return true;
}

}  // namespace vrk
