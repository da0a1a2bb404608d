// The desktop engines of the speech objects: espeak-ng for speech output,
// pocketsphinx for dictation (platform/speech).
#include <filesystem>
#include <system_error>
#include <utility>

#include "engine/foundations/engine_text.h"
#include "platform/speech/dictation.h"
#include "platform/speech/speech_output.h"
#include "speech_objects.h"

namespace vrk {
namespace {

// Adapts speech::SpeechOutput to the interface TGadanie drives. The voice list is read once, in
// the constructor, with its names converted to UTF-16, so Voices returns that same list for the
// object's lifetime.
class DesktopSpeechEngine final : public SpeechEngine {
 public:
  DesktopSpeechEngine(speech::EventPoster poster, std::shared_ptr<speech::AudioOutput> output)
      : output_(std::move(poster), std::move(output)) {
    for (const speech::Voice& voice : output_.Voices())
      voices_.push_back({voice.Identifier, Utf8ToUtf16(voice.Name)});
  }

  void SetEvents(SpeechEngineEvents events) override {
    // OnEnd and OnError lose their argument here, as the interface has none for them. The wrappers
    // test the inner function because TGadanie's destructor installs empty events, and calling an
    // empty std::function throws.
    output_.SetEvents({
        .OnStart = std::move(events.OnStart),
        .OnWord = std::move(events.OnWord),
        .OnEnd = [end = std::move(events.OnEnd)](bool) {
          if (end) end();
        },
        .OnError = [error = std::move(events.OnError)](const std::string&) {
          if (error) error();
        },
    });
  }
  bool Available() const override { return output_.Available(); }
  std::vector<SpeechVoice> Voices() const override { return voices_; }
  std::string CurrentVoice() const override { return output_.CurrentVoice(); }
  void SetVoice(std::string_view identifier) override { output_.SetVoice(identifier); }
  int Volume() const override { return output_.Volume(); }
  void SetVolume(int volume) override { output_.SetVolume(volume); }
  int Rate() const override { return output_.Rate(); }
  void SetRate(int rate) override { output_.SetRate(rate); }
  std::uint64_t Speak(std::u16string_view text, std::size_t from) override {
    // The number is read right after the text is accepted, so it belongs to this utterance;
    // TGadanie compares it with the one OnStart brings. 0 stands for a refusal.
    return output_.Speak(text, from) ? output_.LastUtterance() : 0;
  }
  void Cancel() override { output_.Cancel(); }

 private:
  speech::SpeechOutput output_;
  std::vector<SpeechVoice> voices_;
};

// The recogniser's model is loaded when dictation first starts, so that a
// program that never dictates does not pay for it; until then the model's
// folder tells whether dictation is available. pocketsphinx has no settings
// pages of its own.
class DesktopDictationEngine final : public DictationEngine {
 public:
  explicit DesktopDictationEngine(speech::EventPoster poster) : poster_(std::move(poster)) {
    std::error_code error;
    // With the error_code overload a folder that is missing or cannot be read gives false instead
    // of an exception. The check is made once, so a model installed later is not noticed by this
    // object.
    available_ = std::filesystem::is_directory(speech::DefaultModelFolder(), error);
  }

  void SetEvents(DictationEngineEvents events) override {
    // Kept even while there is no recogniser, since Start hands them to the one it makes later; an
    // existing one gets the new set at once.
    events_ = std::move(events);
    if (dictation_) dictation_->SetEvents(Forwarded());
  }
  bool Available() const override { return available_; }
  bool Start() override {
    if (!available_) return false;
    // Made on the first Start and reused by later ones, also after a Start that returned false.
    if (!dictation_) {
      dictation_ = std::make_unique<speech::Dictation>(poster_);
      dictation_->SetEvents(Forwarded());
    }
    return dictation_->Start();
  }
  void Stop() override {
    if (dictation_) dictation_->Stop();
  }

 private:
  speech::DictationEvents Forwarded() const {
    // Copies the functions rather than moving them, because events_ must stay whole for a
    // recogniser made later.
    return {.OnAudioLevel = events_.OnAudioLevel,
            .OnHypothesis = events_.OnHypothesis,
            .OnInterference = events_.OnInterference,
            .OnRecognition = events_.OnRecognition};
  }

  // Stored because the recogniser that needs it does not exist yet when the constructor runs.
  speech::EventPoster poster_;
  bool available_ = false;
  DictationEngineEvents events_;
  // Null until the first Start with a model folder present; SetEvents and Stop test for that.
  std::unique_ptr<speech::Dictation> dictation_;
};

}  // namespace

std::unique_ptr<SpeechEngine> MakeDesktopSpeechEngine(std::function<void(std::function<void()>)> uiPoster,
                                                      std::shared_ptr<speech::AudioOutput> output) {
  return std::make_unique<DesktopSpeechEngine>(std::move(uiPoster), std::move(output));
}

std::unique_ptr<DictationEngine> MakeDesktopDictationEngine(std::function<void(std::function<void()>)> uiPoster) {
  return std::make_unique<DesktopDictationEngine>(std::move(uiPoster));
}

}  // namespace vrk
