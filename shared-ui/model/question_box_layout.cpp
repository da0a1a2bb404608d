/*
 * Turns a question's kind and its measured sizes into button roles and rectangles. The box gets
 * its wrap width from QuestionWrapWidth, measures the wrapped text and hands the sizes to
 * LayOutQuestionBox. That works downwards from the label to the client height, then places the
 * buttons up from the bottom edge. QuestionKind and ButtonsWidth must agree on how many buttons a
 * kind has, or the row is no longer centred.
 */
#include "question_box_layout.h"

#include <algorithm>

#include "engine/foundations/application_services.h"

namespace vrk {

QuestionKindInfo QuestionKind(int kind) {
  QuestionKindInfo info;
  switch (kind) {
    case kQuestionYesNo:
      info.yesVisible = info.noVisible = true;
      info.escButton = QuestionButton::No;
      info.modal = true;
      break;
    case kQuestionYesNoCancel:
      info.yesVisible = info.noVisible = info.cancelVisible = true;
      info.escButton = QuestionButton::Cancel;
      info.modal = true;
      break;
    case kQuestionNotice:
      break;
    case kQuestionNoticeButton:
      info.yesVisible = true;
      info.escButton = QuestionButton::Yes;
      info.yesCaptionAbort = true;
      info.yesCallsOnYes = true;
      break;
    default:  // kQuestionOk
      info.yesVisible = true;
      info.escButton = QuestionButton::Yes;
      info.modal = true;
      info.yesCaptionOk = true;
      break;
  }
  // Set after the switch so that it also covers unknown kinds, which show the OK box.
  info.yesFocused = kind != kQuestionNotice;
  return info;
}

int QuestionButtonResult(QuestionButton button) {
  switch (button) {
    case QuestionButton::Yes: return kModalYes;
    case QuestionButton::No: return kModalNo;
    case QuestionButton::Cancel: return kModalCancel;
  }
  return kModalNone;
}

// A width of 250 stays 250, 900 becomes 400, and a negative one becomes 0.
int QuestionWrapWidth(int unwrappedTextWidth) {
  return std::clamp(unwrappedTextWidth, 0, kQuestionLabelMaxWidth);
}

namespace {

// The width of the row of buttons of a kind.
int ButtonsWidth(int kind) {
  switch (kind) {
    case kQuestionYesNo: return 2 * kQuestionButtonWidth + kQuestionButtonGap;
    // 3 * 97 + 2 * 8 = 307, more than the label's minimum of 300, so this kind widens the label
    // and with it the box.
    case kQuestionYesNoCancel: return 3 * kQuestionButtonWidth + 2 * kQuestionButtonGap;
    case kQuestionNotice: return kQuestionNoticeWidth;
    default: return kQuestionButtonWidth;
  }
}

}  // namespace

QuestionBoxLayout LayOutQuestionBox(const QuestionBoxInput& input) {
  const QuestionKindInfo kind = QuestionKind(input.kind);
  const int buttonsWidth = ButtonsWidth(input.kind);
  QuestionBoxLayout layout;
  layout.label = {kQuestionLabelLeft, kQuestionLabelTop,
                  std::max({input.labelWidth, kQuestionLabelMinWidth, buttonsWidth}), input.labelHeight};

  // The check box and the progress bar sit one label margin below the text.
  const int belowText = 2 * kQuestionLabelTop + input.labelHeight;
  if (input.checkBox) layout.checkBox = {kQuestionLabelLeft, belowText, input.checkBoxWidth, input.checkBoxHeight};
  if (input.progressBar)
    layout.progressBar = {kQuestionLabelLeft, belowText, layout.label.width, input.progressBarHeight};

  layout.clientWidth = 2 * kQuestionLabelLeft + layout.label.width;
  // The button and the gap beneath it, 23 + 8 = 31, are reserved in kind 3 too. A text 40 high
  // with no extra control gives belowText 72 and a client height of 103; the buttons then start at
  // 72 and end 8 above the edge.
  const int buttonRow = kQuestionButtonHeight + kQuestionButtonGap;
  if (input.checkBox)
    layout.clientHeight = layout.checkBox.top + layout.checkBox.height + kQuestionLabelTop + buttonRow;
  else if (input.progressBar)
    layout.clientHeight = layout.progressBar.top + layout.progressBar.height + kQuestionLabelTop + buttonRow;
  else
    layout.clientHeight = belowText + buttonRow;

  // The buttons keep their distance from the bottom edge.
  const int buttonsTop = layout.clientHeight - buttonRow;
  // One button under a label 300 wide starts at 16 + (300 - 97) / 2 = 117.
  int left = layout.label.left + (layout.label.width - buttonsWidth) / 2;
  // Only a visible button moves the left edge on, so the calls below set the order from left to
  // right and a hidden button leaves no hole.
  const auto place = [&](bool visible, QuestionRect& rect) {
    if (!visible) return;
    rect = {left, buttonsTop, kQuestionButtonWidth, kQuestionButtonHeight};
    left += kQuestionButtonWidth + kQuestionButtonGap;
  };
  place(kind.yesVisible, layout.yes);
  place(kind.noVisible, layout.no);
  place(kind.cancelVisible, layout.cancel);
  return layout;
}

// A box larger than the target sticks out on both sides: 332 in a width of 300 starts 16 to the
// left of it.
QuestionPoint CentreQuestionBox(const QuestionRect& target, int width, int height) {
  return {target.left + (target.width - width) / 2, target.top + (target.height - height) / 2};
}

}  // namespace vrk
