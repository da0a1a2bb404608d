/*
 * Listens to an audio input on a worker thread and turns it into level, interference, guess and
 * recognition events. Start opens a fresh input and launches Run, which feeds the recogniser and
 * cuts the sound into utterances at pauses. Events go out through the posted handlers, so they run
 * wherever the poster takes them. Two atomic flags link the threads: one asks the worker to stop,
 * the other tells whether it is still listening.
 */
#include "dictation.h"

#include <sphinxbase/ad.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/foundations/engine_text.h"

namespace vrk::speech {
namespace {

class SphinxMicrophone final : public AudioInput {
 public:
  ~SphinxMicrophone() override { Close(); }
  bool Open(int sampleRate) override {
    // Opening again replaces the earlier recording, so the handle is not lost.
    Close();
    device_ = ad_open_sps(sampleRate);
    if (!device_) return false;
    if (ad_start_rec(device_) < 0) {
      Close();
      return false;
    }
    return true;
  }
  long Read(std::span<std::int16_t> buffer) override {
    if (!device_) return -1;
    const auto count = ad_read(device_, buffer.data(), static_cast<int32>(buffer.size()));
    // Negative library codes are folded into -1, the one failure value the interface knows.
    return count < 0 ? -1 : count;
  }
  void Close() override {
    if (!device_) return;
    ad_stop_rec(device_);
    ad_close(device_);
    device_ = nullptr;
  }

 private:
  ad_rec_t* device_ = nullptr;
};

constexpr int kBlock = SpeechRecognizer::kSampleRate / 10;          // the level is measured every 100 ms
constexpr int kSilenceForNoSignal = SpeechRecognizer::kSampleRate;  // a second of zeros is no signal
constexpr auto kIdleWait = std::chrono::milliseconds(20);
constexpr int kClipping = 32000;
// Half a second of sound kept from before speech is detected, so that the start of the first word
// is not cut off.
constexpr std::size_t kLeadIn = SpeechRecognizer::kSampleRate / 2;
constexpr std::size_t kLongestRedecoded = std::size_t{SpeechRecognizer::kSampleRate} * 60;

}  // namespace

std::unique_ptr<AudioInput> Microphone() { return std::make_unique<SphinxMicrophone>(); }

// Takes the root mean square against full scale in decibels and maps -60..0 dB onto 0..100. A
// block of constant 3277 has an RMS of a tenth of full scale, -20 dB, which gives 40 * 100 / 60,
// rounded to 67.
int LoudnessLevel(std::span<const std::int16_t> samples) {
  if (samples.empty()) return 0;
  double sum = 0;
  for (std::int16_t s : samples) sum += double(s) * s;
  const double rms = std::sqrt(sum / double(samples.size()));
  // Silence has no logarithm, so it is answered before the conversion.
  if (rms <= 0) return 0;
  const double decibels = 20 * std::log10(rms / 32768.0);
  return std::clamp(static_cast<int>(std::lround((decibels + 60) * 100 / 60)), 0, 100);
}

struct Dictation::Worker {
  Worker(EventPoster eventPoster, const std::string& modelFolder, InputFactory inputFactory)
      : handlers(std::move(eventPoster)), factory(std::move(inputFactory)), recognizer(modelFolder) {
    if (!factory) factory = &Microphone;
  }

  ~Worker() {
    // Retiring comes first, so neither events still queued nor the last recognition made while
    // stopping reach the handlers. The join then keeps the members alive until Run has left them.
    handlers.Retire();
    StopThread();
  }

  template <class Call>
  void Post(Call call) {
    handlers.Post(std::move(call));
  }

  // Blocks until Run has returned, including the decoding of an unfinished utterance. The flag is
  // cleared after the join, since clearing it earlier could let the loop miss the request, and
  // leaving it set would end the next Run at once. It must not be called on the worker thread,
  // which cannot join itself.
  void StopThread() {
    stopRequested = true;
    if (thread.joinable()) thread.join();
    stopRequested = false;
  }

  void Recognised(const std::string& words) {
    // The closure owns the converted text, because the call may run long after this function has
    // returned.
    Post([text = Utf8ToUtf16(words)](const DictationEvents& e) {
      if (e.OnRecognition) e.OnRecognition(text, text.empty());
    });
  }

  // The words of an utterance that has ended: the whole utterance is
  // decoded once more as one recording, which hears it better than the
  // running guess (too long an utterance keeps the running guess).
  std::string FinalWords(const std::vector<std::int16_t>& utterance) {
    // The running utterance is ended on both paths, before the recogniser is given the recording
    // as a whole.
    const std::string running = recognizer.EndUtterance();
    if (utterance.size() > kLongestRedecoded) return running;
    return recognizer.Recognize(Sound{SpeechRecognizer::kSampleRate, utterance});
  }

  // What the input gives, until it ends or Stop is asked.
  void Run() {
    std::vector<std::int16_t> buffer(kBlock);
    // Blocks are independent of read sizes: a read of one and a half blocks gives one level and
    // leaves half a block here for the next read.
    std::vector<std::int16_t> block;
    block.reserve(kBlock);
    std::deque<std::int16_t> leadIn;     // the sound just before speech is heard
    std::vector<std::int16_t> utterance;  // the sound of the utterance being spoken
    bool heard = false;                   // speech in the current utterance
    std::string lastGuess;
    int interference = kInterferenceNone;
    long zeros = 0;
    recognizer.BeginUtterance();
    while (!stopRequested) {
      const long count = input->Read(buffer);
      // The end of the input leaves the loop like a stop does, so speech already heard is still
      // recognised below.
      if (count < 0) break;
      if (count == 0) {
        // Nothing has been recorded yet; the short sleep avoids a busy loop and still lets a stop
        // request be seen soon.
        std::this_thread::sleep_for(kIdleWait);
        continue;
      }
      const std::span<const std::int16_t> samples(buffer.data(), static_cast<std::size_t>(count));
      for (std::int16_t s : samples) {
        block.push_back(s);
        if (block.size() < static_cast<std::size_t>(kBlock)) continue;
        // Each full block: its level and the input's trouble.
        const int level = LoudnessLevel(block);
        Post([level](const DictationEvents& e) {
          if (e.OnAudioLevel) e.OnAudioLevel(level);
        });
        const bool allZero = std::all_of(block.begin(), block.end(), [](std::int16_t v) { return v == 0; });
        // Zeros are counted across blocks and one nonzero sample resets the count, so a quiet but
        // working microphone is not reported as silent.
        zeros = allZero ? zeros + kBlock : 0;
        const auto clipped =
            std::count_if(block.begin(), block.end(), [](std::int16_t v) { return std::abs(v) >= kClipping; });
        // Too loud means that at least one percent of the block is at or beyond the clipping limit
        // in either direction.
        const int now = zeros >= kSilenceForNoSignal ? kInterferenceNoSignal
                        : clipped * 100 >= kBlock     ? kInterferenceTooLoud
                                                      : kInterferenceNone;
        // Only changes are posted, and the state carries over from one utterance to the next.
        if (now != interference) {
          interference = now;
          Post([now](const DictationEvents& e) {
            if (e.OnInterference) e.OnInterference(now);
          });
        }
        block.clear();
      }
      const bool inSpeech = recognizer.Process(samples);
      if (heard || inSpeech) {
        // At the first speech the utterance starts with the lead-in, which does not yet hold the
        // current samples; they are appended next, so no sound is doubled.
        if (!heard) utterance.assign(leadIn.begin(), leadIn.end());
        utterance.insert(utterance.end(), samples.begin(), samples.end());
      } else {
        leadIn.insert(leadIn.end(), samples.begin(), samples.end());
        while (leadIn.size() > kLeadIn) leadIn.pop_front();
      }
      if (inSpeech) {
        heard = true;
        const std::string guess = recognizer.Partial();
        if (guess != lastGuess) {
          lastGuess = guess;
          Post([text = Utf8ToUtf16(guess)](const DictationEvents& e) {
            if (e.OnHypothesis) e.OnHypothesis(text);
          });
        }
      } else if (heard) {
        // A pause ends the utterance.
        Recognised(FinalWords(utterance));
        // FinalWords has ended the recogniser's utterance, so a new one must begin before the next
        // Process.
        recognizer.BeginUtterance();
        heard = false;
        lastGuess.clear();
        utterance.clear();
        // The lead-in was not updated during speech; kept, its old sound would be put in front of
        // the next utterance.
        leadIn.clear();
      }
    }
    // One utterance is still open here, with or without speech, and either branch ends it.
    if (heard)
      Recognised(FinalWords(utterance));
    else
      recognizer.EndUtterance();
    input->Close();
    active = false;
  }

  PostedHandlers<DictationEvents> handlers;
  InputFactory factory;
  SpeechRecognizer recognizer;
  std::unique_ptr<AudioInput> input;
  std::thread thread;
  std::atomic<bool> stopRequested{false};
  std::atomic<bool> active{false};
};

Dictation::Dictation(EventPoster poster, const std::string& modelFolder, InputFactory input)
    : worker_(std::make_unique<Worker>(std::move(poster), modelFolder, std::move(input))) {}

Dictation::~Dictation() = default;

void Dictation::SetEvents(DictationEvents events) { worker_->handlers.Set(std::move(events)); }

bool Dictation::Available() const { return worker_->recognizer.Available(); }

bool Dictation::Start() {
  Worker& w = *worker_;
  if (!w.recognizer.Available()) return false;
  // Also true for a worker asked to stop that is still finishing; a second thread is not started
  // beside it.
  if (w.active) return true;
  // A worker that ended by itself (its input ended) is joined first.
  w.StopThread();
  w.input = w.factory();
  if (!w.input || !w.input->Open(SpeechRecognizer::kSampleRate)) {
    w.input.reset();
    return false;
  }
  // Set before the thread exists: set afterwards, it could overwrite the false of a worker whose
  // input ended at once, and Active would stay true.
  w.active = true;
  w.thread = std::thread([&w] { w.Run(); });
  return true;
}

// The last recognition is posted before this returns, but its handler may run later, when the
// poster's queue is served.
void Dictation::Stop() { worker_->StopThread(); }

bool Dictation::Active() const { return worker_->active; }

}  // namespace vrk::speech
