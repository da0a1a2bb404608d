// WAV files in and out, and the sample-rate conversion.
#include "platform/speech/wav_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace vrk::speech {
namespace {

std::string TempFile(const std::string& name) {
  std::filesystem::create_directories(VRK_TEST_TMP);
  return std::string(VRK_TEST_TMP) + "/" + name;
}

void PutBytes(std::ofstream& out, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A WAV file written byte by byte: format, channels, bits and the frames' samples.
std::string HandMadeWav(const std::string& name, std::uint16_t format, std::uint16_t channels, std::uint16_t bits,
                        const std::vector<std::int16_t>& samples, std::uint32_t claimedData = 0) {
  const std::string path = TempFile(name);
  std::ofstream out(path, std::ios::binary);
  const std::uint32_t data = static_cast<std::uint32_t>(samples.size() * 2);
  out << "RIFF";
  PutBytes(out, 36 + data + 12, 4);
  out << "WAVE";
  out << "LIST";  // a chunk the reader passes over
  PutBytes(out, 4, 4);
  out << "INFO";
  out << "fmt ";
  PutBytes(out, 16, 4);
  PutBytes(out, format, 2);
  PutBytes(out, channels, 2);
  PutBytes(out, 16000, 4);
  PutBytes(out, 16000u * channels * bits / 8, 4);
  PutBytes(out, static_cast<std::uint32_t>(channels * bits / 8), 2);
  PutBytes(out, bits, 2);
  out << "data";
  PutBytes(out, claimedData ? claimedData : data, 4);
  for (std::int16_t s : samples) PutBytes(out, static_cast<std::uint16_t>(s), 2);
  return path;
}

TEST(WavFile, WritesAndReadsMonoSound) {
  const Sound sound{22050, {0, 1, -1, 32767, -32768, 1234}};
  const std::string path = TempFile("round.wav");
  WriteWavFile(path, sound);
  const Sound back = ReadWavFile(path);
  EXPECT_EQ(back.SampleRate, 22050);
  EXPECT_EQ(back.Samples, sound.Samples);
  EXPECT_EQ(std::filesystem::file_size(path), 44u + 2 * sound.Samples.size());
}

TEST(WavFile, MixesChannelsDownAndKeepsWhatACutFileHolds) {
  const Sound stereo = ReadWavFile(HandMadeWav("stereo.wav", 1, 2, 16, {100, 300, -100, -300}));
  EXPECT_EQ(stereo.Samples, (std::vector<std::int16_t>{200, -200}));
  // A recording that was never closed claims more data than it holds.
  const Sound cut = ReadWavFile(HandMadeWav("cut.wav", 1, 1, 16, {5, 6, 7}, 0xFFFFFFFF));
  EXPECT_EQ(cut.Samples, (std::vector<std::int16_t>{5, 6, 7}));
}

TEST(WavFile, RefusesWhatItCannotRead) {
  EXPECT_THROW(ReadWavFile(TempFile("missing.wav")), WavError);
  EXPECT_THROW(ReadWavFile(HandMadeWav("float.wav", 3, 1, 16, {1, 2})), WavError);
  EXPECT_THROW(ReadWavFile(HandMadeWav("eight.wav", 1, 1, 8, {1, 2})), WavError);
  const std::string text = TempFile("text.wav");
  std::ofstream(text) << "not a sound at all, just some text";
  EXPECT_THROW(ReadWavFile(text), WavError);
  EXPECT_THROW(WriteWavFile(TempFile("no-such-folder/x.wav"), Sound{16000, {1}}), WavError);
}

// The strength of one frequency in a sound (one term of a Fourier sum).
double Strength(const std::vector<std::int16_t>& samples, int rate, double frequency) {
  double re = 0, im = 0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double phase = 2 * std::numbers::pi * frequency * double(i) / rate;
    re += samples[i] * std::cos(phase);
    im += samples[i] * std::sin(phase);
  }
  return std::hypot(re, im) / double(samples.size());
}

TEST(Resample, KeepsSpeechFrequenciesAndDropsWhatTheLowerRateCannotHold) {
  // One second at 22,050 Hz of a 440 Hz tone and a 10 kHz tone.
  std::vector<std::int16_t> tones(22050);
  for (std::size_t i = 0; i < tones.size(); ++i) {
    const double t = double(i) / 22050;
    tones[i] = static_cast<std::int16_t>(8000 * std::sin(2 * std::numbers::pi * 440 * t) +
                                         8000 * std::sin(2 * std::numbers::pi * 10000 * t));
  }
  const std::vector<std::int16_t> down = Resample(tones, 22050, 16000);
  EXPECT_EQ(down.size(), 16000u);
  EXPECT_NEAR(Strength(down, 16000, 440), 4000, 200);
  // 10 kHz would fold back onto 6 kHz at 16 kHz.
  EXPECT_LT(Strength(down, 16000, 6000), 200);
  EXPECT_EQ(Resample(tones, 16000, 16000), tones);
}

}  // namespace
}  // namespace vrk::speech
