/*
 * Plays mono 16-bit samples on a pcaudiolib device or passes them to a WAV writer. The device
 * object is created at the first Begin and kept for later utterances, while the stream on it is
 * opened by Begin and closed by End. Device errors pass through Fail, which stores the text that
 * Failure returns later.
 */
#include "audio_output.h"

#include <pcaudiolib/audio.h>

#include <mutex>

namespace vrk::speech {
namespace {

constexpr const char* kApplicationName = "vrk";
constexpr const char* kStreamDescription = "Speech";

class SoundDevice final : public AudioOutput {
 public:
  // An open stream is closed before its device object is destroyed; after a completed End there is
  // just the object left.
  ~SoundDevice() override {
    if (device_) {
      if (open_) audio_object_close(device_);
      audio_object_destroy(device_);
    }
  }

  // The answer of the first call is kept for the object's life. That call opens and closes the
  // stream itself, so it belongs before any utterance.
  bool Usable() override {
    std::call_once(probed_, [this] {
      // The device is tried once, at the rate of the synthesiser's voices.
      usable_ = Begin(kProbeRate);
      if (usable_) End(true);
    });
    return usable_;
  }

  bool Begin(int sampleRate) override {
    if (!device_) device_ = create_audio_device_object(nullptr, kApplicationName, kStreamDescription);
    if (!device_) {
      failure_ = "no sound device";
      return false;
    }
    const int error = audio_object_open(device_, AUDIO_OBJECT_FORMAT_S16LE, static_cast<std::uint32_t>(sampleRate), 1);
    if (error != 0) return Fail(error);
    open_ = true;
    return true;
  }

  bool Write(std::span<const std::int16_t> samples) override {
    if (!open_) return false;
    if (samples.empty()) return true;
    // The length is in bytes: 100 samples are passed as 200.
    const int error = audio_object_write(device_, samples.data(), samples.size_bytes());
    return error == 0 || Fail(error);
  }

  bool End(bool cancelled) override {
    if (!open_) return false;
    // The result is kept while the stream is closed, so a failed flush or drain still leaves the
    // device closed and ready for another Begin.
    const int error = cancelled ? audio_object_flush(device_) : audio_object_drain(device_);
    audio_object_close(device_);
    open_ = false;
    return error == 0 || Fail(error);
  }

  std::string Failure() const override { return failure_; }

 private:
  static constexpr int kProbeRate = 22050;

  bool Fail(int error) {
    const char* text = audio_object_strerror(device_, error);
    failure_ = std::string("sound device: ") + (text ? text : "failure");
    return false;
  }

  audio_object* device_ = nullptr;
  bool open_ = false;
  std::once_flag probed_;
  bool usable_ = false;
  std::string failure_;
};

}  // namespace

std::shared_ptr<AudioOutput> SoundDeviceOutput() { return std::make_shared<SoundDevice>(); }

bool WavFileOutput::Begin(int sampleRate) { return writer_.Open(path_, sampleRate); }

bool WavFileOutput::Write(std::span<const std::int16_t> samples) { return writer_.Write(samples); }

// The file is closed the same way whether or not the utterance was cancelled.
bool WavFileOutput::End(bool /*cancelled*/) { return writer_.Close(); }

}  // namespace vrk::speech
