// The dialog of a user dictionary's file and description in the program's start-up table.
#include "shared-ui/startup_objects.h"
#include "translator/model/tarvik_startup.h"
#include "user_dictionary_add_dialog.h"

VRK_TARVIK_WINDOW(TfrmSlownikiUzytkownikaDodaj) {
  return vrk::MakeStartupObject(std::make_unique<vrk::TfrmSlownikiUzytkownikaDodaj>());
}
