/*
 * Holds one table of tagged items and serves it raw or as one angle-list string per list.
 */
#include "engine/sentence/target_rendering_data.h"

#include <array>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/string_toolkit.h"

namespace vrk {
namespace {

constexpr TRenderListItem kListItems[] = {
#include "target_rendering_lists.inc"
};

}  // namespace

const std::string& RenderWords(RenderList list) {
  // Built once, on the first call; RenderList values index it, so kRenderListCount must exceed the
  // largest.
  static const std::array<std::string, kRenderListCount> lists =
      AngleListsOf<kRenderListCount>(std::span<const TRenderListItem>(kListItems));
  return lists[static_cast<std::size_t>(list)];
}

std::span<const TRenderListItem> RenderListItems() { return kListItems; }

}  // namespace vrk
