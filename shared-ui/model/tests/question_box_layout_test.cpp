/*
 * Checks the question box's decisions and geometry as plain numbers, without a window. A kind
 * number first yields the visible buttons, the Esc button, modality and focus. The layout combines
 * that kind with measured text and control sizes to place the label, the extra controls and the
 * button row, and to give the client size. A last step centres the finished size in an owner or
 * screen rectangle.
 */
#include "shared-ui/model/question_box_layout.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/foundations/application_services.h"

namespace vrk {
namespace {

TEST(QuestionBoxKinds, ButtonsEscAndModalityByKind) {
  struct Case {
    int kind;
    bool yes, no, cancel;
    std::optional<QuestionButton> esc;
    int escResult;  // what a modal box returns on Esc; 0 for the notices
    bool modal;
    bool focused;
  };
  // The modal results 6, 7 and 2 are the Windows values IDYES, IDNO and IDCANCEL. The box with a
  // single OK button returns 6 too, since that button is the Yes button with another caption.
  const Case cases[] = {
      {kQuestionOk, true, false, false, QuestionButton::Yes, 6, true, true},
      {kQuestionYesNo, true, true, false, QuestionButton::No, 7, true, true},
      {kQuestionYesNoCancel, true, true, true, QuestionButton::Cancel, 2, true, true},
      {kQuestionNotice, false, false, false, std::nullopt, 0, false, false},
      {kQuestionNoticeButton, true, false, false, QuestionButton::Yes, 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    const QuestionKindInfo info = QuestionKind(c.kind);
    EXPECT_EQ(info.yesVisible, c.yes);
    EXPECT_EQ(info.noVisible, c.no);
    EXPECT_EQ(info.cancelVisible, c.cancel);
    EXPECT_EQ(info.escButton, c.esc);
    EXPECT_EQ(info.modal, c.modal);
    EXPECT_EQ(info.yesFocused, c.focused);
    // escButton may be empty, as it is for kQuestionNotice, so it is dereferenced only for the
    // modal kinds, whose rows all have one.
    if (c.modal) {
      EXPECT_EQ(QuestionButtonResult(*info.escButton), c.escResult);
    }
  }
  EXPECT_TRUE(QuestionKind(kQuestionOk).yesCaptionOk);
  EXPECT_TRUE(QuestionKind(kQuestionNoticeButton).yesCaptionAbort);
  EXPECT_TRUE(QuestionKind(kQuestionNoticeButton).yesCallsOnYes);
  EXPECT_FALSE(QuestionKind(kQuestionYesNo).yesCallsOnYes);
}

TEST(QuestionBoxLayout, LabelWidthButtonsAndClientSize) {
  struct Case {
    const char* what;
    QuestionBoxInput input;
    int labelWidth;
    int clientHeight;
    int yesLeft;
  };
  // A 13-pixel line of text; check box 20 high, progress bar 17 high.
  const Case cases[] = {
      // A short text still gives a 300-pixel label; one button centred under it.
      {"one word, OK", {kQuestionOk, 40, 13}, 300, 16 + 13 + 16 + 23 + 8, 16 + (300 - 97) / 2},
      {"empty, Yes/No", {kQuestionYesNo, 0, 13}, 300, 76, 16 + (300 - 202) / 2},
      // Three buttons are wider than 300: the label takes their width.
      {"Yes/No/Cancel", {kQuestionYesNoCancel, 120, 13}, 307, 76, 16},
      {"wrapped at 400", {kQuestionOk, 400, 52}, 400, 16 + 52 + 16 + 31, 16 + (400 - 97) / 2},
      {"check box", {kQuestionYesNo, 350, 13, true, 220, 20}, 350, 45 + 20 + 16 + 31, 16 + (350 - 202) / 2},
      {"progress bar", {kQuestionNotice, 200, 13, false, 0, 0, true, 17}, 300, 45 + 17 + 16 + 31, 0},
      // The check box wins over the progress bar for the height.
      {"both", {kQuestionNoticeButton, 310, 26, true, 220, 20, true, 17}, 310, 58 + 20 + 16 + 31, 16 + (310 - 97) / 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QuestionBoxLayout layout = LayOutQuestionBox(c.input);
    EXPECT_EQ(layout.label, (QuestionRect{16, 16, c.labelWidth, c.input.labelHeight}));
    EXPECT_EQ(layout.clientWidth, 32 + c.labelWidth);
    EXPECT_EQ(layout.clientHeight, c.clientHeight);
    EXPECT_EQ(layout.yes.left, c.yesLeft);
    const QuestionKindInfo kind = QuestionKind(c.input.kind);
    if (kind.yesVisible) {
      EXPECT_EQ(layout.yes.top, c.clientHeight - 31);
      EXPECT_EQ(layout.yes.width, 97);
      EXPECT_EQ(layout.yes.height, 23);
    }
    if (kind.noVisible) {
      EXPECT_EQ(layout.no.left, c.yesLeft + 105);
    }
    if (kind.cancelVisible) {
      EXPECT_EQ(layout.cancel.left, c.yesLeft + 210);
    }
    // A hidden button keeps an empty rectangle, so its position must not be used.
    if (!kind.noVisible) {
      EXPECT_EQ(layout.no, QuestionRect{});
    }
    if (c.input.checkBox) {
      EXPECT_EQ(layout.checkBox, (QuestionRect{16, 32 + c.input.labelHeight, 220, 20}));
    }
    // The progress bar starts at the same top as the check box, but it is as wide as the label,
    // while the check box keeps its own width.
    if (c.input.progressBar) {
      EXPECT_EQ(layout.progressBar, (QuestionRect{16, 32 + c.input.labelHeight, c.labelWidth, 17}));
    }
  }
}

TEST(QuestionBoxLayout, WrapWidthIsTheTextsOwnUpTo400) {
  EXPECT_EQ(QuestionWrapWidth(0), 0);
  EXPECT_EQ(QuestionWrapWidth(250), 250);
  EXPECT_EQ(QuestionWrapWidth(400), 400);
  EXPECT_EQ(QuestionWrapWidth(2000), 400);
}

TEST(QuestionBoxLayout, CentredInTheOwnerOrTheScreen) {
  // The offset is half the spare space, rounded towards zero: (768 - 99) / 2 gives 334. In the
  // small owner below, (50 - 99) / 2 gives -24, so the top is 100 - 24 = 76.
  EXPECT_EQ(CentreQuestionBox({0, 0, 1024, 768}, 332, 99), (QuestionPoint{346, 334}));
  EXPECT_EQ(CentreQuestionBox({100, 50, 600, 400}, 332, 99), (QuestionPoint{234, 200}));
  // An owner smaller than the box: the box sticks out on both sides.
  EXPECT_EQ(CentreQuestionBox({100, 100, 200, 50}, 332, 99), (QuestionPoint{34, 76}));
}

}  // namespace
}  // namespace vrk
