// Helpers of the inflection tests: a facade that only carries the report
// targets, a module's paradigm as one line of text, noun paradigm tables
// and the item count of a word list.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

#include "engine/foundations/engine_text.h"
#include "engine/inflection/inflection_module_base.h"
#include "engine/inflection/polish_noun_module.h"

namespace vrk::testing {

class TestOwner : public TBaseOdmiana {
 public:
  void GenerateAll(std::string_view, std::string_view, std::string_view, bool) override {}
};

// "slot=form / variant ..." for every existing slot of row 0 (of those in
// `only`, when given), in display order, separated by blanks or by
// `separator` (UTF-8).
inline std::string ParadigmText(const TBaseModulOdmiany& m, const SlotSet& only = SlotSet::Range(0, 255),
                                std::string_view separator = " ") {
  std::string out;
  for (int i = 1; i <= m.SlotCount; ++i) {
    const int slot = m.SlotList[static_cast<std::size_t>(i)];
    if (!m.ExistingSlots[0].Contains(slot) || !only.Contains(slot)) continue;
    if (!out.empty()) out += separator;
    out += EngineToUtf8(m.SlotNames[static_cast<std::size_t>(i)]) + "=" + EngineToUtf8(m.GetForm(slot, 0, 1));
    for (int w = 2; w <= kMaxVariants; ++w)
      if (!m.GetForm(slot, 0, w).empty()) out += " / " + EngineToUtf8(m.GetForm(slot, 0, w));
  }
  return out;
}

// The case slots of the noun module and its archaic genitive plural,
// without the derived words.
inline SlotSet NounCaseSlots() { return SlotSet::Range(1, 14).Add(18); }

// A noun (UTF-8) with its form code and its case forms as ParadigmText
// writes them over NounCaseSlots.
struct NounParadigmCase {
  const char* lemma;
  const char* code;
  const char* forms;
};

// Declines every noun of the table and compares its case forms.
inline void ExpectNounParadigms(std::span<const NounParadigmCase> cases) {
  TestOwner owner;
  TOdmianaPolskiRzeczownik nouns(&owner, 0, 0, true);
  for (const NounParadigmCase& c : cases) {
    SCOPED_TRACE(std::string(c.lemma) + " *" + c.code);
    const std::string lemma = Utf8ToEngine(c.lemma);
    ASSERT_TRUE(nouns.Prepare(lemma, c.code, lemma, "", ""));
    EXPECT_EQ(ParadigmText(nouns, NounCaseSlots()), c.forms);
  }
}

// The number of items of an angle list ("<a><b>") or a comma list ("a,b").
inline int ItemCount(std::string_view list) {
  if (list.starts_with('<')) return static_cast<int>(std::count(list.begin(), list.end(), '<'));
  return static_cast<int>(std::count(list.begin(), list.end(), ',')) + 1;
}

}  // namespace vrk::testing
