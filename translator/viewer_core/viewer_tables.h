// Fixed tables of the dictionary viewer window: which actions each role of
// the window shows, the flag picture of each language, the window's first
// bounds on a screen, and the texts that name English inflected forms.
#pragma once

#include <array>
#include <string_view>
#include "shared-ui/model/window_bounds.h"

namespace vrk {

// The two roles of the viewer window: the program's main window (program
// kind 5) or the translator's inner window (kinds 1, 3 and 7).
enum class ViewerRole { StandAlone, Inner };

// One action (or menu) whose visibility depends on the role; an action is
// enabled exactly when it is visible.
struct ViewerActionRow {
  std::string_view Name;
  bool StandAlone;
  bool Inner;
};
// The role-dependent actions of the window, their separators going with them.
extern const std::array<ViewerActionRow, 15> ViewerModeActions;
// Whether the named action is shown in a role; true for an action the table
// does not name.
bool ViewerActionShown(std::string_view name, ViewerRole role);

// The flag picture of a language of the edition; -1 for a language without one.
struct FlagPictureRow {
  int Language;
  int Picture;
};
extern const std::array<FlagPictureRow, 7> FlagPictures;
int FlagPicture(int language);

// The first bounds of the window on a screen W x H: left f W, top f H,
// width e W, height e H (rounded), with f and e by role and screen width.
WindowBounds InitialViewerBounds(ViewerRole role, int screenWidth, int screenHeight);

// The interface text that names an English inflected form by its form code;
// 0 for a code without one.
struct FormTextRow {
  int FormCode;
  int Text;
};
extern const std::array<FormTextRow, 6> EnglishFormTexts;
int EnglishFormText(int formCode);

}  // namespace vrk
