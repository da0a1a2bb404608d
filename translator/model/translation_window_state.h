// The translation window's state without Qt: the record of each of its two
// panes, the window-wide state with its initial values, the captions, the
// layout percentages with their minima, the layout values a temporary
// document and the new-window defaults keep, the selection flags the main
// window's actions read, and the join-lines test run before translating.
//
// The window (translator/translation_window.h) owns one TTranslationWindowState
// and shows what it says; UI thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundations/settings_collections.h"
#include "shared-ui/model/document_files.h"
#include "tracking_map.h"

namespace vrk {

class TTranslationWindowDefaults;

// The panes: 0 the source, 1 the translation.
inline constexpr int kSourcePane = 0;
inline constexpr int kTranslationPane = 1;

// The file kind of a pane after a reset: rich text.
inline constexpr int kRichTextFileKind = 2;

// The last mouse point over a pane and the word under it.
struct TPaneHover {
  int X = -1;
  int Y = -1;
  std::u16string Word;
  int WordStart = -1;
  int WordLength = 0;
  bool operator==(const TPaneHover&) const = default;
};

// One pane's record.
struct TPaneRecord {
  bool Modified = false;         // changed while no translation ran; " *" in the caption
  int Language = 0;              // source language for pane 0, target language for pane 1
  TSledzOkno Map;                // the source-translation tracking map of the pane
  std::int32_t TrackedSentence = -1;  // sentence highlighted by sentence tracking, -1 none
  bool SavedToFile = false;      // the document has a file of its own
  std::string FileName;          // full path once saved
  int FileKind = kRichTextFileKind;
  TextEncoding Encoding = TextEncoding::EightBit;  // how the pane's text file was read, for its saves
  TPaneHover Hover;
  std::vector<std::u16string> Hints;  // the last hint or spelling-suggestion lines

  // A new document: map cleared, no name, no file of its own, no tracked
  // sentence, rich text (8-bit when saved as text), not modified, hover and
  // hints reset.
  void Reset();
};

// The layout values a window keeps (and a temporary document stores).
struct TTranslationWindowLayout {
  bool HorizontalView = true;        // the panes one above the other
  int BottomHeightPercent = 50;      // translation pane's height in the panes' area
  int TopWidthPercent = 50;          // source pane's width when side by side
  int ReservedPercent = 30;          // kept and restored; nothing reads it
  int SentenceLeftPercent = 50;      // left sentence pane's width in the sentence view
  int SentenceLeftWidth = -1;        // kept and restored with the others
  int DictionaryPanePosition = 0;    // 0 hidden, 1 left, 2 right
  int DictionaryWidthPercent = 20;   // side dictionary's width in the whole window
  bool WordTracking = true;
  bool SentenceTracking = false;
  bool operator==(const TTranslationWindowLayout&) const = default;
};

// The window-wide state (initial values as a new window has them).
struct TTranslationWindowState {
  int Pair = 0;
  int SourceLanguage = 0;
  int TargetLanguage = 0;
  int ActivePane = kSourcePane;
  int ActiveLanguage = 0;
  int OtherLanguage = 0;
  bool Translating = false;           // a translation thread writes into the window
  bool Paused = false;                // ... and waits for the user
  bool DictionaryPaneActive = false;  // the side dictionary follows the mouse
  bool DictionaryPaneFrozen = false;  // ... keeps the word clicked last
  bool Loading = true;                // suppresses change handling while building
  bool Highlighting = false;
  bool Selecting = false;
  bool SentenceView = false;
  TTranslationWindowLayout Layout;
  // Read by the main window's actions after every selection change.
  bool CanCopy = false;
  bool SourceIsActive = false;
  bool CanGoToNext = false;
  std::vector<std::u16string> LookUpHistory;  // newest first, at most 20
  int TickCount = 0;
  bool Busy = false;
  bool Conversion = false;
  std::array<TPaneRecord, 2> Panes;

  // Translating and not paused: most reactions are off then.
  bool RunningUnpaused() const { return Translating && !Paused; }
  // Switches to a pair: pane languages, active and other language.
  void SetPair(int pair);
  // Records the active pane and its languages.
  void SetActivePane(int pane);
  // Word and sentence tracking exclude each other: switching one on switches
  // the other off.
  void SetWordTracking(bool on);
  void SetSentenceTracking(bool on);
  // The three flags after a selection change: can copy and source is active
  // only while no translation runs; can go to next while none runs, sentence
  // tracking is on and highlighting runs.
  void UpdateSelectionFlags(bool sourceHasSelection, bool activeIsSource);
};

// The header caption of a pane: "%s  [%s *]" when modified, else "%s  [%s]",
// with the language's name upper-cased and the file name without folder.
std::u16string PaneCaption(std::u16string_view languageName, std::string_view fileName, bool modified);
// The caption of the window's tab: "%s [%s]" with the source file name
// without folder and the pair's short caption upper-cased.
std::u16string TabCaption(std::string_view sourceFileName, std::u16string_view pairShortCaption);
// The file name without its folder, as UTF-16.
std::u16string FileNameWithoutFolder(std::string_view fileName);

// A pane's extent in pixels: the per cent of the area, at least the minimum,
// and leaving the minimum to the other side when the area has room for both.
int PaneExtent(int area, int percent, int minimum);
// The per cent of the area that an extent takes, rounded; `previous` when
// the area is empty.
int PercentOfArea(int extent, int area, int previous);
// The minima of the splitters: the panes' 30 pixels, the sentence view's
// and the side dictionary's 50.
inline constexpr int kPanesMinimum = 30;
inline constexpr int kSentenceViewMinimum = 50;
inline constexpr int kDictionaryPaneMinimum = 50;

// The layout values to and from a temporary document (its file and pair are
// the workspace's).
void StoreLayout(const TTranslationWindowLayout& layout, TPlikTymczasowyItem& item);
void LoadLayout(const TPlikTymczasowyItem& item, TTranslationWindowLayout& layout);
// The four defaults of a new window: word tracking, sentence tracking,
// horizontal view and the side dictionary's position. Applying sets them in
// that order through the tracking rule: sentence tracking, word tracking,
// view, position.
void StoreDefaults(const TTranslationWindowLayout& layout, TTranslationWindowDefaults& defaults);
void ApplyDefaults(const TTranslationWindowDefaults& defaults, TTranslationWindowState& state);

// The name of a window's temporary copy of a pane: the template name
// ("topenpl.rtf") for the first window, with the window's serial number
// before ".rtf" for the others ("topenpl2.rtf"), so that two windows of one
// pair never write the same file.
std::string WindowTemplateFileName(std::string_view templateName, int serial);

// Whether the text was wrapped by hand (asked before translating): among the
// first 30 line breaks (CR) more than 2 were found and every line before a
// found break is shorter than 80 characters. Always false in test builds.
bool IsHardWrapped(std::u16string_view text, bool testBuild);

}  // namespace vrk
