// The dictation window in the program's start-up table; the main window's
// speech recognition shows it.
#include <QPointer>

#include "shared-ui/startup_objects.h"
#include "translator/user_dicts_widgets.h"
#include "speech_recognition_dialog.h"
#include "translator/model/tarvik_startup.h"

VRK_TARVIK_WINDOW(TfrmSpeechRecognitionDialog) {
  auto dialog = std::make_unique<vrk::TfrmSpeechRecognitionDialog>();
  // The main window's speech recognition opens it for the active window's pair.
  QPointer<vrk::TfrmSpeechRecognitionDialog> window(dialog.get());
  vrk::OnMainWindowCommand(context, "actSpeechRecognition", [window](int pair) {
    if (window) window->ShowForDirection(pair);
  });
  return vrk::MakeStartupObject(std::move(dialog));
}
