// The Find and Replace dialogs in the program's start-up table. They are
// made after the main window, which takes them for its translation windows.
#include "main_window.h"
#include "search_dialog.h"
#include "shared-ui/startup_objects.h"
#include "translator/model/tarvik_startup.h"

VRK_TARVIK_WINDOW(TfrmZnajdz) {
  auto dialog = std::make_unique<vrk::TfrmZnajdz>();
  if (auto* main = vrk::FindStartupObject<vrk::TfrmMain>(context, "TfrmMain")) main->AttachFindDialogs(dialog.get(), nullptr);
  return vrk::MakeStartupObject(std::move(dialog));
}

VRK_TARVIK_WINDOW(TfrmZamien) {
  auto dialog = std::make_unique<vrk::TfrmZamien>();
  if (auto* main = vrk::FindStartupObject<vrk::TfrmMain>(context, "TfrmMain")) main->AttachFindDialogs(nullptr, dialog.get());
  return vrk::MakeStartupObject(std::move(dialog));
}
