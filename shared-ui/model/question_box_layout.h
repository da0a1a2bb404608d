// The question box's decisions, without Qt: which buttons each kind shows and
// what they answer, what Esc presses, and where the text, the buttons, the
// check box and the progress bar go in a box sized around its text.
//
// Kinds (application_services.h): 0 OK, 1 Yes/No, 2 Yes/No/Cancel (modal,
// the pressed button's result is returned); 3 a progress notice without
// buttons and 4 a notice with one Abort button (not modal, on top). The box
// measures its text itself and hands the sizes in; everything here is plain
// arithmetic in pixels.
#pragma once

#include <optional>

namespace vrk {

// The fixed geometry of the box.
inline constexpr int kQuestionLabelLeft = 16;
inline constexpr int kQuestionLabelTop = 16;
inline constexpr int kQuestionLabelMaxWidth = 400;  // the text wraps at this width
inline constexpr int kQuestionLabelMinWidth = 300;
inline constexpr int kQuestionButtonWidth = 97;
inline constexpr int kQuestionButtonHeight = 23;
inline constexpr int kQuestionButtonGap = 8;     // between buttons, and below them
inline constexpr int kQuestionNoticeWidth = 300;  // the buttons' width in kind 3

// The buttons of the box.
enum class QuestionButton { Yes, No, Cancel };

// What one kind shows and does.
struct QuestionKindInfo {
  bool yesVisible = false;  // a visible button is enabled, a hidden one disabled
  bool noVisible = false;
  bool cancelVisible = false;
  // The button that Esc presses; none in kind 3.
  std::optional<QuestionButton> escButton;
  bool modal = false;           // kinds 0..2; 3 and 4 stay on top without modality
  bool yesCaptionOk = false;    // kind 0: Yes reads "OK"
  bool yesCaptionAbort = false;  // kind 4: Yes reads text 32 ("&Abort")
  bool yesCallsOnYes = false;   // kind 4: Yes calls the on-Yes callback
  bool yesFocused = false;      // every kind but 3
};

// The table of kinds; an unknown kind shows the OK box.
QuestionKindInfo QuestionKind(int kind);

// The modal result of a button: Yes 6, No 7, Cancel 2.
int QuestionButtonResult(QuestionButton button);

// The result of a modal box closed by the window manager (a cancelled form).
inline constexpr int kQuestionClosedResult = 2;

// The label's width while it sizes itself to the unwrapped text, which is
// also the width at which the text is then wrapped: the text's own width,
// at most 400.
int QuestionWrapWidth(int unwrappedTextWidth);

// The sizes the box measured.
struct QuestionBoxInput {
  int kind = 0;
  int labelWidth = 0;   // QuestionWrapWidth of the text
  int labelHeight = 0;  // the text wrapped at that width
  bool checkBox = false;
  int checkBoxWidth = 0;
  int checkBoxHeight = 0;
  bool progressBar = false;
  int progressBarHeight = 0;
};

struct QuestionRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool operator==(const QuestionRect&) const = default;
};

// Where everything goes (a hidden control's rectangle is left empty).
struct QuestionBoxLayout {
  QuestionRect label;
  QuestionRect yes;
  QuestionRect no;
  QuestionRect cancel;
  QuestionRect checkBox;
  QuestionRect progressBar;
  int clientWidth = 0;
  int clientHeight = 0;
};

// Lays the box out: the label at least 300 wide and at least as wide as the
// buttons, the buttons centred under it and anchored to the bottom, the
// check box or the progress bar between them, the client area around it all.
QuestionBoxLayout LayOutQuestionBox(const QuestionBoxInput& input);

// The top-left corner of a box of the given size centred in the target
// rectangle (the owner window's bounds, or the screen).
struct QuestionPoint {
  int x = 0;
  int y = 0;
  bool operator==(const QuestionPoint&) const = default;
};
QuestionPoint CentreQuestionBox(const QuestionRect& target, int width, int height);

}  // namespace vrk
