// The dictation window in the program's start-up table; the main window's
// speech recognition shows it, and its runs report to the main window.
#include <QPointer>

#include "shared-ui/startup_objects.h"
#include "speech_recognition_dialog.h"
#include "translator/main_window.h"
#include "translator/model/tarvik_startup.h"
#include "translator/user_dicts_widgets.h"

VRK_TARVIK_WINDOW(TfrmSpeechRecognitionDialog) {
  auto dialog = std::make_unique<vrk::TfrmSpeechRecognitionDialog>();
  // The main window's speech recognition opens it for the active window's pair.
  QPointer<vrk::TfrmSpeechRecognitionDialog> window(dialog.get());
  vrk::OnMainWindowCommand(context, "actSpeechRecognition", [window](int pair) {
    if (window) window->ShowForDirection(pair);
  });
  // Its runs report their progress to the main window, as every run does.
  if (auto* main = vrk::FindStartupObject<vrk::TfrmMain>(context, vrk::kTranslatorWindow)) {
    QPointer<vrk::TfrmMain> owner(main);
    dialog->connectReports = [owner](vrk::TTranslatorThread& run) {
      if (owner) owner->ConnectRunReports(run);
    };
  }
  return vrk::MakeStartupObject(std::move(dialog));
}
