// The translator's speech-output object TGadanie and dictation object
// TCzytanie, over the desktop speech layer (platform/speech: espeak-ng and
// pocketsphinx) or any other engine behind the two small interfaces below.
//
// TGadanie reads a text aloud and selects each spoken word in the control
// that holds it. TCzytanie runs dictation and reports what was heard. On a
// machine without a synthesiser, a voice, a sound device or a recogniser the
// objects are "not available": every operation is a harmless no-op with a
// fixed result and nothing is reported.
//
// The engines' events reach these objects queued on the UI thread (the
// platform objects post them); both objects are used on the UI thread only.
// The synthesiser cannot pause: Pause ends the utterance and Resume speaks
// the text again from the last word reported, so positions keep referring to
// the text that Speak was given.
//
// The program makes one of each at start-up (Speech(), Dictation(); null
// until then and in every other program). No Qt here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vrk {

namespace speech {
class AudioOutput;
}

// ---------------------------------------------------------------------------
// Speech output

// A voice of the synthesiser: its identifier and its description (the name
// shown and stored).
struct SpeechVoice {
  std::string Identifier;
  std::u16string Description;
};

// What the synthesiser reports, on the UI thread.
struct SpeechEngineEvents {
  // An utterance begins (its number, as Speak returned it).
  std::function<void(std::uint64_t utterance)> OnStart;
  // A word of the utterance begun last: UTF-16 position and length in the text given to Speak.
  std::function<void(std::size_t position, std::size_t length)> OnWord;
  // The utterance begun last has ended (cancelled or not).
  std::function<void()> OnEnd;
  std::function<void()> OnError;
};

// The synthesiser TGadanie drives.
class SpeechEngine {
 public:
  virtual ~SpeechEngine() = default;
  virtual void SetEvents(SpeechEngineEvents events) = 0;
  virtual bool Available() const = 0;
  virtual std::vector<SpeechVoice> Voices() const = 0;
  virtual std::string CurrentVoice() const = 0;
  virtual void SetVoice(std::string_view identifier) = 0;
  virtual int Volume() const = 0;  // 0..100
  virtual void SetVolume(int volume) = 0;
  virtual int Rate() const = 0;  // -10..10
  virtual void SetRate(int rate) = 0;
  // Queues the text from a UTF-16 position on; the utterance's number (from
  // 1 on), 0 when refused. A new utterance ends the one being spoken.
  virtual std::uint64_t Speak(std::u16string_view text, std::size_t from) = 0;
  // Ends the utterance being spoken and drops a queued one.
  virtual void Cancel() = 0;
};

// espeak-ng into the sound device (or another output), its events queued
// on the UI thread by the poster.
std::unique_ptr<SpeechEngine> MakeDesktopSpeechEngine(std::function<void(std::function<void()>)> uiPoster,
                                                      std::shared_ptr<speech::AudioOutput> output = nullptr);

// The control whose text is spoken: its selection, in its own UTF-16 positions.
class SpeechControl {
 public:
  virtual ~SpeechControl() = default;
  virtual int SelStart() const = 0;
  virtual int SelLength() const = 0;
  virtual void SetSelection(int start, int length) = 0;
};

// Speech output with word selection in the control.
class TGadanie {
 public:
  explicit TGadanie(std::unique_ptr<SpeechEngine> engine);
  ~TGadanie();
  TGadanie(const TGadanie&) = delete;
  TGadanie& operator=(const TGadanie&) = delete;

  bool Available() const { return available_; }
  bool Speaking() const { return speaking_; }
  bool Paused() const { return paused_; }

  // Fired whenever Speaking or Paused changes value.
  std::function<void(TGadanie&)> OnStateChange;
  // Fired when a text could not be spoken.
  std::function<void(TGadanie&)> OnError;

  // Stops what is spoken, then speaks the text (the control's selection or
  // its text from the caret on; null: none) selecting each word in the
  // control. An empty text only stops. False when not available or refused.
  // The text is kept once for the whole utterance.
  bool Speak(std::u16string text, SpeechControl* control);
  bool Pause();
  bool Resume();
  // True when something was being spoken.
  bool Stop();
  // The control goes away: nothing is selected in it any more.
  void ForgetControl(const SpeechControl* control);

  int GetVolume() const;   // 0..10
  void SetVolume(int volume);
  int GetRate() const;     // -5..5
  void SetRate(int rate);
  int GetVoiceCount() const;
  std::u16string GetVoiceName(int index) const;
  int GetVoiceIndex() const;
  void SetVoiceIndex(int index);
  std::u16string GetVoiceDescription() const;
  void SelectVoiceByName(std::u16string_view description);

  // The three values "Głos", "Głośność" and "Szybkość" of the key under the
  // current user; errors are swallowed. Without speech nothing is saved.
  void LoadFromRegistry(std::string_view keyPath);
  void SaveToRegistry(std::string_view keyPath);

 private:
  void Started(std::uint64_t utterance);
  void Word(std::size_t position, std::size_t length);
  void Ended();
  void Finish();
  void SetState(bool speaking, bool paused);
  bool Current() const { return current_ != 0 && started_ == current_; }

  std::unique_ptr<SpeechEngine> engine_;
  bool available_ = false;
  bool speaking_ = false;
  bool paused_ = false;
  SpeechControl* control_ = nullptr;
  int savedSelStart_ = 0;
  int savedSelLength_ = 0;
  std::u16string text_;
  std::size_t lastWord_ = 0;   // where the last word reported begins
  std::uint64_t current_ = 0;  // the utterance being spoken (0: none)
  std::uint64_t started_ = 0;  // the utterance whose events arrive
  bool resumed_ = false;       // the current utterance goes on after a pause
};

// ---------------------------------------------------------------------------
// Dictation

// What the recogniser reports, on the UI thread.
struct DictationEngineEvents {
  std::function<void(int level)> OnAudioLevel;
  std::function<void(const std::u16string& text)> OnHypothesis;
  std::function<void(int code)> OnInterference;
  std::function<void(const std::u16string& text, bool falseRecognition)> OnRecognition;
};

// The recogniser TCzytanie drives.
class DictationEngine {
 public:
  virtual ~DictationEngine() = default;
  virtual void SetEvents(DictationEngineEvents events) = 0;
  virtual bool Available() const = 0;
  virtual bool Start() = 0;
  virtual void Stop() = 0;
  // Whether the recogniser has the settings page of that name.
  virtual bool HasSettingsPage(std::string_view /*name*/) const { return false; }
  virtual bool ShowSettingsPage(std::string_view /*name*/, std::u16string_view /*title*/) { return false; }
};

// pocketsphinx with its English model, from the microphone; not available
// where the model is not installed.
std::unique_ptr<DictationEngine> MakeDesktopDictationEngine(std::function<void(std::function<void()>)> uiPoster);

// The number of recogniser settings pages (kinds 0..6).
inline constexpr int kRecogniserPageKinds = 7;

// Dictation.
class TCzytanie {
 public:
  // Null, or an engine that is not available: dictation is not available.
  explicit TCzytanie(std::unique_ptr<DictationEngine> engine);
  ~TCzytanie();
  TCzytanie(const TCzytanie&) = delete;
  TCzytanie& operator=(const TCzytanie&) = delete;

  bool Available() const { return engine_ != nullptr; }
  // True when dictation runs.
  bool Start();
  void Stop();
  // The name of a recogniser settings page (kinds 0..6); empty for any other kind.
  static std::string_view UITypeName(int kind);
  bool IsUISupported(int kind) const;
  // Shows the page modally with the title; false without a recogniser or
  // name, or when the page failed.
  bool DisplayUI(int kind, std::u16string_view title);

  std::function<void(TCzytanie&, int level)> OnAudioLevel;                  // 0..100
  std::function<void(TCzytanie&, const std::u16string& text)> OnHypothesis;
  std::function<void(TCzytanie&, int kind)> OnInterference;                 // 0..6
  std::function<void(TCzytanie&, const std::u16string& text, bool falseRecognition)> OnRecognition;

 private:
  std::unique_ptr<DictationEngine> engine_;
};

// The interference kind passed on for a recogniser's code: 1..6 as they
// are, every other code 0 (none).
int InterferenceKind(int code);

// ---------------------------------------------------------------------------
// The program's objects

// The speech objects of the program; null until made and in the programs
// without speech.
TGadanie* Speech();
TCzytanie* Dictation();
// Makes them the program's (either may be null); the objects held before are freed.
void InstallSpeechObjects(std::unique_ptr<TGadanie> speech, std::unique_ptr<TCzytanie> dictation);
// Frees them: the speech settings are first saved under the key when
// `save` is true; every failure is swallowed.
void DestroySpeechObjects(std::string_view registryKey, bool save);

}  // namespace vrk
