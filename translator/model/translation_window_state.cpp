/*
 * Keeps a translation window's languages, tracking modes and action flags consistent, builds its
 * captions and converts between splitter extents and per cents. SetPair derives the pane languages
 * from the pair and ends in SetActivePane, which derives the active and the other language from
 * the panes. The layout goes whole to and from a temporary document, and four of its values to and
 * from the new-window defaults; range checks are made on the way in, not on the way out.
 */
#include "translation_window_state.h"

#include <algorithm>
#include <cmath>

#include "engine/foundations/code_pages.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"

namespace vrk {

// Language is left alone, because it follows the window's pair and not the document.
void TPaneRecord::Reset() {
  Map.Clear();
  FileName.clear();
  SavedToFile = false;
  TrackedSentence = -1;
  FileKind = kRichTextFileKind;
  Encoding = TextEncoding::EightBit;
  Modified = false;
  Hover = TPaneHover{};
  Hints.clear();
}

void TTranslationWindowState::SetPair(int pair) {
  Pair = pair;
  PairToLanguages(static_cast<std::uint8_t>(pair), SourceLanguage, TargetLanguage);
  Panes[kSourcePane].Language = SourceLanguage;
  Panes[kTranslationPane].Language = TargetLanguage;
  // Called with the pane unchanged, to refresh ActiveLanguage and OtherLanguage; it must come
  // after both pane languages are set.
  SetActivePane(ActivePane);
}

void TTranslationWindowState::SetActivePane(int pane) {
  // Any value but 1 counts as the source pane, so 1 - ActivePane is a valid index of the other
  // pane.
  ActivePane = pane == kTranslationPane ? kTranslationPane : kSourcePane;
  ActiveLanguage = Panes[ActivePane].Language;
  OtherLanguage = Panes[1 - ActivePane].Language;
}

// Switching a mode off does not switch the other on, so both can be off.
void TTranslationWindowState::SetWordTracking(bool on) {
  Layout.WordTracking = on;
  if (on) Layout.SentenceTracking = false;
}

void TTranslationWindowState::SetSentenceTracking(bool on) {
  Layout.SentenceTracking = on;
  if (on) Layout.WordTracking = false;
}

void TTranslationWindowState::UpdateSelectionFlags(bool sourceHasSelection, bool activeIsSource) {
  // Translating alone is tested, so the three flags stay off during a paused translation too.
  CanCopy = !Translating && sourceHasSelection;
  SourceIsActive = !Translating && activeIsSource;
  CanGoToNext = !Translating && Layout.SentenceTracking && Highlighting;
}

std::u16string FileNameWithoutFolder(std::string_view fileName) {
  // A name without a slash is taken whole, and one that ends in a slash gives an empty text.
  const std::size_t slash = fileName.find_last_of('/');
  return Utf8ToUtf16(slash == std::string_view::npos ? fileName : fileName.substr(slash + 1));
}

std::u16string PaneCaption(std::u16string_view languageName, std::string_view fileName, bool modified) {
  std::u16string caption = WideUpperCaseText(languageName);
  caption += u"  [";
  caption += FileNameWithoutFolder(fileName);
  caption += modified ? u" *]" : u"]";
  return caption;
}

std::u16string TabCaption(std::string_view sourceFileName, std::u16string_view pairShortCaption) {
  std::u16string caption = FileNameWithoutFolder(sourceFileName);
  caption += u" [";
  caption += WideUpperCaseText(pairShortCaption);
  caption += u"]";
  return caption;
}

// With an area of 400 and a minimum of 30, 5 per cent gives 20, raised to 30, and 95 per cent
// gives 380, lowered to 370.
int PaneExtent(int area, int percent, int minimum) {
  if (area <= 0) return 0;
  const int extent = static_cast<int>(std::lround(area * static_cast<double>(percent) / 100.0));
  // Too small for two minima, where std::clamp would get a lower bound above its upper one. An
  // area of 50 with a minimum of 30 at 50 per cent gives this side 30 and leaves 20.
  if (area < 2 * minimum) return std::min(area, std::max(extent, minimum));
  return std::clamp(extent, minimum, area - minimum);
}

int PercentOfArea(int extent, int area, int previous) {
  if (area <= 0) return previous;
  // Halves round away from zero: 150 of 400 is 37.5 and gives 38.
  return static_cast<int>(std::lround(extent * 100.0 / area));
}

void StoreLayout(const TTranslationWindowLayout& layout, TPlikTymczasowyItem& item) {
  item.WidokPoziomy = layout.HorizontalView;
  item.MainRatio = layout.BottomHeightPercent;
  item.OknoWidthRatio = layout.TopWidthPercent;
  item.OknoBottomRatio = layout.ReservedPercent;
  item.OknoZdaniaRatio = layout.SentenceLeftPercent;
  item.OknoZdaniaLeftWidth = layout.SentenceLeftWidth;
  item.SlownikWOknie = static_cast<std::uint8_t>(layout.DictionaryPanePosition);
  item.TransSlownikRatio = layout.DictionaryWidthPercent;
  item.SledzZdania = layout.SentenceTracking;
  item.SledzSlowa = layout.WordTracking;
}

void LoadLayout(const TPlikTymczasowyItem& item, TTranslationWindowLayout& layout) {
  // Stored values come from the registry: per cents outside 0..100 and an
  // unknown position fall back to the defaults.
  const TTranslationWindowLayout defaults;
  // A stored 130 becomes the default, while 0 and 100 pass; PaneExtent applies the minimum later.
  auto percent = [](int value, int fallback) { return value >= 0 && value <= 100 ? value : fallback; };
  layout.HorizontalView = item.WidokPoziomy;
  layout.BottomHeightPercent = percent(item.MainRatio, defaults.BottomHeightPercent);
  layout.TopWidthPercent = percent(item.OknoWidthRatio, defaults.TopWidthPercent);
  layout.ReservedPercent = item.OknoBottomRatio;
  layout.SentenceLeftPercent = percent(item.OknoZdaniaRatio, defaults.SentenceLeftPercent);
  layout.SentenceLeftWidth = item.OknoZdaniaLeftWidth;
  layout.DictionaryPanePosition = item.SlownikWOknie <= 2 ? item.SlownikWOknie : 0;
  layout.DictionaryWidthPercent = percent(item.TransSlownikRatio, defaults.DictionaryWidthPercent);
  layout.SentenceTracking = item.SledzZdania;
  layout.WordTracking = item.SledzSlowa;
}

void StoreDefaults(const TTranslationWindowLayout& layout, TTranslationWindowDefaults& defaults) {
  defaults.DefSledzSlowa = layout.WordTracking;
  defaults.DefSledzZdania = layout.SentenceTracking;
  defaults.DefWidokPoziomy = layout.HorizontalView;
  defaults.DefSlownikWOknie = static_cast<std::uint8_t>(layout.DictionaryPanePosition);
}

void ApplyDefaults(const TTranslationWindowDefaults& defaults, TTranslationWindowState& state) {
  // The order decides when both defaults are on: SetWordTracking comes second and switches
  // sentence tracking off again.
  state.SetSentenceTracking(defaults.DefSledzZdania);
  state.SetWordTracking(defaults.DefSledzSlowa);
  state.Layout.HorizontalView = defaults.DefWidokPoziomy;
  state.Layout.DictionaryPanePosition = defaults.DefSlownikWOknie <= 2 ? defaults.DefSlownikWOknie : 0;
}

bool IsHardWrapped(std::u16string_view text, bool testBuild) {
  if (testBuild) return false;
  constexpr int kSearches = 30;
  constexpr std::size_t kShortLine = 80;
  int breaks = 0;
  std::size_t lineStart = 0;
  // Text after the thirtieth break is not looked at, nor is the length of a last line without a
  // CR.
  for (int search = 0; search < kSearches; ++search) {
    const std::size_t found = text.find(u'\r', lineStart);
    if (found == std::u16string_view::npos) break;
    // One long line settles the answer, however many breaks were counted before it.
    if (found - lineStart >= kShortLine) return false;
    ++breaks;
    // In text with CR LF breaks the LF counts as the first character of the next line.
    lineStart = found + 1;
  }
  return breaks > 2;
}

std::string WindowTemplateFileName(std::string_view templateName, int serial) {
  std::string name(templateName);
  if (serial <= 1) return name;
  // Without a dot the number goes at the end: "topenpl" with serial 3 gives "topenpl3".
  const std::size_t dot = name.rfind('.');
  name.insert(dot == std::string::npos ? name.size() : dot, std::to_string(serial));
  return name;
}

}  // namespace vrk
