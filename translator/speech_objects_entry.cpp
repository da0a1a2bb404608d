// The translator's speech-output and dictation objects, made by the start-up
// step "CreateSpeechObjects" over espeak-ng and pocketsphinx, with the voice,
// volume and rate stored under the program's key. They are kept in the
// start-up context after every window, so they are freed first at exit: the
// speech settings are saved then, when the program had fully started and
// preferences are saved automatically. Without a synthesiser or recogniser
// the objects exist and do nothing.
#include <QPointer>
#include <memory>

#include "engine/foundations/application_services.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/model/speech_objects.h"
#include "shared-ui/ui_thread_poster.h"
#include "translator/main_window.h"
#include "translator/model/tarvik_startup.h"

namespace vrk {
namespace {

// The speech error's message.
constexpr int kSpeechErrorText = 146;

// Frees the program's speech objects when the start-up context goes.
class SpeechObjectsKeeper final : public StartupObject {
 public:
  explicit SpeechObjectsKeeper(std::string registryKey) : registryKey_(std::move(registryKey)) {}
  ~SpeechObjectsKeeper() override {
    const TTransUstawienia& settings = Settings();
    DestroySpeechObjects(registryKey_, settings.Started && settings.AutozapisPreferencji);
  }

 private:
  std::string registryKey_;
};

}  // namespace
}  // namespace vrk

VRK_TARVIK_STEP(CreateSpeechObjects) {
  using namespace vrk;
  const std::string key = AppFunctions().GetProgramRegistryKey(ProgramKind());
  // Kept first, so that whatever is made below is freed with the windows.
  context.Add("Speech", std::make_unique<SpeechObjectsKeeper>(key));
  auto speech = std::make_unique<TGadanie>(MakeDesktopSpeechEngine(UiThreadPoster()));
  speech->LoadFromRegistry(key);
  speech->OnError = [](TGadanie&) {
    AskQuestion(DialogOwner::ActiveForm, GetInterfaceTextW(Settings().JezykInterfejsu, kSpeechErrorText, false),
                false, false, kAlignCentre, kQuestionOk);
  };
  // The main window's speech actions follow the object's state.
  if (auto* main = FindStartupObject<TfrmMain>(context, kTranslatorWindow)) {
    QPointer<TfrmMain> window(main);
    speech->OnStateChange = [window](TGadanie&) {
      if (window) window->UpdateSpeechActions();
    };
  }
  InstallSpeechObjects(std::move(speech), std::make_unique<TCzytanie>(MakeDesktopDictationEngine(UiThreadPoster())));
}
