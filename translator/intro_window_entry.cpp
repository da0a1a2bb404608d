// The intro window in the program's start-up table.
#include <QString>

#include "engine/foundations/language_table.h"
#include "shared-ui/intro_window.h"
#include "shared-ui/startup_objects.h"
#include "translator/model/tarvik_startup.h"

VRK_TARVIK_WINDOW(TfrmIntro) {
  return vrk::MakeStartupObject(std::make_unique<vrk::TfrmIntro>(QString::fromStdString(vrk::ProgramFolder())));
}
