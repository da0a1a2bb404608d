// Helpers of the inflection tests: a facade that only carries the report
// targets, and a module's paradigm as one line of text.
#pragma once

#include <string>
#include <string_view>

#include "engine/foundations/engine_text.h"
#include "engine/inflection/inflection_module_base.h"

namespace vrk::testing {

class TestOwner : public TBaseOdmiana {
 public:
  void GenerateAll(std::string_view, std::string_view, std::string_view, bool) override {}
};

// "slot=form / variant ..." for every existing slot of row 0 (of those in
// `only`, when given), in display order, separated by blanks (UTF-8).
inline std::string ParadigmText(const TBaseModulOdmiany& m, const SlotSet& only = SlotSet::Range(0, 255)) {
  std::string out;
  for (int i = 1; i <= m.SlotCount; ++i) {
    const int slot = m.SlotList[static_cast<std::size_t>(i)];
    if (!m.ExistingSlots[0].Contains(slot) || !only.Contains(slot)) continue;
    if (!out.empty()) out += ' ';
    out += m.SlotNames[static_cast<std::size_t>(i)] + "=" + EngineToUtf8(m.GetForm(slot, 0, 1));
    for (int w = 2; w <= kMaxVariants; ++w)
      if (!m.GetForm(slot, 0, w).empty()) out += " / " + EngineToUtf8(m.GetForm(slot, 0, w));
  }
  return out;
}

// The case slots of the noun module and its archaic genitive plural,
// without the derived words.
inline SlotSet NounCaseSlots() { return SlotSet::Range(1, 14).Add(18); }

}  // namespace vrk::testing
