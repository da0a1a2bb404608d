/*
 * Compiles the target post-step data into three constant arrays, filled from .inc files, and hands
 * it out by kind. The word items are joined on first request into one angle list per PostStepList
 * value. Pairs and rows are not copied: RunOf finds the wanted table's run and returns a view into
 * the static array.
 */
#include "engine/sentence/target_post_steps_data.h"

#include <algorithm>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/string_toolkit.h"

namespace vrk {
namespace {

constexpr TPostStepListItem kListItems[] = {
#include "target_post_steps_lists.inc"
};

constexpr TPostStepPair kPairs[] = {
#include "target_post_steps_pairs.inc"
};

constexpr TPostStepRow kRows[] = {
#include "target_post_steps_rows.inc"
};

// The items of one kind stand together; the span of those of a kind.
template <class Item, class Kind, class KindOf>
std::span<const Item> RunOf(std::span<const Item> items, Kind kind, KindOf kindOf) {
  // A kind with no items gives an empty span; items of a kind that stand apart from its first run
  // are not returned.
  const auto first = std::find_if(items.begin(), items.end(), [&](const Item& i) { return kindOf(i) == kind; });
  const auto last = std::find_if(first, items.end(), [&](const Item& i) { return kindOf(i) != kind; });
  return {first, last};
}

}  // namespace

const std::string& PostStepWords(PostStepList list) {
  // The enum value is the index, so kPostStepListCount must grow with PostStepList.
  static const std::array<std::string, kPostStepListCount> lists =
      AngleListsOf<kPostStepListCount>(std::span<const TPostStepListItem>(kListItems));
  return lists[static_cast<std::size_t>(list)];
}

std::span<const TPostStepPair> PostStepReplacements(PostStepPairs table) {
  return RunOf(std::span<const TPostStepPair>(kPairs), table, [](const TPostStepPair& p) { return p.Table; });
}

std::span<const TPostStepRow> PostStepRows(PostStepTable table) {
  return RunOf(std::span<const TPostStepRow>(kRows), table, [](const TPostStepRow& r) { return r.Table; });
}

std::span<const TPostStepListItem> PostStepListItems() { return kListItems; }
std::span<const TPostStepPair> PostStepPairItems() { return kPairs; }
std::span<const TPostStepRow> PostStepRowItems() { return kRows; }

}  // namespace vrk
