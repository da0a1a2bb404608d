// The configurator's own question box, its decisions without Qt: the
// buttons of each kind and where the text and the buttons go.
//
// Kinds: 0 OK only (Yes captioned "OK"), 1 Yes and No, 2 OK and Cancel (Yes
// captioned "OK", No captioned as Cancel), 3 Yes, No and Cancel; No is the
// cancel button of kinds 1 and 2. The label keeps its text's natural width
// (no wrapping) but is at least as wide as the visible buttons with 8-pixel
// gaps; the buttons are centred under it; the client area is the label plus
// its margins and a row of buttons with 8 pixels below.
#pragma once

#include "shared-ui/model/question_box_layout.h"  // QuestionRect

namespace vrk {

inline constexpr int kKonfigQuestionMargin = 16;  // the label's left and top margins
inline constexpr int kKonfigButtonWidth = 75;
inline constexpr int kKonfigButtonHeight = 25;
inline constexpr int kKonfigButtonGap = 8;

struct KonfigQuestionKind {
  bool yesOk = false;      // Yes reads "OK"
  bool noVisible = false;
  bool noIsCancel = false;  // No reads as Cancel (and answers as it)
  bool cancelVisible = false;
};
// An unknown kind shows the OK box.
KonfigQuestionKind KonfigQuestionKindOf(int kind);

struct KonfigQuestionLayout {
  QuestionRect label;
  QuestionRect yes;
  QuestionRect no;      // empty when hidden
  QuestionRect cancel;  // empty when hidden
  int clientWidth = 0;
  int clientHeight = 0;
};

// Lays out a box of the kind around a text of the measured size.
KonfigQuestionLayout LayOutKonfigQuestion(int kind, int textWidth, int textHeight);

}  // namespace vrk
