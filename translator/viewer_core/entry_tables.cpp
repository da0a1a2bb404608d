/*
 * Holds the constant tables of the entry layout and the two lookups that read them.
 * RectionPlaceholder chooses by language: Polish, Russian and German take a text that depends on
 * the governed case, while the remaining languages have one fixed text, given only beside a
 * preposition. DerivedFormText turns a sub-record code into the number of an interface text, with
 * a separate table for English and for Polish sources. A miss is an ordinary result in both: an
 * empty view or 0.
 */
#include "entry_tables.h"

#include "engine/foundations/editor_services.h"
#include "engine/foundations/language_table.h"

namespace vrk {

// Each row's Kind equals its index, 0 to 15, so a new kind has to keep table order and numbering
// in step.
const std::array<EntryElementKindRow, kEntryElementKindCount> EntryElementKinds = {{
    {0, "headword, prefix, aspirated-h mark", "pane font", 2, kFontBold, "KolorHaslo"},
    {1, "lemma inside the \"(od: \" note", "pane font", 0, 0, "KolorHaslo"},
    {2, "irregular forms, \" się\", French grammar note", "pane font", 2, kFontItalic, "KolorGramInne"},
    {3, "labels before irregular forms, user-dictionary mark", "pane font", 2, kFontItalic, "KolorHaslo"},
    {4, "note heading, phrase source", "pane font", 0, kFontBold, "KolorHaslo"},
    {5, "sub-record number, meanings, translations of phrases, note text", "pane font", 0, 0, "KolorOdpowiednik"},
    {6, "hidden text", "pane font", 0, 0, "background"},
    {7, "meaning written as a bracketed variant", "pane font", 0, kFontItalic, "KolorOdpowiednik"},
    {8, "meaning that names a headword (derived forms)", "pane font", 0, kFontBold, "KolorOdpowiednik"},
    {9, "part-of-speech label", "pane font", 0, kFontItalic, "KolorGramCzescMowy"},
    {10, "gender label, derived-form note, form description", "pane font", 0, kFontItalic, "KolorGramRodzaj"},
    {11, "other grammar notes, rections", "pane font", 0, kFontItalic, "KolorGramInne"},
    {12, "brackets and \" lub \" around grammar notes, \"(od: \"", "pane font", 0, kFontItalic, "KolorOdpowiednik"},
    {13, "phonetic transcription", "STEDT", 2, kFontBold, "KolorHaslo"},
    {14, "natural-letters pronunciation", "Times New Roman", 2, 0, "KolorHaslo"},
    {15, "Russian pronunciation line", "Times New Roman", 2, 0, "KolorHaslo"},
}};

// Rows follow the order of RectionRow and columns are the case minus one, so reordering either
// side silently changes the texts. The German rows leave cases 5 and 6 empty.
const std::array<std::array<std::string_view, kRectionCaseCount>, kRectionRowCount> RectionPlaceholders = {{
    {"ktoś/coś"_w, "kogoś/czegoś"_w, "komuś/czemuś"_w, "kogoś/coś"_w, "kimś/czymś"_w, "kimś/czymś"_w},
    {"kto/čto"_w, "kogo/čego"_w, "komu/čemu"_w, "kogo/čto"_w, "kem/čem"_w, "kom/čëm"_w},
    {"jemand", "jemandes", "jemandem", "jemanden", "", ""},
    {"etwas", "eines Dinges", "etwas", "etwas", "", ""},
    {"etwas", "eines Dinges", "einer Sache", "etwas", "", ""},
}};

const std::array<OtherPlaceholderRow, 5> OtherRectionPlaceholders = {{
    {kLangGerman, "jd/etw."},
    {kLangEnglish, "sb/sth"},
    {kLangFrench, "q."},
    {kLangItalian, "qualcuno/qualche cosa"},
    {kLangSpanish, "alguien/alguna cosa"},
}};

namespace {

// Does no range check: governedCase must already be 1 to 6. Case 3 in the Polish row reads column
// 2, "komuś/czemuś".
std::string_view Row(RectionRow row, int governedCase) {
  return RectionPlaceholders[static_cast<std::size_t>(row)][static_cast<std::size_t>(governedCase - 1)];
}

std::string_view Other(int language) {
  for (const auto& row : OtherRectionPlaceholders)
    if (row.Language == language) return row.Placeholder;
  return {};
}

}  // namespace

std::string_view RectionPlaceholder(int language, int governedCase, std::string_view preposition, bool person,
                                    bool thing) {
  const bool inCase = governedCase >= 1 && governedCase <= kRectionCaseCount;
  switch (language) {
    case kLangPolish: return inCase ? Row(RectionRow::Polish, governedCase) : std::string_view();
    case kLangRussian: return inCase ? Row(RectionRow::Russian, governedCase) : std::string_view();
    case kLangGerman:
      // Person is tested before thing, so a rection marking both gets the person text. Case 3 for
      // a thing gives "einer Sache" without a preposition and "etwas" with one.
      if (!inCase) return {};
      if (person) return Row(RectionRow::GermanPerson, governedCase);
      if (!thing) return Other(kLangGerman);
      return Row(preposition.empty() ? RectionRow::GermanThingWithoutPreposition : RectionRow::GermanThingWithPreposition,
                 governedCase);
    default: return preposition.empty() ? std::string_view() : Other(language);
  }
}

// Codes stand here without angle brackets, unlike the code lists in the header, so "<91>" would
// match nothing.
const std::array<DerivedFormTextRow, 9> EnglishDerivedFormTexts = {{
    {"91", 2063}, {"94", 2066}, {"92", 2067}, {"93", 2068}, {"95", 2064},
    {"96", 2073}, {"V", 2074}, {"3V", 2074}, {"E", 2074},
}};

const std::array<DerivedFormTextRow, 3> PolishDerivedFormTexts = {{{"781", 2101}, {"782", 2102}, {"783", 2103}}};

int DerivedFormText(std::string_view code, int sourceLanguage) {
  // A generic lambda, because the two arrays differ in length and therefore in type.
  const auto find = [code](const auto& table) {
    for (const auto& row : table)
      if (row.Code == code) return row.Text;
    return 0;
  };
  if (sourceLanguage == kLangEnglish) return find(EnglishDerivedFormTexts);
  if (sourceLanguage == kLangPolish) return find(PolishDerivedFormTexts);
  return 0;
}

}  // namespace vrk
