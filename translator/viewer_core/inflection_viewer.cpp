/*
 * Finds the grammar code of a word in the main dictionary and turns it into a table of inflected
 * forms. SetDirection must come first, as it fixes the language pair and the language to inflect.
 * ShowWordCode then asks FindWordCode for a code and passes it to FormRowsForCode, which builds
 * rows for English and Polish and returns none for other languages. An empty code or an empty
 * table means there is nothing to show.
 */
#include "inflection_viewer.h"

#include "engine/dictionaries/dictionary_entry.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/main_format_dictionary.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/inflection/english_form_generator.h"
#include "engine/inflection/entry_inflection.h"
#include "viewer_model.h"

namespace vrk {

// Indexed by language number, so the order of the elements matters. FindWordCode gives no code for
// a word listed under its language.
const std::array<std::string_view, 13> InflectionExclusionLists = {
    "", "", "", "", "", "<abolir><asir><atañer><balbucir><concernir><placer><reponer>"_w, "", "", "", "", "", "", "",
};

namespace {

// The edition's language feature of an inflector.
constexpr int kInflectorFeature = 3;
// Word classes of the code tables.
constexpr int kNounClass = 0;
constexpr int kVerbClass = 1;

// The form names of the table (a developer's window: fixed Polish texts).
constexpr std::array<std::string_view, 7> kCaseNames = {
    "mianownik"_w, "dopełniacz"_w, "celownik"_w, "biernik"_w, "narzędnik"_w, "miejscownik"_w, "wołacz"_w,
};
constexpr std::array<std::string_view, 3> kPersonNames = {"1. osoba"_w, "2. osoba"_w, "3. osoba"_w};

TOdmianaTabArray EnglishRows(std::string_view word, std::string_view code, int wordClass) {
  if (wordClass == kNounClass) {
    // A noun has a single row without a label: singular, then plural.
    const EnglishNounPluralSet forms = EnglishNounPlurals(word, code);
    return {{"", forms.singular, forms.plural}};
  }
  if (wordClass != kVerbClass) return {};
  // Rows are label, singular, plural. The form pres2456 fills the second person singular and the
  // whole plural, which is why it appears four times; the participles repeat one form in both
  // columns.
  const EnglishVerbFormSet f = EnglishVerbForms(word, code);
  return {
      {std::string(kPersonNames[0]), f.pres1, f.pres2456},
      {std::string(kPersonNames[1]), f.pres2456, f.pres2456},
      {std::string(kPersonNames[2]), f.pres3, f.pres2456},
      {std::string("czas przeszły"_w), f.past13, f.past2456},
      {std::string("imiesłów bierny"_w), f.perfect, f.perfect},
      {std::string("imiesłów czynny"_w), f.cont, f.cont},
  };
}

TOdmianaTabArray PolishRows(std::string_view word, std::string_view code, int wordClass) {
  // The generator takes word and code as one entry text: "dom" with code "12" becomes "dom *12".
  const std::string entry = std::string(word) + " *" + std::string(code);
  const auto form = [&](int caseNumber, int number, int verbForm, int person) {
    std::string result;
    InflectPolishEntrySimple(entry, caseNumber, number, 1, verbForm, person, 0, 0, result);
    return result;
  };
  TOdmianaTabArray rows;
  if (wordClass == kNounClass) {
    // Cases are numbered from 1 but their names from 0, hence c - 1. Number 1 gives the singular
    // column, 2 the plural.
    for (int c = 1; c <= 7; ++c)
      rows.push_back({std::string(kCaseNames[static_cast<std::size_t>(c - 1)]), form(c, 1, 0, 3), form(c, 2, 0, 3)});
  } else if (wordClass == kVerbClass) {
    // Plural persons are passed as 4 to 6, so the row of the second person asks for persons 2 and
    // 5.
    for (int p = 1; p <= 3; ++p)
      rows.push_back({std::string(kPersonNames[static_cast<std::size_t>(p - 1)]), form(1, 1, 1, p), form(1, 2, 1, p + 3)});
  }
  return rows;
}

}  // namespace

TOdmianaTabArray FormRowsForCode(std::string_view word, std::string_view code, int language) {
  if (word.empty() || code.empty()) return {};
  // The class decides which table is built; a class other than noun or verb ends in an empty
  // table.
  const int wordClass = WordClassOfEntryCode(code, static_cast<std::uint8_t>(language), false, true, word);
  if (language == kLangEnglish) return EnglishRows(word, code, wordClass);
  if (language == kLangPolish) return PolishRows(word, code, wordClass);
  return {};
}

bool InflectionViewerModel::SetDirection(int pair) {
  // Compared with the stored pair, which may be the reverse of the one last asked for.
  if (pair == pair_) return false;
  pair_ = pair;
  const int source = PairSourceLanguage(pair);
  const int target = PairTargetLanguage(pair);
  language_ = source;
  // The direction is turned only when the target has the inflector feature and the source lacks
  // it; if neither has it, the pair stays as given. Pair and language change together, because
  // FindWordCode searches the dictionary of the pair's source and applies the rules of language_.
  if (!EditionLanguageHasFeature(static_cast<std::uint8_t>(source), kInflectorFeature) &&
      EditionLanguageHasFeature(static_cast<std::uint8_t>(target), kInflectorFeature)) {
    pair_ = ReversePair(pair);
    language_ = target;
  }
  return true;
}

int InflectionViewerModel::CaptionText() const {
  switch (language_) {
    case kLangGerman: return 527;
    case kLangItalian: return 524;
    case kLangSpanish: return 525;
    case kLangRussian: return 528;
    default: return 529;
  }
}

std::string InflectionViewerModel::FindWordCode(std::string_view word) {
  // The range test also guards the index into InflectionExclusionLists below.
  if (!InRange(language_, 0, kLanguageCount - 1) || pair_ == 0) return {};
  if (IsInAngleList(word, InflectionExclusionLists[static_cast<std::size_t>(language_)], false, false)) return {};
  const int source = PairSourceLanguage(pair_);
  const int target = PairTargetLanguage(pair_);
  // The dictionaries are loaded before the subset is fetched; without a main dictionary there is
  // no code.
  Settings().LoadDictionaries(source, target, true, false);
  TPodZestawSlownikow* subset = DictionarySets().GetSubset(source, target, kSubsetKeyStandAloneViewer);
  TTransSlownikGlowny* main = subset != nullptr ? subset->Main.get() : nullptr;
  if (main == nullptr) return {};

  std::string lemma(word);
  int line = 0;
  bool found = main->FindWord(lemma, line);
  bool reflexive = false;
  if (!found && language_ == kLangItalian && lemma.ends_with("rsi")) {
    // lavarsi: lavare; porsi: porre. Either way the word is reflexive.
    const std::string stem = lemma.substr(0, lemma.size() - 2);
    found = main->FindWord(stem + "e", line) || main->FindWord(stem.substr(0, stem.size() - 1) + "re", line);
    reflexive = true;
  }
  if (!found) return {};
  const TTransSlownikSlowo& entry = main->GetEntry(line);
  // Guards the front() at the end, which is undefined on an empty list.
  if (entry.Subrecords.Count() == 0) return {};
  std::string codes;
  // The brackets make the searches below match whole codes: "<7>" is not found in "<71>" or
  // "<17>".
  for (const auto& subrecord : entry.Subrecords.Items) codes += "<" + subrecord->Code + ">";
  if (language_ == kLangFrench || language_ == kLangItalian || language_ == kLangSpanish) {
    // A word reached through its reflexive ending gets code 71 or none at all; the entry's other
    // codes are not used for it.
    if (reflexive) return codes.find("<71>") != std::string::npos ? "71" : "";
    if (codes.find("<7>") != std::string::npos) return "7";
  }
  // Without a preferred code, the first subrecord decides, even if later ones have other codes.
  return entry.Subrecords.Items.front()->Code;
}

void InflectionViewerModel::ShowWordCode(std::string_view word) {
  // Cleared first, so a word that is empty or has no code leaves an empty table instead of the
  // previous word's forms.
  Rows.clear();
  if (word.empty()) return;
  const std::string code = FindWordCode(word);
  if (!code.empty()) Rows = FormRowsForCode(word, code, language_);
}

}  // namespace vrk
