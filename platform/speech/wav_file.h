// Sound as 16-bit samples, and the PCM WAV files that hold it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace vrk::speech {

// Mono 16-bit sound at a sample rate.
struct Sound {
  int SampleRate = 0;
  std::vector<std::int16_t> Samples;
};

// A WAV file that cannot be read, or written.
class WavError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads a 16-bit PCM WAV file (plain or extensible format); several channels
// are mixed down to one. A file that is not such a WAV file raises WavError
// with the reason; a data chunk cut short gives the samples that are there.
Sound ReadWavFile(const std::string& path);

// Writes mono 16-bit PCM WAV files, as the samples come.
class WavWriter {
 public:
  WavWriter() = default;
  ~WavWriter();
  WavWriter(const WavWriter&) = delete;
  WavWriter& operator=(const WavWriter&) = delete;

  // Starts the file (replacing one there); false when it cannot be written.
  bool Open(const std::string& path, int sampleRate);
  bool Write(std::span<const std::int16_t> samples);
  // Completes the header; true when everything reached the file.
  bool Close();
  bool IsOpen() const { return file_ != nullptr; }

 private:
  std::FILE* file_ = nullptr;
  std::uint32_t dataBytes_ = 0;
  bool failed_ = false;
};

// Writes a whole sound; raises WavError when the file cannot be written.
void WriteWavFile(const std::string& path, const Sound& sound);

// The sound at another sample rate (windowed-sinc interpolation, with the
// band above the lower rate's limit filtered out).
std::vector<std::int16_t> Resample(std::span<const std::int16_t> samples, int fromRate, int toRate);

}  // namespace vrk::speech
