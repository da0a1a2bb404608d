/*
 * Reads 16-bit PCM WAV files into mono samples, writes mono ones piece by piece, and converts
 * sound between sample rates. Reading walks the chunks in file order, so the format chunk has to
 * come before the data chunk, and the first data chunk ends the walk. Writing goes through
 * WavWriter: Open puts down a header with no sound counted, Write appends and keeps the byte
 * count, and Close goes back to fill in the two sizes. The first failure sticks in the writer
 * until the next Open, so Close can report it. Resample works on samples in memory and touches no
 * file.
 */
#include "wav_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <numbers>

namespace vrk::speech {
namespace {

constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr std::size_t kHeaderBytes = 44;

std::uint32_t Le32(const unsigned char* p) {
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
// Builds the value from single bytes, so the result doesn't depend on the byte order of the
// machine: 0xD2, 0x04 gives 0x04D2, which is 1234.
std::uint16_t Le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

void PutLe32(unsigned char* p, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}
void PutLe16(unsigned char* p, std::uint16_t v) {
  p[0] = static_cast<unsigned char>(v);
  p[1] = static_cast<unsigned char>(v >> 8);
}

// Lays out the 44 bytes that precede the samples. Close later overwrites offsets 4 and 40 in
// place, so the layout here and the offsets there have to change together.
std::array<unsigned char, kHeaderBytes> Header(int sampleRate, std::uint32_t dataBytes) {
  std::array<unsigned char, kHeaderBytes> h{};
  std::memcpy(h.data(), "RIFF", 4);
  // The RIFF size leaves out its own 8-byte chunk head: 44 - 8 = 36 bytes of header, plus the
  // sound.
  PutLe32(h.data() + 4, 36 + dataBytes);
  std::memcpy(h.data() + 8, "WAVEfmt ", 8);
  PutLe32(h.data() + 16, 16);
  PutLe16(h.data() + 20, kFormatPcm);
  PutLe16(h.data() + 22, 1);
  PutLe32(h.data() + 24, static_cast<std::uint32_t>(sampleRate));
  // Bytes per second and, next, bytes per frame: one channel of 2 bytes, so 22050 Hz gives 44100
  // and 2.
  PutLe32(h.data() + 28, static_cast<std::uint32_t>(sampleRate) * 2);
  PutLe16(h.data() + 32, 2);
  PutLe16(h.data() + 34, 16);
  std::memcpy(h.data() + 36, "data", 4);
  PutLe32(h.data() + 40, dataBytes);
  return h;
}

}  // namespace

Sound ReadWavFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw WavError("cannot open " + path);
  auto fail = [&](const std::string& why) { return WavError(path + ": " + why); };
  unsigned char riff[12];
  if (!in.read(reinterpret_cast<char*>(riff), sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0 ||
      std::memcmp(riff + 8, "WAVE", 4) != 0)
    throw fail("not a WAV file");
  bool haveFormat = false;
  std::uint16_t channels = 0;
  std::uint32_t rate = 0;
  while (true) {
    unsigned char chunk[8];
    // Running out of chunks ends here too, including after a skipped chunk whose claimed size went
    // past the end of the file.
    if (!in.read(reinterpret_cast<char*>(chunk), sizeof chunk)) throw fail("no sound data");
    const std::uint32_t size = Le32(chunk + 4);
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      // The fields read below reach up to byte 15, so 16 is the least that will do. The upper
      // bound keeps a false size from turning into a huge allocation.
      if (size < 16 || size > 1024) throw fail("a broken format chunk");
      std::vector<unsigned char> fmt(size);
      if (!in.read(reinterpret_cast<char*>(fmt.data()), size)) throw fail("a broken format chunk");
      std::uint16_t format = Le16(fmt.data());
      channels = Le16(fmt.data() + 2);
      rate = Le32(fmt.data() + 4);
      const std::uint16_t bits = Le16(fmt.data() + 14);
      // The extensible format names its own format in the first bytes of its sub-format.
      if (format == kFormatExtensible && size >= 26) format = Le16(fmt.data() + 24);
      if (format != kFormatPcm || bits != 16) throw fail("not 16-bit PCM sound");
      // The channel count is a divisor further down, and the cap on the rate lets it fit the int
      // in Sound.
      if (channels == 0 || rate == 0 || rate > 1'000'000) throw fail("a broken format chunk");
      haveFormat = true;
      // Chunks are padded to an even length and the size doesn't count the pad byte, so it's
      // skipped to reach the next chunk head.
      if (size % 2) in.ignore(1);
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat) throw fail("sound data before its format");
      Sound sound;
      sound.SampleRate = static_cast<int>(rate);
      const std::size_t frameBytes = std::size_t(channels) * 2;
      std::vector<unsigned char> buffer(frameBytes * 4096);
      std::uint64_t left = size;
      while (left >= frameBytes && in) {
        // Rounded down to whole frames, so no frame is split between two reads: with 10 bytes left
        // and 4-byte frames, 8 are read and the last 2 are dropped.
        const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(left, buffer.size())) / frameBytes * frameBytes;
        in.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(want));
        const std::size_t got = static_cast<std::size_t>(in.gcount()) / frameBytes;
        for (std::size_t f = 0; f < got; ++f) {
          // Each sample regains its sign before it's added, 0xFFFF becoming -1. The mean is cut
          // toward zero: 100 and 300 give 200, -1 and -2 give -1.
          long sum = 0;
          for (std::size_t c = 0; c < channels; ++c)
            sum += static_cast<std::int16_t>(Le16(buffer.data() + f * frameBytes + c * 2));
          sound.Samples.push_back(static_cast<std::int16_t>(sum / long(channels)));
        }
        left -= got * frameBytes;
        // Fewer bytes than asked for means the file ended before its claimed size; the frames read
        // so far are the result.
        if (got * frameBytes < want) break;
      }
      return sound;
    } else {
      in.ignore(static_cast<std::streamsize>(size) + (size % 2));
    }
  }
}

// The result of Close is lost here, so a caller who needs to know whether the file is complete
// calls Close itself.
WavWriter::~WavWriter() { Close(); }

bool WavWriter::Open(const std::string& path, int sampleRate) {
  // Finishes a file still open from an earlier Open, so its handle isn't leaked and its sizes are
  // filled in.
  Close();
  file_ = std::fopen(path.c_str(), "wb");
  if (!file_) return false;
  dataBytes_ = 0;
  failed_ = false;
  const auto header = Header(sampleRate, 0);
  failed_ = std::fwrite(header.data(), 1, header.size(), file_) != header.size();
  return !failed_;
}

bool WavWriter::Write(std::span<const std::int16_t> samples) {
  if (!file_ || failed_) return false;
  // Stays within the 4 GiB a WAV header can count.
  if (samples.size() * 2 > std::numeric_limits<std::uint32_t>::max() - kHeaderBytes - dataBytes_) {
    failed_ = true;
    return false;
  }
  std::vector<unsigned char> bytes(samples.size() * 2);
  for (std::size_t i = 0; i < samples.size(); ++i) PutLe16(bytes.data() + 2 * i, static_cast<std::uint16_t>(samples[i]));
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) failed_ = true;
  dataBytes_ += static_cast<std::uint32_t>(bytes.size());
  return !failed_;
}

bool WavWriter::Close() {
  if (!file_) return false;
  unsigned char size[4];
  PutLe32(size, 36 + dataBytes_);
  // After an earlier failure nothing is patched, and the header keeps the sizes for an empty
  // sound.
  bool ok = !failed_ && std::fseek(file_, 4, SEEK_SET) == 0 && std::fwrite(size, 1, 4, file_) == 4;
  PutLe32(size, dataBytes_);
  ok = ok && std::fseek(file_, 40, SEEK_SET) == 0 && std::fwrite(size, 1, 4, file_) == 4;
  // fclose stands on the left so that it runs whatever ok is; it also flushes, so a full disk may
  // only show up here.
  ok = std::fclose(file_) == 0 && ok;
  file_ = nullptr;
  return ok;
}

void WriteWavFile(const std::string& path, const Sound& sound) {
  WavWriter writer;
  // The chain stops at the first step that fails, and the writer's destructor then closes whatever
  // is open.
  if (!writer.Open(path, sound.SampleRate) || !writer.Write(sound.Samples) || !writer.Close())
    throw WavError("cannot write " + path);
}

std::vector<std::int16_t> Resample(std::span<const std::int16_t> samples, int fromRate, int toRate) {
  // Equal or non-positive rates and empty input give back an unchanged copy, which also keeps zero
  // out of the divisions below.
  if (fromRate <= 0 || toRate <= 0 || fromRate == toRate || samples.empty())
    return std::vector<std::int16_t>(samples.begin(), samples.end());
  constexpr int kHalfWidth = 16;  // taps on each side, in input samples (scaled when decimating)
  // Input samples per output sample: 22050 to 16000 gives about 1.378, a cut-off of about 0.327 of
  // the input rate (7200 Hz) and a reach of about 22 samples.
  const double step = double(fromRate) / toRate;
  // The cut-off, as a fraction of the input rate: just below the lower rate's Nyquist limit.
  const double cutoff = 0.45 * std::min(1.0, 1.0 / step);
  const double reach = kHalfWidth / std::min(1.0, 1.0 / step);
  const long count = static_cast<long>(samples.size());
  const std::size_t outCount = static_cast<std::size_t>(double(samples.size()) / step);
  std::vector<std::int16_t> out;
  out.reserve(outCount);
  for (std::size_t i = 0; i < outCount; ++i) {
    const double x = double(i) * step;
    // Near either end the range is cut to the samples that exist, so what lies outside counts as
    // silence.
    const long first = std::max(0L, static_cast<long>(std::ceil(x - reach)));
    const long last = std::min(count - 1, static_cast<long>(std::floor(x + reach)));
    double sum = 0;
    for (long k = first; k <= last; ++k) {
      const double t = x - double(k);
      // At t = 0 the quotient would be 0 / 0; 2 * cutoff is its limit.
      const double sinc = t == 0 ? 2 * cutoff : std::sin(2 * std::numbers::pi * cutoff * t) / (std::numbers::pi * t);
      // Falls from 1 at the centre to 0 at the reach, so the sinc fades out instead of being
      // chopped off, which would let more of the unwanted band through.
      const double window = 0.5 + 0.5 * std::cos(std::numbers::pi * t / reach);
      sum += samples[static_cast<std::size_t>(k)] * sinc * window;
    }
    // The filter can overshoot on loud input, and without the clamp such a peak would wrap to the
    // opposite sign.
    out.push_back(static_cast<std::int16_t>(std::clamp(std::lround(sum), -32768L, 32767L)));
  }
  return out;
}

}  // namespace vrk::speech
