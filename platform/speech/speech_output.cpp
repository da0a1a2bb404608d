/*
 * Speaks text through eSpeak NG on a worker thread, with one utterance running and at most one
 * waiting. Speak stores a job under the mutex and wakes the worker, which copies the settings,
 * opens the output and runs the process-wide engine. The engine's callback passes sound and word
 * positions to a sink, which writes to the output and posts word events. Rising ids do the
 * cancelling: a job stops once its id is below a shared limit.
 */
#include "speech_output.h"

#include <espeak-ng/espeak_ng.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <utility>

#include "speech_text.h"

namespace vrk::speech {
namespace {

// Each UTF-32 character is copied into one wchar_t, which would lose characters where wchar_t has
// 16 bits.
static_assert(sizeof(wchar_t) == sizeof(char32_t), "the synthesiser is given UTF-32 text");

std::string StatusMessage(espeak_ng_STATUS status) {
  char text[256] = {};
  espeak_ng_GetStatusCodeMessage(status, text, sizeof text);
  return std::string("speech synthesis: ") + (text[0] ? text : "failure");
}

// What one utterance does with the synthesiser's output.
class UtteranceSink {
 public:
  virtual ~UtteranceSink() = default;
  // Gives out sound; false stops the synthesis.
  virtual bool Samples(std::span<const std::int16_t> samples) = 0;
  // A word begins here (the synthesiser's 1-based character position and length).
  virtual void Word(int position, int length) = 0;
  virtual bool Cancelled() const = 0;
};

// The synthesiser, one per process: every call into it holds its lock.
class Engine {
 public:
  // The local static is built once even when several threads ask first. After that, the voices,
  // default voice and sample rate no longer change, so they are read without the lock.
  static Engine& Instance() {
    static Engine engine;
    return engine;
  }

  bool Ready() const { return ready_; }
  const std::vector<Voice>& Voices() const { return voices_; }
  const std::string& DefaultVoice() const { return defaultVoice_; }
  int SampleRate() const { return sampleRate_; }

  // Synthesises one text with these settings; the sink gets the sound and
  // the word positions as they come.
  espeak_ng_STATUS Speak(const std::string& voice, int volume, int wordsPerMinute, const std::u32string& text,
                         UtteranceSink& sink) {
    // Held for the whole synthesis, so a second speech object waits until this utterance is done
    // or stopped.
    std::lock_guard lock(mutex_);
    // The voice is set just when it differs from the last one applied. A failed change leaves the
    // record alone, so the next call tries again.
    if (voice != appliedVoice_) {
      const espeak_ng_STATUS status = espeak_ng_SetVoiceByName(voice.c_str());
      if (status != ENS_OK) return status;
      appliedVoice_ = voice;
    }
    // Rate and volume are set for each text because other speech objects share this engine and may
    // have changed them.
    espeak_ng_SetParameter(espeakRATE, wordsPerMinute, 0);
    espeak_ng_SetParameter(espeakVOLUME, volume, 0);
    const std::wstring wide(text.begin(), text.end());
    current_ = &sink;
    samplesDone_ = 0;
    // The size is in bytes and includes the terminator: five characters make 24 bytes. In
    // synchronous mode the callback runs inside this call, so the sink is needed no longer than
    // that.
    const espeak_ng_STATUS status = espeak_ng_Synthesize(wide.c_str(), (wide.size() + 1) * sizeof(wchar_t), 0,
                                                         POS_CHARACTER, 0, espeakCHARS_WCHAR, nullptr, nullptr);
    current_ = nullptr;
    return status;
  }

 private:
  // An early return leaves the engine not ready, with no default voice. Otherwise a default is
  // looked for, first the library's own, then the first one listed.
  Engine() {
    // The new initialiser reports missing data instead of ending the process.
    espeak_ng_InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    const espeak_ng_STATUS status = espeak_ng_Initialize(&context);
    espeak_ng_ClearErrorContext(&context);
    if (status != ENS_OK) return;
    if (espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 0, nullptr) != ENS_OK) return;
    espeak_SetSynthCallback(&Engine::Callback);
    sampleRate_ = espeak_ng_GetSampleRate();
    if (const espeak_VOICE** list = espeak_ListVoices(nullptr)) {
      for (; *list; ++list) {
        const espeak_VOICE& v = **list;
        if (!v.identifier) continue;
        // The languages are a list of a priority byte and a name each; the first is the voice's own.
        const char* language = v.languages && v.languages[0] ? v.languages + 1 : "";
        voices_.push_back({v.identifier, v.name ? v.name : v.identifier, language});
      }
    }
    if (espeak_ng_SetVoiceByName(ESPEAKNG_DEFAULT_VOICE) == ENS_OK) {
      const espeak_VOICE* current = espeak_GetCurrentVoice();
      if (current && current->identifier) defaultVoice_ = current->identifier;
    }
    if (defaultVoice_.empty() && !voices_.empty() &&
        espeak_ng_SetVoiceByName(voices_.front().Identifier.c_str()) == ENS_OK)
      defaultVoice_ = voices_.front().Identifier;
    // The synthesiser already has this voice set, so the first Speak with it need not set it
    // again.
    appliedVoice_ = defaultVoice_;
    ready_ = sampleRate_ > 0 && !defaultVoice_.empty();
  }

  // The synthesiser's output, on the thread inside Speak: the sound up to
  // each word goes out before the word is reported, so a word is announced
  // as its sound is handed to the output.
  static int Callback(short* wav, int count, espeak_EVENT* events) {
    Engine& engine = Instance();
    UtteranceSink* sink = engine.current_;
    // A nonzero result tells the synthesiser to stop.
    if (!sink || sink->Cancelled()) return 1;
    // The library may call with no sound, just events; the span is then empty and words are still
    // reported.
    const std::span<const std::int16_t> samples(wav, wav && count > 0 ? static_cast<std::size_t>(count) : 0);
    std::size_t written = 0;
    for (const espeak_EVENT* event = events; event && event->type != espeakEVENT_LIST_TERMINATED; ++event) {
      if (event->type != espeakEVENT_WORD) continue;
      // Milliseconds become a sample position counted from the start of the text: 1500 ms at 22050
      // Hz is sample 33075. The product is taken in 64 bits because 32 would overflow after about
      // a minute and a half.
      const std::uint64_t at = std::uint64_t(std::max(0, event->audio_position)) * std::uint64_t(engine.sampleRate_) / 1000;
      // The position is made relative to this block and kept between what is already written and
      // the block's end. With 33000 samples done, sample 33075 means the first 75 samples go out
      // before the word. A word placed earlier adds no sound, and one placed later waits for no
      // further block.
      const std::size_t upTo =
          at <= engine.samplesDone_ ? written
                                    : std::clamp<std::size_t>(static_cast<std::size_t>(at - engine.samplesDone_),
                                                              written, samples.size());
      if (upTo > written && !sink->Samples(samples.subspan(written, upTo - written))) return 1;
      written = upTo;
      sink->Word(event->text_position, event->length);
    }
    if (written < samples.size() && !sink->Samples(samples.subspan(written))) return 1;
    // Counted after the whole block has been accepted, so the next block's word positions are
    // measured from its own start.
    engine.samplesDone_ += samples.size();
    return sink->Cancelled() ? 1 : 0;
  }

  std::mutex mutex_;
  bool ready_ = false;
  int sampleRate_ = 0;
  std::vector<Voice> voices_;
  std::string defaultVoice_;
  std::string appliedVoice_;
  UtteranceSink* current_ = nullptr;  // only while Speak holds the lock
  std::uint64_t samplesDone_ = 0;
};

}  // namespace

struct SpeechOutput::Worker {
  struct Job {
    std::uint64_t id = 0;
    SpokenText text;
  };
  // Guarded by the mutex; the worker speaks from a copy, so a change takes effect with the next
  // utterance it takes up.
  struct Settings {
    std::string voice;
    int volume = kMaximumVolume;
    int rate = 0;
  };

  Worker(EventPoster eventPoster, std::shared_ptr<AudioOutput> audioOutput)
      : handlers(std::move(eventPoster)), output(std::move(audioOutput)) {}

  ~Worker() {
    // Handlers are retired first, so nothing posted from here on is delivered. The raised limit
    // then stops the running utterance, and the join waits for the worker before the members go.
    handlers.Retire();
    {
      std::lock_guard lock(mutex);
      stopping = true;
      pending.reset();
      cancelBefore = nextId + 1;
    }
    wake.notify_all();
    if (thread.joinable()) thread.join();
  }

  template <class Call>
  void Post(Call call) {
    handlers.Post(std::move(call));
  }

  void Run() {
    Engine& engine = Engine::Instance();
    while (true) {
      std::optional<Job> job;
      Settings now;
      {
        std::unique_lock lock(mutex);
        // The condition is checked under the lock, so a job stored before the worker starts
        // waiting is not missed.
        wake.wait(lock, [&] { return stopping || pending.has_value(); });
        if (stopping) return;
        // Taking the job empties the slot. A job replaced or cancelled while still in the slot
        // gets no events, not even a start or an end.
        job.swap(pending);
        now = settings;
      }
      Post([id = job->id](const SpeechEvents& e) {
        if (e.OnStart) e.OnStart(id);
      });
      Speak(engine, *job, now);
    }
  }

  // Runs one utterance from Begin to End. An error, if there is one, is posted before the end
  // event, and the end event follows on every path, also when the output could not begin.
  void Speak(Engine& engine, const Job& job, const Settings& now) {
    class Sink final : public UtteranceSink {
     public:
      Sink(Worker& worker, const Job& job) : worker_(worker), job_(job) {}
      bool Samples(std::span<const std::int16_t> samples) override {
        // The failure is remembered because the engine merely sees a stop request; the flag later
        // tells a broken output from a cancelled utterance.
        if (!worker_.output->Write(samples)) failed = true;
        return !failed;
      }
      void Word(int position, int length) override {
        // The job's text turns the engine's character position back into a span of the caller's
        // text.
        const TextSpan span = job_.text.WordSpan(position, length);
        worker_.Post([span](const SpeechEvents& e) {
          if (e.OnWord) e.OnWord(span.Position, span.Length);
        });
      }
      bool Cancelled() const override { return job_.id < worker_.cancelBefore.load(); }
      bool failed = false;

     private:
      Worker& worker_;
      const Job& job_;
    };

    std::string error;
    bool cancelled = false;
    if (!output->Begin(engine.SampleRate())) {
      error = output->Failure();
    } else {
      Sink sink(*this, job);
      const espeak_ng_STATUS status =
          engine.Speak(now.voice, now.volume, WordsPerMinute(now.rate), job.text.Characters(), sink);
      // Read once after synthesis, so the output and the end event are told the same thing even if
      // a cancel arrives in between.
      cancelled = sink.Cancelled();
      if (sink.failed)
        error = output->Failure();
      else if (status != ENS_OK && status != ENS_SPEECH_STOPPED && !cancelled)
        error = StatusMessage(status);
      // End runs after every successful Begin, also after a failed write, to release the output.
      // Its own failure is reported when nothing went wrong earlier and the utterance was not
      // cancelled.
      if (!output->End(cancelled) && error.empty() && !cancelled) error = output->Failure();
    }
    if (!error.empty())
      Post([error](const SpeechEvents& e) {
        if (e.OnError) e.OnError(error);
      });
    Post([cancelled](const SpeechEvents& e) {
      if (e.OnEnd) e.OnEnd(cancelled);
    });
  }

  PostedHandlers<SpeechEvents> handlers;
  std::shared_ptr<AudioOutput> output;

  std::mutex mutex;
  std::condition_variable wake;
  std::optional<Job> pending;
  Settings settings;
  // Incremented before use, so the first utterance has id 1.
  std::uint64_t nextId = 0;
  // Utterances with a smaller id are cancelled.
  std::atomic<std::uint64_t> cancelBefore{0};
  bool stopping = false;
  std::thread thread;
};

SpeechOutput::SpeechOutput(EventPoster poster, std::shared_ptr<AudioOutput> output) {
  if (!output) output = SoundDeviceOutput();
  worker_ = std::make_unique<Worker>(std::move(poster), std::move(output));
  const Engine& engine = Engine::Instance();
  // No lock is needed yet, since the worker thread starts with the first Speak.
  worker_->settings.voice = engine.DefaultVoice();
  // The sound output is not probed when the engine is not ready.
  available_ = engine.Ready() && worker_->output->Usable();
}

SpeechOutput::~SpeechOutput() = default;

void SpeechOutput::SetEvents(SpeechEvents events) { worker_->handlers.Set(std::move(events)); }

const std::vector<Voice>& SpeechOutput::Voices() const {
  // Static, so the returned reference stays valid when there are no voices to give.
  static const std::vector<Voice> kNone;
  return available_ ? Engine::Instance().Voices() : kNone;
}

std::string SpeechOutput::CurrentVoice() const {
  if (!available_) return {};
  std::lock_guard lock(worker_->mutex);
  return worker_->settings.voice;
}

bool SpeechOutput::SetVoice(std::string_view identifier) {
  if (!available_) return false;
  const auto& voices = Voices();
  // An unknown identifier is refused and the current voice stays, so the worker is not handed a
  // name the engine did not list.
  if (std::none_of(voices.begin(), voices.end(), [&](const Voice& v) { return v.Identifier == identifier; }))
    return false;
  std::lock_guard lock(worker_->mutex);
  worker_->settings.voice = std::string(identifier);
  return true;
}

int SpeechOutput::Volume() const {
  if (!available_) return 0;
  std::lock_guard lock(worker_->mutex);
  return worker_->settings.volume;
}

void SpeechOutput::SetVolume(int volume) {
  if (!available_) return;
  std::lock_guard lock(worker_->mutex);
  worker_->settings.volume = std::clamp(volume, 0, kMaximumVolume);
}

int SpeechOutput::Rate() const {
  if (!available_) return 0;
  std::lock_guard lock(worker_->mutex);
  return worker_->settings.rate;
}

void SpeechOutput::SetRate(int rate) {
  if (!available_) return;
  std::lock_guard lock(worker_->mutex);
  worker_->settings.rate = std::clamp(rate, kMinimumRate, kMaximumRate);
}

bool SpeechOutput::Speak(std::u16string_view text, std::size_t from) {
  // A start equal to the length is accepted and speaks an empty rest.
  if (!available_ || from > text.size()) return false;
  Worker& w = *worker_;
  Worker::Job job{0, SpokenText(text, from)};
  {
    std::lock_guard lock(w.mutex);
    job.id = ++w.nextId;
    lastUtterance_ = job.id;
    w.pending = std::move(job);
    // With utterance 5 running, the new one gets id 6 and the limit becomes 6: 5 is below it and
    // stops, 6 is not. The new job also replaces one still waiting.
    w.cancelBefore = w.nextId;
    // The thread starts with the first utterance and then serves the later ones.
    if (!w.thread.joinable()) w.thread = std::thread([&w] { w.Run(); });
  }
  w.wake.notify_all();
  return true;
}

void SpeechOutput::Cancel() {
  if (!available_) return;
  Worker& w = *worker_;
  std::lock_guard lock(w.mutex);
  w.pending.reset();
  // One above the last id covers the running utterance too: after id 6 the limit is 7. The next
  // Speak takes id 7, which is not below it, so an old cancel does not stop new speech. The worker
  // needs no wake-up, as the slot is now empty.
  w.cancelBefore = w.nextId + 1;
}

}  // namespace vrk::speech
