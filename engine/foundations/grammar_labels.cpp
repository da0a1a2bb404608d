/*
 * Turns code texts, class numbers and language numbers into the short texts shown with dictionary
 * entries, using fixed tables and switches. A code text first goes through the functions of
 * grammar_codes.h, which yield a word class or a gender and number, and that result picks a table
 * row or a label. Both word-class tables share one column order, which ClassColumn defines. Input
 * without a matching text gives an empty string or span instead of an error. The one thing built
 * at run time is the set of preposition lists, made on the first call of PrepositionList and
 * constant afterwards.
 */
#include "grammar_labels.h"

#include <cstdint>

#include "affix_rules.h"
#include "code_pages.h"
#include "engine_text.h"
#include "grammar_codes.h"
#include "language_table.h"
#include "string_toolkit.h"

namespace vrk {

const std::array<std::string_view, 6> ConditionalParticles = {"bym", "byś"_w, "by", "byśmy"_w, "byście"_w, "by"};
const std::array<std::string_view, 6> PersonEndings = {"m", "ś"_w, "", "śmy"_w, "ście"_w, ""};

// First and Second joined give Code back, but the cut has no fixed place: "890" is "8" and "90",
// while "908" is "90" and "8". The length of a code therefore does not tell where it splits.
const std::array<THungarianCodeSplit, 8> HungarianCodeSplits = {{
    {"71", "7", "1"},
    {"890", "8", "90"},
    {"891", "8", "91"},
    {"892", "8", "92"},
    {"908", "90", "8"},
    {"918", "91", "8"},
    {"928", "92", "8"},
    {"951", "95", "1"},
}};

// The index is not the case number: case 2 has two rows, "t" and "4", and cases 1 and 15 have
// none. A search has to compare the fields.
const std::array<THuRekcjaToCasusRec, 21> HungarianSuffixCases = {{
    {"t", 2},        {"4", 2},        {"nek", 3},     {"vel", 4},     {"n", 5},         {"re", 6},
    {"ről"_w, 7},    {"hez", 8},      {"nél"_w, 9},   {"től"_w, 10},  {"be", 11},       {"ben", 12},
    {"ből"_w, 13},   {"ig", 14},      {"ért"_w, 16},  {"vé"_w, 17},   {"képp"_w, 18},   {"képpen"_w, 19},
    {"ként"_w, 20},  {"kor", 21},     {"ül"_w, 22},
}};

namespace {

// One row of a word-class text table: the class and its text in Polish,
// English, French, German, Italian, Spanish and Hungarian.
struct ClassTexts {
  int Class;
  // Indexed by the result of ClassColumn, so reordering these texts means changing that switch
  // too.
  std::array<std::string_view, 7> Texts;
};

// ClassText stops at the first row whose Class matches, so a second row for the same class would
// have no effect.
constexpr ClassTexts kClassNames[] = {
#include "word_class_names.inc"
};

constexpr ClassTexts kClassAbbreviations[] = {
#include "word_class_abbreviations.inc"
};

struct UnitNames {
  std::string_view Polish;
  std::string_view English;
};

// Unit n stands in row n - 1, so the row order is the numbering itself; a row inserted in the
// middle would renumber the units after it.
constexpr UnitNames kUnitNames[] = {
#include "unit_names_by_number.inc"
};

constexpr std::string_view kPolishPrepositions[] = {
#include "polish_prepositions.inc"
};
constexpr std::string_view kEnglishPrepositions[] = {
#include "english_prepositions.inc"
};
constexpr std::string_view kFrenchPrepositions[] = {
#include "french_prepositions.inc"
};
constexpr std::string_view kGermanPrepositions[] = {
#include "german_prepositions.inc"
};
constexpr std::string_view kItalianPrepositions[] = {
#include "italian_prepositions.inc"
};
constexpr std::string_view kSpanishPrepositions[] = {
#include "spanish_prepositions.inc"
};
constexpr std::string_view kRussianPrepositions[] = {
#include "russian_prepositions.inc"
};

// The column of a language in the class text tables; -1 when it has none.
int ClassColumn(int language) {
  // Russian has no column and falls to -1, which makes its abbreviations empty; WordClassName
  // handles Russian before it gets here.
  switch (language) {
    case kLangPolish: return 0;
    case kLangEnglish: return 1;
    case kLangFrench: return 2;
    case kLangGerman: return 3;
    case kLangItalian: return 4;
    case kLangSpanish: return 5;
    case kLangHungarian: return 6;
    default: return -1;
  }
}

std::string ClassText(std::span<const ClassTexts> table, int wordClass, int column) {
  // This must precede the cast below, since -1 as std::size_t would index far outside Texts.
  if (column < 0) return {};
  for (const ClassTexts& row : table)
    if (row.Class == wordClass) return std::string(row.Texts[static_cast<std::size_t>(column)]);
  return {};
}

std::string AngleList(std::span<const std::string_view> items) {
  std::string list;
  for (std::string_view item : items) AppendAngleItem(list, item);
  return list;
}

// The note of an Italian or Spanish reflexive: the headword rewritten by the
// ending rules, in brackets.
std::string ReflexiveNote(std::string_view headword, std::string_view referenceCode, std::string_view rules) {
  std::string rewritten;
  // A headword of several words gets no note, because the ending rules would rewrite the end of
  // its last word.
  if (referenceCode != "71" || headword.find(' ') != std::string_view::npos) return {};
  if (!ApplySuffixRules(headword, rules, rewritten, true)) return {};
  // The trailing space is part of the note; the fixed texts of DerivedFormNote have none.
  return "(" + rewritten + ") ";
}

}  // namespace

// Masking comes first, so a class or language with its high bit set behaves like the plain number:
// 129 is read as 1. Russian then takes the Polish column for classes 0 to 11 and gives an empty
// text from 12 on.
std::string WordClassName(int wordClass, int language) {
  wordClass &= 0x7F;
  language &= 0x7F;
  // Russian shares the Polish names, but for the Polish-only classes.
  if (language == kLangRussian) return wordClass <= 11 ? ClassText(kClassNames, wordClass, 0) : std::string();
  return ClassText(kClassNames, wordClass, ClassColumn(language));
}

std::string WordClassAbbreviation(int wordClass, int displayLanguage) {
  return ClassText(kClassAbbreviations, wordClass & 0x7F, ClassColumn(displayLanguage & 0x7F));
}

std::string EntryCodeAbbreviation(std::string_view code, int entryLanguage, int displayLanguage) {
  // The default flag makes an unknown code class 13 rather than 0, so it is not labelled as a
  // noun. The headword is passed empty, so it cannot help to classify an English or French entry
  // without a code.
  const std::uint8_t wordClass =
      WordClassOfEntryCode(code, static_cast<std::uint8_t>(entryLanguage), true, false, std::string_view());
  return WordClassAbbreviation(wordClass, displayLanguage);
}

std::u16string EntryCodeAbbreviationW(std::string_view code, int entryLanguage, int displayLanguage) {
  return AnsiToWideText(EntryCodeAbbreviation(code, entryLanguage, displayLanguage), displayLanguage, true);
}

std::string GenderNumberLabel(std::string_view code, int language, bool strip) {
  // The star is removed here, once, which is why the call below passes false for its own strip
  // argument.
  if (strip && !code.empty() && code.front() == '*') code.remove_prefix(1);
  if (code.empty()) return {};
  if (language == kLangEnglish) return IsInAngleList(code, "<0><04>", false, false) ? "pl" : "";
  // Starting from no gender and number 0 means that a code which sets neither ends in an empty
  // label.
  std::uint8_t gender = kNoGender;
  std::uint8_t number = 0;
  NumberAndGenderOfEntryCode(code, static_cast<std::uint8_t>(language), false, gender, number);
  const bool pluralOnly = number == 2;
  switch (language) {
    case kLangPolish:
      if (pluralOnly) return "pl";
      // Gender numbers differ by language: 3 is feminine here, neuter in German and "mf" in the
      // Romance languages. 255 fails every test and gives "".
      return gender <= 2 ? "m" : gender == 3 ? "f" : gender == 4 ? "n" : "";
    case kLangGerman:
      if (pluralOnly) return "pl";
      return gender == 1 ? "m" : gender == 2 ? "f" : gender == 3 ? "n" : "";
    case kLangRussian:
      if (pluralOnly) return "pl";
      return gender <= 1 ? "m" : gender <= 3 ? "f" : gender == 4 ? "n" : "";
    case kLangFrench:
    case kLangItalian:
    case kLangSpanish: {
      std::string label = gender == 1 ? "m" : gender == 2 ? "f" : gender == 3 ? "mf" : "";
      // The Romance languages keep the gender beside the plural: gender 2 with number 2 gives "f
      // pl", and no gender gives "pl" without a leading space.
      if (pluralOnly) label += label.empty() ? "pl" : " pl";
      return label;
    }
    default:
      return {};
  }
}

// Polish and German entry codes are compared with their leading '*', so they must arrive
// unstripped. For Polish the entry code is tested before the reference code, so an entry "*R" with
// reference "781" gives the reflexive note.
std::string DerivedFormNote(std::string_view headword, std::string_view referenceCode, std::string_view entryCode,
                            int language, int /*displayLanguage*/, bool frenchElision) {
  switch (language) {
    case kLangPolish:
      if (IsInAngleList(entryCode, "<*R><*r><*‰><*ř>"_w, false, false)) return std::string("(~ się)"_w);
      if (IsInAngleList(entryCode, "<*C><*T>", false, false)) return "(~ sobie)";
      if (referenceCode == "781") return std::string("forma imiesłowu czynnego od"_w);
      if (referenceCode == "782") return std::string("forma imiesłowu biernego od"_w);
      if (referenceCode == "783") return std::string("forma rzeczownika odsłownego od"_w);
      return {};
    case kLangEnglish:
      if (referenceCode == "91") return "forma pl od";
      if (referenceCode == "94") return "forma past simple i past participle od";
      if (referenceCode == "92") return "forma past simple od";
      if (referenceCode == "93") return "forma past participle od";
      if (referenceCode == "95") return "forma 3 osoby present simple od";
      if (referenceCode == "96") return "forma gerund od";
      if (referenceCode == "E") return std::string("skrót od"_w);
      if (referenceCode == "V" || referenceCode == "3V") return std::string("ściągnięcie od"_w);
      if (referenceCode == "71") return "(~ oneself)";
      return {};
    case kLangFrench:
      if (IsInAngleList(referenceCode, "<6><R><*r>", false, false)) return frenchElision ? "(s' ~)" : "(se ~)";
      return {};
    case kLangGerman:
      if (entryCode == "*r" || entryCode == "*R" || entryCode == "*ř"_w) return "(sich ~)";
      if (entryCode == "*s") return "(perf. z sein)";
      if (entryCode == "*d") return "(adv.)";
      return {};
    case kLangItalian:
      // "porre" ends in both "rre" and "re": the longer rule gives "porsi", the shorter would give
      // "porrsi".
      return ReflexiveNote(headword, referenceCode, "rre=rsi,re=rsi");
    case kLangSpanish:
      // Works in the opposite direction to the Italian rules: "lavarse" becomes "(lavar) ".
      return ReflexiveNote(headword, referenceCode, "rse=r");
    default:
      return {};
  }
}

// The spans point into static tables, so they stay valid for the whole run and the caller owns
// nothing.
std::span<const std::string_view> Prepositions(int language) {
  switch (language & 0x7F) {
    case kLangPolish: return kPolishPrepositions;
    case kLangEnglish: return kEnglishPrepositions;
    case kLangFrench: return kFrenchPrepositions;
    case kLangGerman: return kGermanPrepositions;
    case kLangItalian: return kItalianPrepositions;
    case kLangSpanish: return kSpanishPrepositions;
    case kLangRussian: return kRussianPrepositions;
    default: return {};
  }
}

std::string PrepositionList(int language) {
  // Built once, in a thread-safe way, by the initialisation of a local static. The index is the
  // language number, so a language numbered 7 or higher needs a larger array and loop bound.
  static const std::array<std::string, 7> lists = [] {
    std::array<std::string, 7> built;
    for (int lang = 0; lang < 7; ++lang) built[static_cast<std::size_t>(lang)] = AngleList(Prepositions(lang));
    return built;
  }();
  language &= 0x7F;
  // The mask leaves 0 to 127, even for a negative argument, so the upper bound is the one test
  // needed.
  return language < 7 ? lists[static_cast<std::size_t>(language)] : std::string();
}

std::string AgentPrepositionList(int language) {
  switch (language & 0x7F) {
    case kLangPolish: return "<przez><przeze>";
    case kLangEnglish: return "<by>";
    case kLangFrench: return "<par>";
    case kLangGerman: return "<von>";
    case kLangItalian: return "<da><dagl'><dagli><dai><dal><dall'><dalla><dalle><dallo>";
    case kLangSpanish: return "<por>";
    case kLangRussian: return "<xxxxx>";  // matches no word
    default: return {};
  }
}

std::string NegationList(int language) {
  switch (language & 0x7F) {
    case kLangPolish: return "<nie><nie1><nie2>";
    case kLangEnglish: return "<not>";
    case kLangFrench: return "<n'><ne><ne1>";
    case kLangGerman: return "<nicht>";
    case kLangItalian: return "<non><non0>";
    case kLangSpanish: return "<no>";
    case kLangRussian: return "<ne><ne1><ne2>";
    default: return {};
  }
}

// Units count from 1, and the upper limit follows the table size. The language is compared
// unmasked, unlike in the word-class and list functions.
std::string UnitName(int unit, int language) {
  if (unit < 1 || unit > static_cast<int>(std::size(kUnitNames))) return {};
  const UnitNames& names = kUnitNames[unit - 1];
  if (language == 0) return std::string(names.Polish);
  if (language == 1) return std::string(names.English);
  return {};
}

}  // namespace vrk
