#include "configurator/model/konfig_question_layout.h"

#include <gtest/gtest.h>

namespace vrk {
namespace {

TEST(KonfigQuestionLayout, TheLabelIsAtLeastAsWideAsTheButtonsWhichAreCentredUnderIt) {
  struct Case {
    int kind;
    int textWidth;
    QuestionRect label, yes, no, cancel;
    int clientWidth;
  };
  const Case cases[] = {
      // A long text: the buttons centred under it.
      {0, 300, {16, 16, 300, 40}, {128, 72, 75, 25}, {}, {}, 332},
      {1, 300, {16, 16, 300, 40}, {87, 72, 75, 25}, {170, 72, 75, 25}, {}, 332},
      // Short texts: the label widens to the buttons (Yes + No + 8, three + 16).
      {2, 20, {16, 16, 158, 40}, {16, 72, 75, 25}, {99, 72, 75, 25}, {}, 190},
      {3, 20, {16, 16, 241, 40}, {16, 72, 75, 25}, {99, 72, 75, 25}, {182, 72, 75, 25}, 273},
      {9, 10, {16, 16, 75, 40}, {16, 72, 75, 25}, {}, {}, 107},  // unknown: OK only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " width " + std::to_string(c.textWidth));
    const KonfigQuestionLayout layout = LayOutKonfigQuestion(c.kind, c.textWidth, 40);
    EXPECT_EQ(layout.label, c.label);
    EXPECT_EQ(layout.yes, c.yes);
    EXPECT_EQ(layout.no, c.no);
    EXPECT_EQ(layout.cancel, c.cancel);
    EXPECT_EQ(layout.clientWidth, c.clientWidth);
    EXPECT_EQ(layout.clientHeight, 40 + 32 + 25 + 8);
  }
}

}  // namespace
}  // namespace vrk
