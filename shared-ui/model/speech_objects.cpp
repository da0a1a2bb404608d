/*
 * Drives speech output and dictation through engine interfaces and holds the program's one pair of
 * such objects. Speak hands a text to the synthesiser and remembers the utterance's number; the
 * engine's events come back through Started, Word and Ended, which act while that number is the
 * current one, and Finish restores the control's selection and the idle state. Dictation mostly
 * forwards events, adjusting levels and codes on the way. The pair is installed at start-up and
 * freed by DestroySpeechObjects, which can save the voice, volume and rate first.
 */
#include "speech_objects.h"

#include <algorithm>
#include <utility>

#include "engine/foundations/code_pages.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/registry_access.h"

namespace vrk {
namespace {

// The speech values under the program's key (engine text).
constexpr std::string_view kVoiceValue = "Głos"_w;
constexpr std::string_view kVolumeValue = "Głośność"_w;
constexpr std::string_view kRateValue = "Szybkość"_w;

// The values shown without a synthesiser.
constexpr int kVolumeWithoutSpeech = 0;
constexpr int kRateWithoutSpeech = -5;

// Registry strings are 8-bit text of the Polish code page.
constexpr int kRegistryLanguage = 0;

}  // namespace

// ---------------------------------------------------------------------------
// TGadanie

TGadanie::TGadanie(std::unique_ptr<SpeechEngine> engine) : engine_(std::move(engine)) {
  // An unavailable engine is still owned, but available_ stays false, and the public operations
  // test that flag before they use the engine.
  if (!engine_ || !engine_->Available()) return;
  engine_->SetEvents({
      .OnStart = [this](std::uint64_t utterance) { Started(utterance); },
      .OnWord = [this](std::size_t position, std::size_t length) { Word(position, length); },
      .OnEnd = [this] { Ended(); },
      .OnError =
          [this] {
            if (Current() && OnError) OnError(*this);
          },
  });
  available_ = true;
}

TGadanie::~TGadanie() {
  // The installed handlers capture this, so they are removed before the object goes.
  if (engine_) engine_->SetEvents({});
}

void TGadanie::SetState(bool speaking, bool paused) {
  // Repeated states are not reported: Started sets the same state that Speak has already set, and
  // OnStateChange fires once.
  if (speaking == speaking_ && paused == paused_) return;
  speaking_ = speaking;
  paused_ = paused;
  if (OnStateChange) OnStateChange(*this);
}

bool TGadanie::Speak(std::u16string text, SpeechControl* control) {
  if (!available_) return false;
  // Must come before the selection is read below: stopping puts back the selection saved for the
  // previous text, which may be in the same control.
  Stop();
  if (text.empty()) return true;
  const std::uint64_t utterance = engine_->Speak(text, 0);
  if (utterance == 0) {
    if (OnError) OnError(*this);
    return false;
  }
  control_ = control;
  if (control_) {
    // The start is also the base for word positions, so the text must begin at SelStart in the
    // control. With a start of 40, a word at 6 of length 5 is selected at 46.
    savedSelStart_ = control_->SelStart();
    savedSelLength_ = control_->SelLength();
  }
  text_ = std::move(text);
  lastWord_ = 0;
  resumed_ = false;
  current_ = utterance;
  // Last, so that a handler of OnStateChange finds the new utterance's fields complete.
  SetState(true, false);
  return true;
}

bool TGadanie::Pause() {
  if (!available_ || !speaking_ || paused_) return false;
  // The synthesiser cannot hold its place: the utterance ends here and
  // Resume begins a new one at the last word reported.
  current_ = 0;
  // With current_ already 0, the end this brings fails the Current test and does not reach Finish,
  // so the text, the control and lastWord_ survive for Resume.
  engine_->Cancel();
  SetState(true, true);
  return true;
}

bool TGadanie::Resume() {
  if (!available_ || !speaking_ || !paused_) return false;
  // The whole text is passed with an offset, not a cut text, so Word needs no correction. If no
  // word was reported before the pause, lastWord_ is 0 and the text starts over.
  const std::uint64_t utterance = engine_->Speak(text_, lastWord_);
  if (utterance == 0) {
    // A refused resume gives up the text: the selection is restored and the state is idle before
    // OnError runs.
    Finish();
    if (OnError) OnError(*this);
    return false;
  }
  current_ = utterance;
  resumed_ = true;
  SetState(true, false);
  return true;
}

bool TGadanie::Stop() {
  // A paused text still counts as speaking, so it can be stopped as well.
  if (!available_ || !speaking_) return false;
  engine_->Cancel();
  // A cancelled utterance that never began sends no end: the state returns
  // to idle here, and the late end of one that did is ignored.
  Finish();
  return true;
}

void TGadanie::ForgetControl(const SpeechControl* control) {
  // Finish then has no control to restore, while the speech itself goes on.
  if (control && control == control_) control_ = nullptr;
}

void TGadanie::Started(std::uint64_t utterance) {
  // Recorded even for an outdated utterance, because words and ends carry no number. If 5 replaces
  // 4, started_ stays 4 until 5 begins, and late events of 4 are dropped as 4 differs from 5.
  started_ = utterance;
  if (!Current()) return;
  // The caret stays at the start of the spoken text.
  if (control_ && !resumed_) control_->SetSelection(savedSelStart_, 0);
  SetState(true, false);
}

void TGadanie::Word(std::size_t position, std::size_t length) {
  if (!Current() || position > text_.size()) return;
  lastWord_ = position;
  if (control_)
    control_->SetSelection(savedSelStart_ + static_cast<int>(position), static_cast<int>(length));
}

void TGadanie::Ended() {
  if (Current()) Finish();
}

void TGadanie::Finish() {
  current_ = 0;
  if (control_) control_->SetSelection(savedSelStart_, savedSelLength_);
  control_ = nullptr;
  // Swapping with an empty string releases the buffer, which clear() need not do.
  std::u16string().swap(text_);
  lastWord_ = 0;
  SetState(false, false);
}

// The engine's 0..100 becomes 0..10 by truncation: 75 reads as 7, and setting 7 gives the engine
// 70.
int TGadanie::GetVolume() const { return available_ ? engine_->Volume() / 10 : kVolumeWithoutSpeech; }

void TGadanie::SetVolume(int volume) {
  if (available_) engine_->SetVolume(volume * 10);
}

// Integer division truncates towards zero: -3 reads back as -1.
int TGadanie::GetRate() const { return available_ ? engine_->Rate() / 2 : kRateWithoutSpeech; }

void TGadanie::SetRate(int rate) {
  if (available_) engine_->SetRate(rate * 2);
}

int TGadanie::GetVoiceCount() const { return available_ ? static_cast<int>(engine_->Voices().size()) : 0; }

std::u16string TGadanie::GetVoiceName(int index) const {
  if (!available_ || index < 0) return {};
  // One copy serves both the range check and the access.
  const std::vector<SpeechVoice> voices = engine_->Voices();
  return index < static_cast<int>(voices.size()) ? voices[static_cast<std::size_t>(index)].Description
                                                 : std::u16string();
}

int TGadanie::GetVoiceIndex() const {
  if (!available_) return -1;
  const std::vector<SpeechVoice> voices = engine_->Voices();
  const std::string current = engine_->CurrentVoice();
  const auto found =
      std::find_if(voices.begin(), voices.end(), [&](const SpeechVoice& v) { return v.Identifier == current; });
  // -1 also when the engine's current voice is not in its list.
  return found == voices.end() ? -1 : static_cast<int>(found - voices.begin());
}

void TGadanie::SetVoiceIndex(int index) {
  if (!available_ || index < 0 || index >= GetVoiceCount() || index == GetVoiceIndex()) return;
  engine_->SetVoice(engine_->Voices()[static_cast<std::size_t>(index)].Identifier);
}

std::u16string TGadanie::GetVoiceDescription() const {
  const int index = GetVoiceIndex();
  return index < 0 ? std::u16string() : GetVoiceName(index);
}

void TGadanie::SelectVoiceByName(std::u16string_view description) {
  if (!available_) return;
  // The first voice with the description wins; when none has it, the voice stays as it was.
  for (const SpeechVoice& voice : engine_->Voices())
    if (voice.Description == description) {
      engine_->SetVoice(voice.Identifier);
      return;
    }
}

void TGadanie::LoadFromRegistry(std::string_view keyPath) {
  try {
    Registry registry(true);
    registry.SetRootKey(RegistryRoot::CurrentUser);
    if (!registry.OpenKeyReadOnly(keyPath)) return;
    // Values are tested one by one, so a missing one leaves its setting alone. Settings applied
    // before an exception stay applied.
    if (registry.ValueExists(kVoiceValue))
      SelectVoiceByName(AnsiToWideText(registry.ReadString(kVoiceValue), kRegistryLanguage, true));
    if (registry.ValueExists(kVolumeValue)) SetVolume(registry.ReadInteger(kVolumeValue));
    if (registry.ValueExists(kRateValue)) SetRate(registry.ReadInteger(kRateValue));
  } catch (...) {
  }
}

void TGadanie::SaveToRegistry(std::string_view keyPath) {
  // Without speech the values are the fixed ones, not the user's: the
  // stored ones are kept for a run that has speech again.
  if (!available_) return;
  try {
    Registry registry;
    registry.SetRootKey(RegistryRoot::CurrentUser);
    if (!registry.OpenKey(keyPath, true)) return;
    registry.WriteString(kVoiceValue, WideToAnsiText(GetVoiceDescription(), kRegistryLanguage));
    // Volume and rate are stored in this object's scale, not the engine's, to match the setters
    // used on loading.
    registry.WriteInteger(kVolumeValue, GetVolume());
    registry.WriteInteger(kRateValue, GetRate());
  } catch (...) {
  }
}

// ---------------------------------------------------------------------------
// TCzytanie

int InterferenceKind(int code) { return code >= 1 && code <= 6 ? code : 0; }

TCzytanie::TCzytanie(std::unique_ptr<DictationEngine> engine) {
  // Unlike TGadanie, an unavailable engine is dropped here, so a non-null engine_ means that
  // dictation is available.
  if (!engine || !engine->Available()) return;
  engine_ = std::move(engine);
  engine_->SetEvents({
      .OnAudioLevel =
          [this](int level) {
            if (OnAudioLevel) OnAudioLevel(*this, std::clamp(level, 0, 100));
          },
      .OnHypothesis =
          [this](const std::u16string& text) {
            if (OnHypothesis) OnHypothesis(*this, text);
          },
      .OnInterference =
          [this](int code) {
            if (OnInterference) OnInterference(*this, InterferenceKind(code));
          },
      .OnRecognition =
          [this](const std::u16string& text, bool falseRecognition) {
            if (OnRecognition) OnRecognition(*this, text, falseRecognition);
          },
  });
}

TCzytanie::~TCzytanie() {
  if (!engine_) return;
  // Events go first, so that nothing reported while stopping calls into the object being
  // destroyed.
  engine_->SetEvents({});
  engine_->Stop();
}

bool TCzytanie::Start() { return engine_ && engine_->Start(); }

void TCzytanie::Stop() {
  if (engine_) engine_->Stop();
}

std::string_view TCzytanie::UITypeName(int kind) {
  // The kind is the index, so the order matters: 3 gives "UserTraining".
  static constexpr std::array<std::string_view, kRecogniserPageKinds> kNames = {
      "EngineProperties", "RecoProfileProperties", "AddRemoveWord", "UserTraining",
      "MicTraining",      "AudioProperties",       "AudioVolume"};
  return kind >= 0 && kind < kRecogniserPageKinds ? kNames[static_cast<std::size_t>(kind)] : std::string_view();
}

bool TCzytanie::IsUISupported(int kind) const {
  const std::string_view name = UITypeName(kind);
  return engine_ && !name.empty() && engine_->HasSettingsPage(name);
}

bool TCzytanie::DisplayUI(int kind, std::u16string_view title) {
  const std::string_view name = UITypeName(kind);
  if (!engine_ || name.empty()) return false;
  // A page the recogniser does not have counts as success: nothing is shown and the result is
  // true.
  if (!engine_->HasSettingsPage(name)) return true;
  try {
    return engine_->ShowSettingsPage(name, title);
  } catch (...) {
    return false;
  }
}

// ---------------------------------------------------------------------------
// The program's objects

namespace {

struct SpeechObjects {
  std::unique_ptr<TGadanie> speech;
  std::unique_ptr<TCzytanie> dictation;
};

SpeechObjects& Objects() {
  // Built on the first call, so it does not depend on the initialisation order of other source
  // files.
  static SpeechObjects objects;
  return objects;
}

}  // namespace

TGadanie* Speech() { return Objects().speech.get(); }
TCzytanie* Dictation() { return Objects().dictation.get(); }

void InstallSpeechObjects(std::unique_ptr<TGadanie> speech, std::unique_ptr<TCzytanie> dictation) {
  Objects().speech = std::move(speech);
  Objects().dictation = std::move(dictation);
}

void DestroySpeechObjects(std::string_view registryKey, bool save) {
  SpeechObjects& objects = Objects();
  try {
    if (objects.speech) {
      objects.speech->OnStateChange = nullptr;
      if (save) objects.speech->SaveToRegistry(registryKey);
    }
  } catch (...) {
  }
  // Outside the try block, so both are freed even when saving fails. Afterwards Speech() and
  // Dictation() return null, and a second call finds nothing to do.
  objects.speech.reset();
  objects.dictation.reset();
}

}  // namespace vrk
