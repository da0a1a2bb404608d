/*
 * Picks the buttons for a kind of box, then computes all rectangles and the client size from the
 * measured text.
 */
#include "konfig_question_layout.h"

#include <algorithm>

namespace vrk {

KonfigQuestionKind KonfigQuestionKindOf(int kind) {
  switch (kind) {
    case 1: return {false, true, false, false};
    // The values fill yesOk, noVisible, noIsCancel and cancelVisible by position, so reordering
    // the struct's fields would change every kind.
    case 2: return {true, true, true, false};
    case 3: return {false, true, false, true};
    default: return {true, false, false, false};
  }
}

KonfigQuestionLayout LayOutKonfigQuestion(int kind, int textWidth, int textHeight) {
  const KonfigQuestionKind shown = KonfigQuestionKindOf(kind);
  const int buttons = 1 + (shown.noVisible ? 1 : 0) + (shown.cancelVisible ? 1 : 0);
  const int rowWidth = buttons * kKonfigButtonWidth + (buttons - 1) * kKonfigButtonGap;
  KonfigQuestionLayout layout;
  layout.label = {kKonfigQuestionMargin, kKonfigQuestionMargin, std::max(textWidth, rowWidth), textHeight};
  const int top = layout.label.top + layout.label.height + kKonfigQuestionMargin;
  // Never left of the label, which is at least rowWidth wide. Kind 1 with a text 300 wide has a
  // row of 158, so Yes starts at 16 + 71 = 87 and No at 170.
  int left = layout.label.left + (layout.label.width - rowWidth) / 2;
  // Each call moves left on, so the order of the calls is the order on screen.
  auto place = [&](QuestionRect& box) {
    box = {left, top, kKonfigButtonWidth, kKonfigButtonHeight};
    left += kKonfigButtonWidth + kKonfigButtonGap;
  };
  place(layout.yes);
  if (shown.noVisible) place(layout.no);
  if (shown.cancelVisible) place(layout.cancel);
  layout.clientWidth = layout.label.width + 2 * kKonfigQuestionMargin;
  layout.clientHeight = layout.label.height + 2 * kKonfigQuestionMargin + kKonfigButtonHeight + kKonfigButtonGap;
  return layout;
}

}  // namespace vrk
