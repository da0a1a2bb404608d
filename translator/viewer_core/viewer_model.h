// The dictionary viewer's model: everything TfrmSlownikZew decides without a
// widget. It owns the word list's page (headword_page.h) and writes entries
// into the window's entry pane (viewer_pane.h) through the engine's element
// writer; the window forwards input, shows the page and listens here.
//
// Folder overview (translator/viewer_core): this model with its five-stage
// look-up (headword_search.cpp) and the reference display of the inner
// window (form_references.cpp); the translation summary for the
// translation window's hints (translation_summary.h); the letter bar
// (letter_bar.h); the window's fixed tables (viewer_tables.h); the entry
// renderer (entry_rendering.h); the options dialog's values
// (viewer_options.h) and the inflection viewer (inflection_viewer.h).
//
// The dictionaries belong to the process's dictionary sets; the model holds
// the subset of its pair under key 2 (stand-alone viewer) or 3 (the
// translator's inner window), so its searches never disturb another user.
// UI thread only. Look-ups never raise: a failed render leaves "Błąd !" in
// the pane.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/dictionaries/cross_references.h"
#include "engine/dictionaries/search_options.h"
#include "entry_rendering.h"
#include "headword_page.h"
#include "viewer_pane.h"
#include "viewer_history.h"
#include "viewer_tables.h"

namespace vrk {

class TPodZestawSlownikow;
class TTransSlownikGlowny;
class TTransSlownikSlowo;

// The subset keys of the viewer's two roles.
inline constexpr int kSubsetKeyStandAloneViewer = 2;
inline constexpr int kSubsetKeyInnerViewer = 3;

// What the model tells its window (every call has an empty default).
class ViewerModelListener {
 public:
  virtual ~ViewerModelListener() = default;
  // The search edit is to show this text.
  virtual void SetSearchText(const std::u16string& /*text*/) {}
  // The list's rows, its selection or the scroll bar changed.
  virtual void PageChanged() {}
  // A headword to go into the history.
  virtual void AddToHistory(const std::string& /*headword*/) {}
  // A headword shown, to be read aloud when automatic reading is on.
  virtual void SpeakHeadword(const std::string& /*headword*/) {}
  // The history or its position changed (its menus and back and next follow).
  virtual void HistoryChanged() {}
  // The history goes to an item of another pair: the window switches to it
  // (the model switches itself when the window has not).
  virtual void SwitchPair(int /*pair*/) {}
  // The word list shows the pattern-search results, or the full lists again.
  virtual void SearchResultsShownChanged(bool /*shown*/) {}
};

// The most hits a pattern search shows.
inline constexpr int kPatternSearchHitLimit = 1000;

// The viewer's own analysis of a Polish diminutive missing from the
// dictionaries: true with the references of its base in `references` and
// the options filled as word formation fills them.
using DiminutiveGuess = std::function<bool(std::string_view word, TZnajdzOpcje& options, TOdwolania& references)>;

// The model of the dictionary viewer window.
class DictionaryViewerModel {
 public:
  DictionaryViewerModel(ViewerRole role, ViewerPane& pane);
  DictionaryViewerModel(const DictionaryViewerModel&) = delete;
  DictionaryViewerModel& operator=(const DictionaryViewerModel&) = delete;

  ViewerRole Role() const { return role_; }
  bool IsStandAlone() const { return role_ == ViewerRole::StandAlone; }
  int SubsetKey() const { return IsStandAlone() ? kSubsetKeyStandAloneViewer : kSubsetKeyInnerViewer; }
  void SetListener(ViewerModelListener* listener) { listener_ = listener; }
  ViewerPane& Pane() { return pane_; }

  // --- The pair ---------------------------------------------------------------
  // Switches to a pair: the search results are left, list and pane emptied,
  // the pair stored (here and as the settings' viewer pair), its
  // dictionaries loaded and its subset taken, the list reset and page 0
  // shown with no row selected. False (nothing done) when the pair is the
  // current one or no pair of the language table.
  bool SetPair(int pair);
  int Pair() const { return pair_; }
  int SourceLanguage() const { return source_; }
  int TargetLanguage() const { return target_; }
  TPodZestawSlownikow* Subset() const { return subset_; }
  // What is wrong with the pair's main dictionary after a switch, in the
  // interface language: its file is missing (text 104 with the file name)
  // or gave no lines (text 130); empty when it has lines.
  std::u16string DictionaryProblem() const;

  // --- The word list ------------------------------------------------------------
  // Page start 0, no current headword, current row 0, the total recounted;
  // page 0 shown. After every change of the displayed dictionaries.
  void ResetHeadwordList();
  // Shows the page from a merged position; RowTexts follow. Lines that
  // cannot be read leave an empty page.
  void ShowPage(int start);
  // The rows' texts built again (a note added or deleted), the page and
  // its selection kept.
  void RefreshRows();
  // The list's new page size (ignored while switching); false when the
  // page size is 0 or less.
  bool Resize(int pageSize);
  void GoToMergedPosition(int position);
  // A key of the list (true: handled, the list click follows).
  bool HandleListKey(ListKey key, bool ctrl);
  void Wheel(bool down);
  // A letter button: the search results left, the list placed at the first
  // headword of the letter with row 0 selected (the window's list click,
  // shown at once, follows).
  void JumpToLetter(char letter);
  // Shows or hides the proper names (the main dictionary's entries flagged
  // 2 count as absent while hidden) or the user dictionary; re-pages.
  void SetProperNamesShown(bool shown);
  void SetUserDictionaryShown(bool shown);
  bool ProperNamesShown() const { return properNamesShown_; }
  // Leaves the pattern-search results (the full lists shown again).
  void LeaveSearchResults();
  // Switches the word list between the full lists and the pattern-search
  // results (nothing without dictionaries or when already so): the list is
  // reset and, with the results, their first row shown.
  void SetSearchResultsShown(bool shown);
  bool SearchResultsShown() const;
  // The pattern search over the shown dictionaries ("*" any run, "?" any
  // letter): the search edit, the entry and the old results are cleared
  // first; the hits are shown, at most kPatternSearchHitLimit of them (the
  // main dictionary's last ones dropped first). The message to show: 124
  // without a hit, 122 with their number, 123 above the limit; empty for an
  // empty pattern.
  std::u16string PatternSearchDone(std::u16string_view pattern, bool wholeWords, bool matchCase);

  HeadwordPage Page;
  // The rows of the page as the list shows them: the headword (with a
  // Spanish inverted mark where it calls for one) and the marks of the user
  // dictionary and of a note.
  std::vector<std::u16string> RowTexts;

  // --- Look-up and the entry ------------------------------------------------------
  // The five-stage look-up (headword_search.cpp); true when stage 1, 2, 3 or
  // 4 found something. The stages that found something, and the references
  // that stage 3 or 4 found, are kept in LastLookUp.
  bool FindHeadword(std::string_view word, bool showNearest);
  // The main dictionary's exact look-up only: the entry shown and its
  // headword put into the search edit.
  bool GoToExactHeadword(std::string_view word);
  // Renders the entry of a page row into the pane; with `clear` the current
  // headword is forgotten first, with `setEdit` the headword goes into the
  // search edit.
  void ShowEntry(int row, bool clear, bool setEdit);
  // Renders the current row again (after an option, font or colour change).
  void ReshowEntry();
  // Empties the pane and its hidden runs.
  void ClearEntry();
  // The reference display of the inner window (form_references.cpp);
  // nothing in the stand-alone viewer.
  void ShowReferences(const TOdwolania& references, const TZnajdzOpcje& options, bool smallPrint, bool lockUpdates,
                      bool entryShown, std::string_view word);
  void WriteFormDescription(const TOdwolanie& reference, const TZnajdzOpcje& options, bool withBase,
                            TTransSlownikSlowo& entry);

  // A pasted or typed search text as the look-up reads it: its first line.
  static std::u16string SearchTextOf(std::u16string_view editText);
  // The search edit's text as engine text of the source language, read in
  // the input text format.
  std::string EngineTextOf(std::u16string_view editText) const;
  // Engine text of the source language as the list and the search edit show it.
  std::u16string ControlTextOf(std::string_view engineText) const;

  std::string CurrentHeadword;  // of the shown entry (engine text)
  int CurrentRow = 0;
  bool Rendering = false;  // an entry is being written
  bool Switching = false;  // the pair changes
  // Character ranges "start:end" of the pane written invisibly.
  std::vector<std::string> HiddenRuns;
  // Test builds: the reference display adds a line per reference.
  bool ShowQualifiers = false;
  // Stage 4's last try; the model starts with the guess of
  // diminutive_guess.h over its subset.
  DiminutiveGuess GuessPolishDiminutive;

  // --- History --------------------------------------------------------------------
  // The headwords shown, in the pair they were shown in (viewer_history.h).
  ViewerHistory History;
  // A headword shown or looked up (ignored while the history navigates).
  void AddToHistory(const std::string& headword);
  // Shows history item n: its pair switched to when the edition offers it
  // and it is not the current one, its headword put into the search edit
  // and looked up there. Nothing outside the list.
  void GoToHistory(int n);
  // Back and next (ignored while navigating); the list emptied.
  void HistoryBack();
  void HistoryNext();
  void ClearHistory();

  // What the last FindHeadword did.
  struct LookUpReport {
    std::vector<int> Stages;   // stages that found something; 5 when the list went to the nearest headword
    TOdwolania References;     // what stage 3 or 4 found
  };
  LookUpReport LastLookUp;

 private:
  TTransSlownikGlowny* MainDictionary() const;
  bool FindHeadwordStages(std::string_view word, bool showNearest);
  // Runs a change of the page (true when it changed it), then rebuilds the
  // rows and tells the window; a failure leaves an empty page.
  template <class Change>
  bool ChangePage(Change change);
  void BuildRowTexts();
  void NotifyPage();
  // Renders line `line` of the displayed list's dictionary `dictionary`.
  void RenderLine(int dictionary, int line, int row, bool setEdit);
  // Places the list at a merged position and shows the entry of (dictionary,
  // line): the selected row when it is that line, else the line itself (a
  // dictionary hidden in the list).
  void ShowFound(int mergedPosition, int dictionary, int line);
  // Writes "Błąd !" in place of what the pane held.
  void WriteRenderFailure();
  // What every rendering of the model asks besides the entry.
  RenderRequest BaseRequest();
  // The references of a word after a meaning of a dialect sub-record (the
  // inner window; a line break first when there are any).
  void ShowWordReferences(std::string_view word);

  ViewerRole role_;
  ViewerPane& pane_;
  ViewerModelListener* listener_ = nullptr;
  bool smallPrint_ = false;  // the reference display writes in small print
  int pair_ = 0;
  int source_ = 0;
  int target_ = 0;
  TPodZestawSlownikow* subset_ = nullptr;
  bool properNamesShown_ = true;
};

}  // namespace vrk
