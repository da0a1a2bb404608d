// The inner window's display of inflected-form references: each base
// headword of a form, with a description of the form and the base's entry.
#include <set>

#include "engine/dictionaries/cross_reference_dictionary.h"
#include "engine/dictionaries/dictionary_entry.h"
#include "engine/dictionaries/settings_search_options.h"
#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/main_format_dictionary.h"
#include "engine/foundations/case_mapping.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/grammar_codes.h"
#include "engine/foundations/grammar_labels.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_fonts.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/string_toolkit.h"
#include "engine/inflection/phrase_inflection.h"
#include "entry_rendering.h"
#include "viewer_model.h"

namespace vrk {

namespace {

// Word-formation options that mark a guess whose base is not shown.
constexpr int kOptionDiminutiveGuess = 23;
constexpr int kOptionNoBase = 31;

// The character that joins a lemma and its sub-record group.
constexpr char kGroupMark = '\xF7';

// The Russian form codes that, when present, hide the references of the
// competing readings.
bool HidesCompetingReadings(int code) { return code == 104 || code == 139; }
// The letters are plain character codes here: 'S' to 'V' means form codes 83 to 86.
bool IsCompetingReading(int code) { return (code >= 'S' && code <= 'V') || (code >= 147 && code <= 150); }

// A reference's headword: the lemma and, from character 247 on, the
// sub-record group it names.
void SplitLemma(std::string_view headword, std::string& lemma, std::string& group) {
  SplitAtFirst(headword, std::string(1, kGroupMark), lemma, false, false, group);
}

}  // namespace

// Filters the references, then for each distinct base headword found in the main dictionary writes
// a description of the form and, unless the options mark a guess, the base's entry. With
// entryShown false it also writes the word itself as a headword and records it in the history.
void DictionaryViewerModel::ShowReferences(const TOdwolania& references, const TZnajdzOpcje& options, bool smallPrint,
                                           bool lockUpdates, bool entryShown, std::string_view word) {
  if (IsStandAlone() || subset_ == nullptr) return;
  TTransSlownikGlowny* main = MainDictionary();
  TOdwolania refs;
  // The filtering below deletes items, so it works on a copy and leaves the caller's list whole.
  refs.Assign(references);
  refs.RemoveKinds(CharSet{0});
  // Two passes are needed, since the code that hides the others may come after them in the list.
  // With codes 83 and 104 only 104 stays; 83 alone is kept.
  if (source_ == kLangRussian) {
    bool hides = false;
    for (const auto& r : refs.Items) hides = hides || HidesCompetingReadings(r->FormCode);
    if (hides)
      for (int i = refs.Count() - 1; i >= 0; --i)
        if (IsCompetingReading(refs.GetItem(i)->FormCode)) refs.Delete(i);
  }
  if (refs.Count() == 0) return;

  // WriteFormDescription reads the print size from this member, not from a parameter; it is set
  // back to false at the end.
  smallPrint_ = smallPrint;
  // The early returns all come before this, so a return added further down would have to call
  // EndUpdate first.
  if (lockUpdates) pane_.Control().BeginUpdate();
  pane_.CaretToEnd();
  const std::string shownWord(word);
  if (!entryShown) {
    AddToHistory(shownWord);
    std::string lemma;
    std::string group;
    // Item 0 exists because an empty list has already returned. The list position moves to the
    // first remaining reference, and stays put if its lemma is not in the main dictionary.
    SplitLemma(refs.GetItem(0)->Headword, lemma, group);
    int line = 0;
    if (main != nullptr && main->FindWord(lemma, line)) GoToMergedPosition(subset_->Shown.MergedPositionOf(line, false));
    WriteDictionaryElement(pane_.Control(), shownWord, 0, source_, false, true, smallPrint);
  }
  if (AppConst().TestBuild && ShowQualifiers) {
    for (const auto& r : refs.Items) {
      std::string line = r->Form + " [" + std::to_string(r->FormCode) + "]";
      if (refs.TwoCodes) line += "[" + std::to_string(r->SecondCode) + "]";
      line += " " + r->Headword + " (" + std::to_string(r->Priority) + ")";
      WriteDictionaryElement(pane_.Control(), line, 5, source_, false, true, smallPrint);
    }
  }

  const int ui = Settings().JezykInterfejsu;
  // Keyed by the full headword, group included: two groups of one lemma are both shown, but a
  // second form code for the same headword is not.
  std::set<std::string> handled;
  for (const auto& r : refs.Items) {
    std::string lemma;
    std::string group;
    SplitLemma(r->Headword, lemma, group);
    // A lemma that differs from the word only in stress would show the word as a form of itself.
    if (SameTextIgnoringStress(lemma, shownWord, source_, true, false)) continue;
    if (handled.count(r->Headword) != 0) continue;
    // Tested before the headword is recorded, so a later reference to the same headword with a
    // non-zero priority can still be shown.
    if (source_ == kLangRussian && r->Priority == 0) continue;
    handled.insert(r->Headword);
    int line = 0;
    if (main == nullptr || !main->FindWord(lemma, line)) continue;
    // Either option suppresses the base entry and the "(od: " note, while the rest of the form
    // description is still written.
    const bool withBase = !options.Options.Has(kOptionDiminutiveGuess) && !options.Options.Has(kOptionNoBase);
    // Merging changes the entry, so it is done on a local copy.
    TTransSlownikSlowo entry;
    entry.Assign(main->GetEntry(line));
    entry.MergeSubrecords(*main);
    WriteFormDescription(*r, options, withBase, entry);
    if (withBase) {
      RenderRequest request = BaseRequest();
      request.DictionaryKind = kKindMain;
      request.SmallPrint = smallPrint;
      request.Prefix = GetInterfaceText(ui, 2062) + ": ";
      // The form code limits the entry to sub-records of its word classes, and the group limits it
      // to the one the reference names.
      request.FilterCode = r->FormCode;
      request.Group = group;
      RenderEntry(pane_, entry, request, {source_, target_, ui}, HiddenRuns);
    }
    pane_.Control().AddLine("");
  }
  if (lockUpdates) pane_.Control().EndUpdate();
  smallPrint_ = false;
}

// Looks the word up in the subset's reference dictionary and writes nothing, not even the line
// break, when the search finds no references.
void DictionaryViewerModel::ShowWordReferences(std::string_view word) {
  TTransSlownikOdwolan* references = subset_ != nullptr ? subset_->References.get() : nullptr;
  if (references == nullptr || IsStandAlone()) return;
  TZnajdzOpcje options;
  InitFindOptions(word, 0, options);
  if (!references->Find(options) || references->FoundReferences.Count() == 0) return;
  // The found list belongs to the reference dictionary; the copy stays unchanged by any further
  // search while it is displayed.
  TOdwolania found;
  found.Assign(references->FoundReferences);
  pane_.LineBreak();
  // Small print, no update lock of its own, and the entry counted as shown, so the history and the
  // list position are left alone.
  ShowReferences(found, options, true, false, true, word);
}

// English gets just the name of the form. The other languages handled here go through
// DescribeInflectedForm, and nothing is written when that returns false.
void DictionaryViewerModel::WriteFormDescription(const TOdwolanie& reference, const TZnajdzOpcje& options,
                                                 bool withBase, TTransSlownikSlowo& entry) {
  const int ui = Settings().JezykInterfejsu;
  if (source_ == kLangEnglish) {
    if (const int text = EnglishFormText(reference.FormCode); text != 0)
      WriteDictionaryElement(pane_.Control(), GetInterfaceText(ui, text), 10, ui, false, true, smallPrint_);
    return;
  }
  // The comparison relies on the numbering of the languages: Hungarian and every language numbered
  // after it get no description.
  if (source_ == kLangGerman || source_ >= kLangHungarian) return;

  TTransSlownikSlowo work;
  // Meanings are removed from a second copy, because the caller still renders the entry with all
  // of them.
  work.Assign(entry);
  work.RemoveMarkedMeanings();
  std::string translation, singularPersons, pluralPersons, tenseName, caseNumber;
  if (!DescribeInflectedForm(source_, target_, reference, work, options, translation, singularPersons, pluralPersons,
                             tenseName, caseNumber))
    return;
  if (!translation.empty()) {
    WriteDictionaryElement(pane_.Control(), translation, 5, target_, false, false, smallPrint_);
    if (withBase) {
      std::string lemma;
      std::string group;
      SplitLemma(reference.Headword, lemma, group);
      const std::string label =
          WordClassAbbreviation(WordClassOfCode(reference.FormCode, static_cast<std::uint8_t>(source_)), ui);
      // Together with the next element this makes a note such as "(od: label lemma)", split in two
      // so the lemma gets its own look and is written in the source language.
      WriteDictionaryElement(pane_.Control(), " (od: " + label + " ", 12, ui, false, false, smallPrint_);
      WriteDictionaryElement(pane_.Control(), SeparateRussianStress(lemma, source_, true, true) + ")", 1, source_, false, true,
                             smallPrint_);
    }
  }
  // The description is always Polish, whatever the interface language. Each added part brings its
  // own leading space, which is why " i" has none after it. Singular "1" and plural "3" give
  // "forma 1 osoby l.p. i 3 osoby l.mn."; with every part empty, "forma" stands alone.
  std::string description = "forma";
  const auto add = [&](const std::string& part) {
    if (!part.empty()) description += " " + part;
  };
  add(caseNumber);
  if (!singularPersons.empty()) add(singularPersons + " osoby l.p.");
  if (!singularPersons.empty() && !pluralPersons.empty()) description += " i";
  if (!pluralPersons.empty()) add(pluralPersons + " osoby l.mn.");
  add(tenseName);
  WriteDictionaryElement(pane_.Control(), description, 10, ui, false, true, smallPrint_);
}

}  // namespace vrk
