// The dictation window in the program's start-up table.
#include "shared-ui/startup_objects.h"
#include "speech_recognition_dialog.h"
#include "translator/model/tarvik_startup.h"

VRK_TARVIK_WINDOW(TfrmSpeechRecognitionDialog) {
  return vrk::MakeStartupObject(std::make_unique<vrk::TfrmSpeechRecognitionDialog>());
}
