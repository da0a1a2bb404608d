// Where synthesised speech goes: the sound device, or a WAV file. The speech
// object calls an output from its own worker thread only, one utterance at a
// time: Begin, any number of Write, End.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "wav_file.h"

namespace vrk::speech {

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Whether sound can be given out at all (for the device: one can be opened).
  virtual bool Usable() = 0;
  // Starts one utterance of mono 16-bit sound; false when the output cannot take it.
  virtual bool Begin(int sampleRate) = 0;
  // Gives out samples; may wait while the device plays what it has. False on failure.
  virtual bool Write(std::span<const std::int16_t> samples) = 0;
  // Ends the utterance: what was written is played out, or, when cancelled,
  // dropped as soon as possible. False when the output failed.
  virtual bool End(bool cancelled) = 0;
  // Why the last call failed.
  virtual std::string Failure() const = 0;
};

// The default sound device (through pcaudiolib: PulseAudio, else ALSA).
std::shared_ptr<AudioOutput> SoundDeviceOutput();

// Each utterance into one WAV file (the file is replaced by the next one);
// a cancelled utterance keeps what was spoken of it.
class WavFileOutput final : public AudioOutput {
 public:
  explicit WavFileOutput(std::string path) : path_(std::move(path)) {}
  bool Usable() override { return true; }
  bool Begin(int sampleRate) override;
  bool Write(std::span<const std::int16_t> samples) override;
  bool End(bool cancelled) override;
  std::string Failure() const override { return "cannot write " + path_; }

 private:
  std::string path_;
  WavWriter writer_;
};

}  // namespace vrk::speech
