/*
 * Runs the word list, the entry pane and the history of the dictionary viewer for one language
 * pair at a time. SetPair takes the dictionary subset that the list, the searches and the
 * rendering then read, and until it has succeeded subset_ is null. Changes of the page go through
 * ChangePage, which rebuilds the row texts before the window hears of them. Entries are written by
 * RenderLine, which also sets the current headword and feeds the history and the reading aloud.
 * Headwords stay engine text inside the model and are converted where they meet the window's
 * controls.
 */
#include "viewer_model.h"

#include <filesystem>

#include "diminutive_guess.h"
#include "engine/dictionaries/cross_reference_dictionary.h"
#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/dictionaries/main_format_dictionary.h"
#include "engine/dictionaries/small_dictionaries.h"
#include "engine/foundations/code_pages.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/editor_services.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/flag_scope.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_fonts.h"
#include "engine/foundations/settings_object.h"
#include "entry_rendering.h"

namespace vrk {

namespace {

// The flag of the main dictionary's entries that are proper names.
constexpr int kProperNameFlag = 2;

// "  [text]" with an interface text.
std::u16string Mark(int text) {
  return u"  [" + GetInterfaceTextW(Settings().JezykInterfejsu, text, false) + u"]";
}

}  // namespace

// The guess looks at subset_ when it is called, not when it is built, so it follows later pair
// switches. It holds a pointer to this model, one reason why the model must not be copied.
DictionaryViewerModel::DictionaryViewerModel(ViewerRole role, ViewerPane& pane) : role_(role), pane_(pane) {
  GuessPolishDiminutive = [this](std::string_view, TZnajdzOpcje& options, TOdwolania& references) {
    if (subset_ == nullptr || subset_->References == nullptr) return false;
    TTransSlownikOdwolan& dictionary = *subset_->References;
    if (!DiminutiveGuesser(dictionary, MainDictionary()).GuessPolishDiminutive(options)) return false;
    references.Assign(dictionary.FoundReferences);
    return true;
  };
}

// Null before the first successful SetPair and also for a subset without a main dictionary, so
// callers test the result.
TTransSlownikGlowny* DictionaryViewerModel::MainDictionary() const {
  return subset_ != nullptr ? subset_->Main.get() : nullptr;
}

void DictionaryViewerModel::NotifyPage() {
  if (listener_ != nullptr) listener_->PageChanged();
}

bool DictionaryViewerModel::SetPair(int pair) {
  if (pair == pair_) return false;
  int source = -1;
  int target = -1;
  // Checked before the cast to eight bits: 257 would otherwise wrap round to pair 1. The checks
  // come before any change, so a refused pair leaves the list, the pane and the settings as they
  // were.
  if (!InRange(pair, 1, 255)) return false;
  PairToLanguages(static_cast<std::uint8_t>(pair), source, target);
  if (!InRange(source, 0, kLanguageCount - 1) || !InRange(target, 0, kLanguageCount - 1)) return false;
  // While this flag is up Resize refuses to work, so a size change set off by the calls below
  // cannot rebuild a page whose list is detached.
  FlagScope switching(Switching);
  // Must run while subset_ is still the old subset, because it is that subset's list which goes
  // back to its full contents.
  LeaveSearchResults();
  if (listener_ != nullptr) listener_->SetSearchText(u"");
  // The page points into the old subset's list, so it lets go of it before the dictionaries of the
  // new pair are loaded.
  Page.SetList(nullptr);
  Page.Reset();
  RowTexts.clear();
  ClearEntry();
  NotifyPage();
  pair_ = pair;
  Settings().SetViewerPair(static_cast<std::uint8_t>(pair));
  source_ = source;
  target_ = target;
  Settings().LoadDictionaries(source_, target_, false, false);
  subset_ = DictionarySets().GetSubset(source_, target_, SubsetKey());
  // The feature filter names the entries to leave out: Exclude takes the flag off it and shows the
  // proper names, Include hides them. It is set here because the choice outlives the pair, while
  // the main dictionary is now another one.
  if (TTransSlownikGlowny* main = MainDictionary()) {
    if (properNamesShown_)
      main->FeatureFilter.Exclude(kProperNameFlag);
    else
      main->FeatureFilter.Include(kProperNameFlag);
    main->CachedEntryIndex = -1;
  }
  // The page needs its list before the reset, which shows page 0 from it. Without a subset the
  // list is null and there are no rows to target.
  Page.SetList(subset_ != nullptr ? &subset_->Shown : nullptr);
  ResetHeadwordList();
  return true;
}

void DictionaryViewerModel::LeaveSearchResults() { SetSearchResultsShown(false); }

bool DictionaryViewerModel::SearchResultsShown() const {
  return subset_ != nullptr && subset_->Shown.SearchResultsShown();
}

// The window learns of the switch before the reset sends its page change, so it already knows
// which kind of list the new rows belong to.
void DictionaryViewerModel::SetSearchResultsShown(bool shown) {
  if (subset_ == nullptr || SearchResultsShown() == shown) return;
  subset_->Shown.ShowSearchResults(shown);
  if (listener_ != nullptr) listener_->SearchResultsShownChanged(shown);
  ResetHeadwordList();
  // The reset told the window about a page with no row selected. Selecting row 0 therefore needs a
  // second notice before its entry is shown.
  if (shown && Page.RowCount() > 0) {
    Page.SelectedRow = 0;
    NotifyPage();
    ShowEntry(0, true, true);
  }
}

std::u16string DictionaryViewerModel::PatternSearchDone(std::u16string_view pattern, bool wholeWords,
                                                         bool matchCase) {
  if (listener_ != nullptr) listener_->SetSearchText(u"");
  ClearEntry();
  // If the old results were still on, SetSearchResultsShown(true) further down would return early
  // and the list would not be reset for the new hits.
  LeaveSearchResults();
  if (pattern.empty() || subset_ == nullptr) return {};
  TSlownikiWyswietlane& shown = subset_->Shown;
  const int hits = shown.SearchTextW(pattern, wholeWords, matchCase);
  const int ui = Settings().JezykInterfejsu;
  if (hits == 0) return GetInterfaceTextW(ui, 124, false);
  if (hits > kPatternSearchHitLimit) {
    // The main dictionary's results are shortened first; should the others
    // alone hold more than the limit, they are shortened too.
    int surplus = hits - kPatternSearchHitLimit;
    const int main = shown.IndexOfKind(kKindMain);
    std::vector<int> order;
    if (main >= 0) order.push_back(main);
    for (int d = shown.Count() - 1; d >= 0; --d)
      if (d != main) order.push_back(d);
    // With 1300 hits, 250 of them in the main dictionary, the surplus is 300: the main dictionary
    // loses all 250, then the last of the others loses up to 50, and so on towards the first.
    for (int d : order) {
      TTransSlownikGlowny* dictionary = shown.Items[static_cast<std::size_t>(d)];
      if (!dictionary->ShownInMerge || !dictionary->SearchList) continue;
      const int take = std::min(surplus, dictionary->SearchList->Count());
      dictionary->TrimSearchResults(take);
      surplus -= take;
      if (surplus <= 0) break;
    }
  }
  // Shown only after the trimming, so that the reset counts and pages the shortened lists.
  SetSearchResultsShown(true);
  // The count is still the one from before the trimming, which is how a cut result is told from a
  // complete one: 1000 hits give text 122, 1001 give text 123.
  if (hits > kPatternSearchHitLimit)
    return WideFormat(GetInterfaceTextW(ui, 123, false), {kPatternSearchHitLimit, kPatternSearchHitLimit}, ui, false);
  return WideFormat(GetInterfaceTextW(ui, 122, false), {hits}, ui, false);
}

// An empty current headword also turns ReshowEntry off until another entry is rendered. The pane
// itself is not cleared here.
void DictionaryViewerModel::ResetHeadwordList() {
  CurrentHeadword.clear();
  CurrentRow = 0;
  Page.Reset();
  ShowPage(0);
}

// Makes one text per page row, in the order of Page.Headwords, so the same row number is good for
// both.
void DictionaryViewerModel::BuildRowTexts() {
  RowTexts.clear();
  TSlownikiWyswietlane* shown = Page.List();
  for (int row = 0; row < Page.RowCount(); ++row) {
    const std::string& headword = Page.Headwords[static_cast<std::size_t>(row)];
    std::u16string suffix;
    int d = 0;
    int l = 0;
    if (shown != nullptr && Page.RowTarget(row, d, l)) {
      const TTransSlownikGlowny* dictionary = InRange(d, 0, shown->Count() - 1) ? shown->Items[static_cast<std::size_t>(d)] : nullptr;
      if (dictionary != nullptr && dictionary->Kind == kKindUser) suffix += Mark(1432);
    }
    if (IsStandAlone() && subset_ != nullptr && subset_->Notes && !subset_->Notes->GetNoteForWord(headword).empty())
      suffix += Mark(1434);
    // Taking the last character of an empty string is undefined, so an empty headword passes a
    // zero character instead.
    const char last = headword.empty() ? '\0' : headword.back();
    // The marks are already wide interface text. They are added after the conversion, which is
    // meant for engine text of the source language only.
    RowTexts.push_back(ControlTextOf(AddSpanishInvertedMark(headword, last, source_)) + suffix);
  }
}

void DictionaryViewerModel::ShowPage(int start) {
  ChangePage([&] {
    Page.ShowPage(start);
    return true;
  });
}

// The change does nothing but report success, which is enough to have the texts rebuilt and the
// window told.
void DictionaryViewerModel::RefreshRows() {
  ChangePage([] { return true; });
}

std::u16string DictionaryViewerModel::DictionaryProblem() const {
  const TTransSlownikGlowny* main = MainDictionary();
  if (main == nullptr || main->Count() > 0) return {};
  TZestawSlownikow& set = DictionarySets().GetSet(source_, target_);
  const std::string file = DictionaryFileName(set.MainList.Kind, set.MainList.Language, Settings().DataFolder,
                                              set.MainList.External, set.MainList.SecondLanguage);
  const int ui = Settings().JezykInterfejsu;
  // With an error code the test does not throw, and a path that cannot be examined counts as
  // missing.
  std::error_code ec;
  if (std::filesystem::exists(file, ec))
    return GetInterfaceTextW(ui, 130, false);
  // If the file name cannot be converted or filled in, the message is returned as it stands,
  // without the name.
  try {
    return WideFormat(GetInterfaceTextW(ui, 104, false), {Utf8ToUtf16(file)}, ui, false);
  } catch (const std::exception&) {
    return GetInterfaceTextW(ui, 104, false);
  }
}

// The change comes first, the row texts are built from its result, and the window is told last, so
// it does not draw new rows with old texts. A change that returns false skips both later steps.
// The notice is sent outside the try block, so an exception from the listener reaches the caller.
template <class Change>
bool DictionaryViewerModel::ChangePage(Change change) {
  bool changed = false;
  try {
    changed = change();
    if (changed) BuildRowTexts();
  } catch (...) {
    // Lines that cannot be read: an empty page, the list still usable.
    Page.Map.clear();
    Page.Headwords.clear();
    Page.SelectedRow = -1;
    RowTexts.clear();
  }
  if (changed) NotifyPage();
  return changed;
}

bool DictionaryViewerModel::Resize(int pageSize) {
  if (Switching) return false;
  return ChangePage([&] { return Page.Resize(pageSize); });
}

// A negative position leaves the page and its selection alone, so callers can hand on a position
// without testing it.
void DictionaryViewerModel::GoToMergedPosition(int position) {
  if (position < 0) return;
  ChangePage([&] {
    Page.GoToMergedPosition(position);
    return true;
  });
}

bool DictionaryViewerModel::HandleListKey(ListKey key, bool ctrl) {
  return ChangePage([&] { return Page.HandleKey(key, ctrl); });
}

void DictionaryViewerModel::Wheel(bool down) {
  ChangePage([&] {
    Page.Wheel(down);
    return true;
  });
}

void DictionaryViewerModel::JumpToLetter(char letter) {
  TTransSlownikGlowny* main = MainDictionary();
  if (main == nullptr) return;
  // The position worked out below counts lines of the full lists, so the pattern-search results
  // have to go first.
  LeaveSearchResults();
  const int line = main->IndexOfLetter(std::string(1, letter));
  if (line < 0) return;
  // Near the end of the list the page cannot start at the letter: its row is
  // selected where the page shows it.
  GoToMergedPosition(subset_->Shown.MergedPositionOf(line, true));
}

// The choice is stored even without a subset, and SetPair applies it to the main dictionary it
// takes. Proper names come from two places, a dictionary of their own kind and flagged entries of
// the main one, so both are switched.
void DictionaryViewerModel::SetProperNamesShown(bool shown) {
  properNamesShown_ = shown;
  if (subset_ == nullptr) return;
  subset_->Shown.SetKindShown(kKindProperNames, shown);
  if (TTransSlownikGlowny* main = MainDictionary()) {
    if (shown)
      main->FeatureFilter.Exclude(kProperNameFlag);
    else
      main->FeatureFilter.Include(kProperNameFlag);
    // The remembered entry was picked under the previous filter, so it is forgotten whenever the
    // filter changes.
    main->CachedEntryIndex = -1;
  }
  ResetHeadwordList();
}

void DictionaryViewerModel::SetUserDictionaryShown(bool shown) {
  if (subset_ == nullptr) return;
  subset_->Shown.SetKindShown(kKindUser, shown);
  ResetHeadwordList();
}

// --- The entry ------------------------------------------------------------------

void DictionaryViewerModel::ClearEntry() {
  pane_.Clear();
  HiddenRuns.clear();
}

// Clears first, because the failure may have come after part of the entry was written.
void DictionaryViewerModel::WriteRenderFailure() {
  ClearEntry();
  WriteDictionaryElement(pane_.Control(), "Błąd !"_w, 5, kLangPolish, false, true, false);
}

// Expects a pane already cleared by the caller. A dictionary or line out of range writes nothing
// and leaves the current headword unchanged.
void DictionaryViewerModel::RenderLine(int dictionary, int line, int row, bool setEdit) {
  TTransSlownikGlowny* d = subset_ != nullptr ? subset_->Shown.GetItem(dictionary) : nullptr;
  if (d == nullptr || !InRange(line, 0, d->Count() - 1)) return;
  TTransSlownikSlowo entry;
  entry.Assign(d->GetEntry(line));
  entry.MergeSubrecords(*d);
  // Set before the rendering, so an entry whose rendering fails is still the current one and still
  // in the history.
  CurrentHeadword = entry.Headword;
  CurrentRow = row;
  if (setEdit && listener_ != nullptr) listener_->SetSearchText(ControlTextOf(CurrentHeadword));
  AddToHistory(CurrentHeadword);
  if (listener_ != nullptr) listener_->SpeakHeadword(CurrentHeadword);
  RenderRequest request = BaseRequest();
  request.DictionaryKind = d->Kind;
  RenderEntry(pane_, entry, request, {source_, target_, Settings().JezykInterfejsu}, HiddenRuns);
}

// The reference callback runs during the rendering and writes through this same model. The
// dictionary kind is left for the caller to fill in, since it depends on the entry.
RenderRequest DictionaryViewerModel::BaseRequest() {
  RenderRequest request;
  request.ShowPhrases = Settings().WyswietlajZwroty;
  request.Dictionaries = subset_;
  request.StandAlone = IsStandAlone();
  request.ShowQualifiers = ShowQualifiers && AppConst().TestBuild;
  request.ShowReferences = [this](std::string_view word) { ShowWordReferences(word); };
  return request;
}

void DictionaryViewerModel::ShowEntry(int row, bool clear, bool setEdit) {
  FlagScope rendering(Rendering);
  // Paired with EndUpdate below. Catching every exception of the rendering lets a failed entry
  // reach that call too, instead of leaving the control's updates held back.
  pane_.Control().BeginUpdate();
  try {
    if (clear) {
      CurrentHeadword.clear();
      pane_.Clear();
      pane_.SetBackgroundColor(Settings().KolorTlo);
    }
    ClearEntry();
    int d = 0;
    int l = 0;
    if (Page.RowTarget(row, d, l)) RenderLine(d, l, row, setEdit);
  } catch (...) {
    WriteRenderFailure();
  }
  pane_.CaretToStart();
  pane_.Control().EndUpdate();
}

void DictionaryViewerModel::ReshowEntry() {
  if (!CurrentHeadword.empty()) ShowEntry(CurrentRow, false, false);
}

void DictionaryViewerModel::ShowFound(int mergedPosition, int dictionary, int line) {
  GoToMergedPosition(mergedPosition);
  // The start values match no real line, so a page without a selected row falls through to the
  // direct rendering below.
  int d = -1;
  int l = -1;
  if (Page.RowTarget(Page.SelectedRow, d, l) && d == dictionary && l == line) {
    ShowEntry(Page.SelectedRow, true, false);
    return;
  }
  // The dictionary is hidden in the list: its entry is shown all the same.
  FlagScope rendering(Rendering);
  pane_.Control().BeginUpdate();
  try {
    CurrentHeadword.clear();
    ClearEntry();
    pane_.SetBackgroundColor(Settings().KolorTlo);
    RenderLine(dictionary, line, Page.SelectedRow, false);
  } catch (...) {
    WriteRenderFailure();
  }
  pane_.CaretToStart();
  pane_.Control().EndUpdate();
}

// --- Texts of the controls -------------------------------------------------------------

std::u16string DictionaryViewerModel::SearchTextOf(std::u16string_view editText) {
  const auto end = editText.find_first_of(u"\r\n");
  return std::u16string(editText.substr(0, end));
}

std::string DictionaryViewerModel::EngineTextOf(std::u16string_view editText) const {
  return ConvertTextFormat(WideToTextForLanguage(SearchTextOf(editText), source_), source_,
                           Settings().GetInputTextFormat(), kTextFormatEngine);
}

// Reverses the steps of EngineTextOf: first the text format, then the widening. Both use the same
// input format setting, and GoToHistory relies on this when it sends a headword through the search
// edit's form and back.
std::u16string DictionaryViewerModel::ControlTextOf(std::string_view engineText) const {
  return EngineToWide(ConvertTextFormat(engineText, source_, kTextFormatEngine, Settings().GetInputTextFormat()),
                      source_, false);
}

}  // namespace vrk

namespace vrk {

// --- History ------------------------------------------------------------------------

void DictionaryViewerModel::AddToHistory(const std::string& headword) {
  if (History.Navigating) return;
  History.Add(pair_, headword);
  if (listener_ != nullptr) {
    listener_->AddToHistory(headword);
    listener_->HistoryChanged();
  }
}

void DictionaryViewerModel::GoToHistory(int n) {
  // The look-up below renders an entry, which would normally add it to the history and drop the
  // items after the current one. The flag keeps the list intact while moving through it.
  FlagScope navigating(History.Navigating);
  if (!History.MoveTo(n)) return;
  // A copy, because SwitchPair hands control to the window before the headword is taken from the
  // item.
  const std::string item = History.Items[static_cast<std::size_t>(n)];
  const int pair = ViewerHistory::PairOf(item);
  // An item without a pair code, or with a pair absent from the settings' list, is looked up in
  // the current pair.
  if (pair != 0 && pair != pair_ && Settings().PairList.IndexOfPair(pair) >= 0) {
    if (listener_ != nullptr) listener_->SwitchPair(pair);
    if (pair != pair_) SetPair(pair);
  }
  // The headword goes into the search edit and is read back from there.
  const std::u16string text = ControlTextOf(ViewerHistory::HeadwordOf(item));
  if (listener_ != nullptr) listener_->SetSearchText(text);
  FindHeadword(EngineTextOf(text), false);
  // Set again so that the position is n whatever the pair switch and the look-up did to it.
  History.MoveTo(n);
  if (listener_ != nullptr) listener_->HistoryChanged();
}

// At position 0 this asks for item -1, which MoveTo refuses, so no test of the ends is needed here
// or in HistoryNext.
void DictionaryViewerModel::HistoryBack() {
  if (!History.Navigating) GoToHistory(History.Position - 1);
}

void DictionaryViewerModel::HistoryNext() {
  if (!History.Navigating) GoToHistory(History.Position + 1);
}

void DictionaryViewerModel::ClearHistory() {
  History.Clear();
  if (listener_ != nullptr) listener_->HistoryChanged();
}

}  // namespace vrk
