/*
 * Divides the box evenly among the supported pages and places their buttons left to right;
 * unsupported kinds keep the default, hidden place.
 */
#include "dictation_layout.h"

#include <algorithm>
#include <cmath>

namespace vrk {

namespace {
constexpr int kGap = 8;
}  // namespace

std::array<PageButtonPlace, kRecogniserPageKinds> ArrangePageButtons(
    int clientWidth, const std::array<bool, kRecogniserPageKinds>& supported) {
  const int shown = static_cast<int>(std::count(supported.begin(), supported.end(), true));
  // Client width 328 with 4 pages: 320 / 4 - 8 = 72, at lefts 8, 88, 168 and 248.
  int width = clientWidth - kGap;
  // Halves round to even, as the window's designer rounded.
  if (shown > 0) width = static_cast<int>(std::nearbyint(static_cast<double>(clientWidth - kGap) / shown)) - kGap;
  std::array<PageButtonPlace, kRecogniserPageKinds> places{};
  int left = kGap;
  for (std::size_t kind = 0; kind < places.size(); ++kind) {
    if (!supported[kind]) continue;
    places[kind] = {true, left, width};
    left += width + kGap;
  }
  return places;
}

}  // namespace vrk
