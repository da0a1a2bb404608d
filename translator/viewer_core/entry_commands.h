// The viewer's commands on a shown entry that need no window: which
// characters a copy or a print leaves out (the hidden runs the renderer
// recorded, entry_rendering.h) and where the selection of the copy then
// lies, and in which pair a click on an equivalent opens it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundations/editor_services.h"

namespace vrk {

// A range of pane characters, from Start up to End (not included).
struct PaneRange {
  int Start = 0;
  int End = 0;
  bool operator==(const PaneRange&) const = default;
};
// A hidden run "start:end" as a range; false for a text of another form.
bool ParseHiddenRun(std::string_view text, PaneRange& range);

// A selection of the pane: Length characters from Start.
struct PaneSelection {
  int Length = 0;
  int Start = 0;
  bool operator==(const PaneSelection&) const = default;
};

// The ranges a copy of the pane deletes, in the order it deletes them (the
// last run first; runs that are empty or not "start:end" are left out), and
// the selection moved with each deletion so that it covers the same visible
// text (a selection that begins inside a run begins at its end; one that
// lies wholly inside runs becomes empty).
std::vector<PaneRange> RangesToDelete(const std::vector<std::string>& hiddenRuns, PaneSelection& selection);

// The pair in which a click on a word of the pane opens it, by the text
// attributes at the word's first character: an equivalent (the equivalents'
// colour, a size not above the pane's default size) in bold names a
// headword of the same dictionary (the current pair), one without style a
// word of the target language (the reverse pair); 0 for any other text.
int ClickThroughPair(const TFont& attributes, int defaultSize, std::uint32_t equivalentColour, int pair);

// The items of an encyclopedia menu: "Open in Wikipedia (default)" with the
// given language, then one item per language of the edition with its name,
// captions in the interface language.
struct EncyclopediaMenuItem {
  std::u16string Caption;
  int Language = 0;
};
std::vector<EncyclopediaMenuItem> EncyclopediaMenuItems(int defaultLanguage);

}  // namespace vrk
