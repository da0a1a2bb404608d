/*
 * Turns recorded hidden runs and text attributes into what the viewer's commands need: the ranges
 * a copy deletes, the pair a click opens and the items of an encyclopedia menu. Runs arrive as
 * text, are parsed into ranges and taken from the last to the first, with the caller's selection
 * moved in step. The functions keep no state; menu captions and languages come from the settings
 * and the edition record.
 */
#include "entry_commands.h"

#include <algorithm>
#include <charconv>

#include "engine/foundations/code_pages.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"

namespace vrk {

namespace {

bool ParseNumber(std::string_view text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "12x" fails at the end test, though value already holds 12.
  return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

bool ParseHiddenRun(std::string_view text, PaneRange& range) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return false;
  return ParseNumber(text.substr(0, colon), range.Start) && ParseNumber(text.substr(colon + 1), range.End);
}

std::vector<PaneRange> RangesToDelete(const std::vector<std::string>& hiddenRuns, PaneSelection& selection) {
  std::vector<PaneRange> ranges;
  int& a = selection.Length;
  int& b = selection.Start;
  // Going backwards keeps the start of each earlier run valid after a deletion. With run 5:8, a
  // selection of 4 from 10 moves to 7, while one of 4 from 6 keeps its last 2 characters and
  // starts at 5.
  for (auto it = hiddenRuns.rbegin(); it != hiddenRuns.rend(); ++it) {
    PaneRange r;
    if (!ParseHiddenRun(*it, r) || r.Start >= r.End) continue;
    ranges.push_back(r);
    const int c = r.Start;
    const int d = r.End;
    if (b >= d) {
      b = b + c - d;
    } else if (a + b >= c) {
      if (b >= c)
        a = a + b - d;
      else if (a + b < d)
        a = c - b;
      else
        a = a + c - d;
      if (b >= c) b = c;
    }
    // A selection wholly inside the run keeps nothing.
    a = std::max(a, 0);
  }
  return ranges;
}

int ClickThroughPair(const TFont& attributes, int defaultSize, std::uint32_t equivalentColour, int pair) {
  if (attributes.Color != equivalentColour || attributes.Size > defaultSize) return 0;
  // The style must be bold alone; bold with another style gives 0.
  if (attributes.Style == kFontBold) return pair;
  if (attributes.Style == 0) return ReversePair(pair);
  return 0;
}

std::vector<EncyclopediaMenuItem> EncyclopediaMenuItems(int defaultLanguage) {
  constexpr int kTextEncyclopediaItem = 638;  // "Open in Wikipedia (%s)"
  constexpr int kTextDefault = 639;           // "default"
  const TTransUstawienia& settings = Settings();
  const int ui = settings.JezykInterfejsu;
  const std::u16string pattern = GetInterfaceTextW(ui, kTextEncyclopediaItem, false);
  const auto caption = [&](const std::u16string& name) {
    try {
      return WideFormat(pattern, {name}, ui, false);
    } catch (const std::exception&) {
      // A pattern that cannot be formatted still yields a caption.
      return pattern + u" " + name;
    }
  };
  std::vector<EncyclopediaMenuItem> items;
  items.push_back({caption(GetInterfaceTextW(ui, kTextDefault, false)), defaultLanguage});
  const auto languages = GetEditionLanguages();
  for (int language = 0; language < kLanguageCount; ++language)
    if (languages.test(static_cast<std::size_t>(language)))
      items.push_back({caption(settings.TextsW.LanguageNames[static_cast<std::size_t>(language)]), language});
  return items;
}

}  // namespace vrk
