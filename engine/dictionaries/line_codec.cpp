#include "line_codec.h"

#include "engine/foundations/char_set.h"

namespace vrk {

namespace {

using namespace line_codec_data;

constexpr int kEditions = 26;
constexpr int kVariants = 6;

const KeyRow& Keys(int edition, int variant) {
  return kKeys[static_cast<std::size_t>((edition - 1) * kVariants + (variant - 1))];
}

bool UsesThreeRanges(int edition, int variant, bool strong) { return strong || (edition > 11 && variant == 5); }

// The reserved range (0, 1 or 2) that a code falls into, or -1. Only the
// first range exists in the single-range scheme.
int ReservedRange(unsigned char b, int ranges) {
  if (b <= 32 || b == kEscape[0]) return 0;
  if (ranges == 1) return -1;
  if ((b >= 126 && b <= 190) || b == kEscape[1]) return 1;
  if (b >= 191 || b == kEscape[2]) return 2;
  return -1;
}

unsigned char Shift(unsigned char b, unsigned char offset) { return static_cast<unsigned char>(b + offset); }
unsigned char Unshift(unsigned char b, unsigned char offset) { return static_cast<unsigned char>(b - offset); }

// The check byte of a plain line, moved out of its reserved range.
unsigned char CheckByte(std::string_view text, int ranges) {
  unsigned char check = kCheckStart;
  for (char c : text) check ^= static_cast<unsigned char>(c);
  int range = ReservedRange(check, ranges);
  return range < 0 ? check : Shift(check, kOffset[range]);
}

void ScrambleAdditive(std::string_view text, const KeyRow& keys, std::string& out) {
  const int bound = kAdditiveLowerBound;
  const int span = 256 - bound;
  const std::size_t n = text.size();
  out.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    int c = static_cast<unsigned char>(text[i]);
    if (c >= bound) c = bound + (c - bound + keys[(n + i + 1) % 10] % span) % span;
    out[i] = static_cast<char>(c);
  }
}

void UnscrambleAdditive(std::string_view text, const KeyRow& keys, std::string& out) {
  const int bound = kAdditiveLowerBound;
  const int span = 256 - bound;
  const std::size_t n = text.size();
  out.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    int c = static_cast<unsigned char>(text[i]);
    if (c >= bound) c = bound + (c - bound - keys[(n + i + 1) % 10] % span + span) % span;
    out[i] = static_cast<char>(c);
  }
}

void ScrambleXor(std::string_view text, const KeyRow& keys, int ranges, std::string& out) {
  const unsigned char check = CheckByte(text, ranges);
  out.clear();
  out.reserve(text.size() * 2 + 1);
  for (std::size_t i = 0; i < text.size(); ++i) {
    auto r = static_cast<unsigned char>(static_cast<unsigned char>(text[i]) ^ check ^ keys[i % 10]);
    int range = ReservedRange(r, ranges);
    if (range >= 0) {
      out += static_cast<char>(kEscape[range]);
      r = Shift(r, kOffset[range]);
    }
    out += static_cast<char>(r);
  }
  out += static_cast<char>(check);
}

// False when the text is no line that ScrambleXor could have written.
bool UnscrambleXor(std::string_view text, const KeyRow& keys, int ranges, std::string& out) {
  const auto check = static_cast<unsigned char>(text.back());
  if (ReservedRange(check, ranges) >= 0) return false;
  const std::string_view body = text.substr(0, text.size() - 1);
  out.clear();
  out.reserve(body.size());
  std::size_t pos = 0;
  for (std::size_t j = 0; j < body.size(); ++j) {
    auto b = static_cast<unsigned char>(body[j]);
    int range = ReservedRange(b, ranges);
    if (range >= 0) {
      if (b != kEscape[range] || j + 1 >= body.size()) return false;
      b = Unshift(static_cast<unsigned char>(body[++j]), kOffset[range]);
      if (ReservedRange(b, ranges) != range) return false;
    }
    out += static_cast<char>(b ^ check ^ keys[pos % 10]);
    ++pos;
  }
  return CheckByte(out, ranges) == check;
}

// Whether a view points into the result buffer it is to be written to.
bool Aliases(std::string_view text, const std::string& result) {
  return !text.empty() && text.data() >= result.data() && text.data() < result.data() + result.size();
}

}  // namespace

void TKod::ScrambleLine(std::string_view text, int editionNumber, int variant, bool strong, std::string& result) const {
  if (Aliases(text, result)) {
    const std::string copy(text);
    ScrambleLine(copy, editionNumber, variant, strong, result);
    return;
  }
  if (text.empty()) {
    result.clear();
    return;
  }
  if (!InRange(editionNumber, 1, kEditions) || !InRange(variant, 1, kVariants)) {
    result.assign(text);
    return;
  }
  const KeyRow& keys = Keys(editionNumber, variant);
  if (editionNumber <= 3) {
    ScrambleAdditive(text, keys, result);
  } else {
    ScrambleXor(text, keys, UsesThreeRanges(editionNumber, variant, strong) ? 3 : 1, result);
  }
}

void TKod::UnscrambleLine(std::string_view text, int editionNumber, int variant, bool strong,
                          std::string& result) const {
  if (Aliases(text, result)) {
    const std::string copy(text);
    UnscrambleLine(copy, editionNumber, variant, strong, result);
    return;
  }
  if (text.empty()) {
    result.clear();
    return;
  }
  if (!InRange(editionNumber, 1, kEditions) || !InRange(variant, 1, kVariants)) {
    result.assign(text);
    return;
  }
  const KeyRow& keys = Keys(editionNumber, variant);
  if (editionNumber <= 3) {
    UnscrambleAdditive(text, keys, result);
  } else if (!UnscrambleXor(text, keys, UsesThreeRanges(editionNumber, variant, strong) ? 3 : 1, result)) {
    result.assign(text);
  }
}

std::string TKod::ScrambleLine(std::string_view text, int editionNumber, int variant, bool strong) const {
  std::string result;
  ScrambleLine(text, editionNumber, variant, strong, result);
  return result;
}

std::string TKod::UnscrambleLine(std::string_view text, int editionNumber, int variant, bool strong) const {
  std::string result;
  UnscrambleLine(text, editionNumber, variant, strong, result);
  return result;
}

const TKod& LineCoder() {
  static const TKod coder;
  return coder;
}

}  // namespace vrk
