#include "engine/sentence/target_rendering_data.h"

#include <array>

#include "engine/foundations/engine_text.h"

namespace vrk {
namespace {

constexpr TRenderListItem kListItems[] = {
#include "target_rendering_lists.inc"
};

}  // namespace

const std::string& RenderWords(RenderList list) {
  static const std::array<std::string, kRenderListCount> lists = [] {
    std::array<std::string, kRenderListCount> made{};
    for (const TRenderListItem& item : kListItems) {
      std::string& text = made[static_cast<std::size_t>(item.List)];
      text += '<';
      text += item.Item;
      text += '>';
    }
    return made;
  }();
  return lists[static_cast<std::size_t>(list)];
}

std::span<const TRenderListItem> RenderListItems() { return kListItems; }

}  // namespace vrk
