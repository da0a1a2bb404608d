// The question box in the program's start-up table; it answers the engine's
// questions from then on.
#include "engine/foundations/application_services.h"
#include "shared-ui/question_box.h"
#include "shared-ui/startup_objects.h"
#include "translator/model/tarvik_startup.h"

VRK_TARVIK_WINDOW(TfrmPytanie) {
  auto box = std::make_unique<vrk::TfrmPytanie>();
  box->MainForm = [&context] { return vrk::StartupMainWindow(context); };
  vrk::InstallQuestionDialog(std::make_shared<vrk::QuestionBoxService>(box.get()));
  return vrk::MakeStartupObject(std::move(box));
}
