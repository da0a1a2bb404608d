/*
 * Checks over a table of widths and supported kinds that ArrangePageButtons shows exactly the
 * supported buttons and spreads them across the row from left to right.
 */
#include "translator/model/dictation_layout.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace vrk {
namespace {

TEST(DictationLayout, SupportedPagesShareTheRowInKindOrder) {
  struct Case {
    int width;
    std::array<bool, kRecogniserPageKinds> supported;
    std::vector<std::pair<int, int>> places;  // left and width of each shown button
  };
  // The expected places fit a step of (width - 8) / shown buttons, rounded, with each button 8
  // narrower than the step: 508 with three shown gives 500 / 3, rounded to 167, so lefts 8, 175,
  // 342 and width 159.
  const Case cases[] = {
      {508, {true, false, true, false, false, true, false}, {{8, 159}, {175, 159}, {342, 159}}},
      {508, {true, true, true, true, true, true, true}, {{8, 63}, {79, 63}, {150, 63}, {221, 63}, {292, 63}, {363, 63}, {434, 63}}},
      {200, {false, false, false, false, false, false, true}, {{8, 184}}},
      // 5 / 2 = 2.5 rounds to the even 2.
      {13, {true, true, false, false, false, false, false}, {{8, -6}, {10, -6}}},
      {508, {}, {}},
  };
  for (const Case& c : cases) {
    const auto places = ArrangePageButtons(c.width, c.supported);
    std::vector<std::pair<int, int>> shown;
    for (std::size_t kind = 0; kind < places.size(); ++kind) {
      EXPECT_EQ(places[kind].Shown, c.supported[kind]) << c.width << " kind " << kind;
      if (places[kind].Shown) shown.emplace_back(places[kind].Left, places[kind].Width);
    }
    EXPECT_EQ(shown, c.places) << c.width;
  }
}

}  // namespace
}  // namespace vrk
