#include "line_codec.h"

#include "line_codec_keys.h"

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

using RangeTable = std::array<signed char, 256>;

// For every code, the reserved range (0, 1 or 2) it falls into, or -1, in
// the single-range scheme (only range 0) or the three-range scheme.
constexpr RangeTable MakeRangeTable(bool threeRanges) {
  RangeTable table{};
  for (int b = 0; b < 256; ++b) {
    int range = -1;
    if (b <= 32 || b == kEscape[0]) {
      range = 0;
    } else if (threeRanges && ((b >= 126 && b <= 190) || b == kEscape[1])) {
      range = 1;
    } else if (threeRanges && (b >= 191 || b == kEscape[2])) {
      range = 2;
    }
    table[static_cast<std::size_t>(b)] = static_cast<signed char>(range);
  }
  return table;
}
constexpr RangeTable kSingleRange = MakeRangeTable(false);
constexpr RangeTable kThreeRanges = MakeRangeTable(true);

const RangeTable& ReservedRanges(bool threeRanges) { return threeRanges ? kThreeRanges : kSingleRange; }

// Whether the decoded text now ends with the stop text (never for an empty one).
bool EndsWithStop(const char* begin, const char* end, std::string_view stop) {
  const auto n = static_cast<std::size_t>(end - begin);
  return !stop.empty() && n >= stop.size() && std::string_view(end - stop.size(), stop.size()) == stop;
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

// Decodes the additive scheme, stopping after the stop text when given.
void UnscrambleAdditive(std::string_view text, const KeyRow& keys, std::string_view stop, std::string& out) {
  const int bound = kAdditiveLowerBound;
  const int span = 256 - bound;
  const std::size_t n = text.size();
  out.resize(n);
  char* const begin = out.data();
  char* o = begin;
  for (std::size_t i = 0; i < n; ++i) {
    int c = static_cast<unsigned char>(text[i]);
    if (c >= bound) c = bound + (c - bound - keys[(n + i + 1) % 10] % span + span) % span;
    *o++ = static_cast<char>(c);
    if (!stop.empty() && EndsWithStop(begin, o, stop)) break;
  }
  out.resize(static_cast<std::size_t>(o - begin));
}

void ScrambleXor(std::string_view text, const KeyRow& keys, bool threeRanges, std::string& out) {
  const RangeTable& ranges = ReservedRanges(threeRanges);
  unsigned char check = kCheckStart;
  for (char c : text) check ^= static_cast<unsigned char>(c);
  if (const int range = ranges[check]; range >= 0) check = static_cast<unsigned char>(check + kOffset[range]);
  out.resize(text.size() * 2 + 1);
  char* const begin = out.data();
  char* o = begin;
  std::size_t k = 0;
  for (char c : text) {
    auto r = static_cast<unsigned char>(static_cast<unsigned char>(c) ^ check ^ keys[k]);
    k = k == 9 ? 0 : k + 1;
    if (const int range = ranges[r]; range >= 0) {
      *o++ = static_cast<char>(kEscape[range]);
      r = static_cast<unsigned char>(r + kOffset[range]);
    }
    *o++ = static_cast<char>(r);
  }
  *o++ = static_cast<char>(check);
  out.resize(static_cast<std::size_t>(o - begin));
}

// Decodes the XOR schemes, stopping after the stop text when given; false
// when the text is no line that ScrambleXor could have written (a bare
// reserved code, an escape without its character, an escaped code outside
// the escape's range).
bool UnscrambleXor(std::string_view text, const KeyRow& keyRow, bool threeRanges, std::string_view stop,
                   std::string& out) {
  const RangeTable& ranges = ReservedRanges(threeRanges);
  const auto check = static_cast<unsigned char>(text.back());
  if (ranges[check] >= 0) return false;
  // The key bytes already XORed with the check byte, in a local copy (the
  // writes through char* would otherwise make the compiler reload them).
  KeyRow mask;
  for (std::size_t i = 0; i < mask.size(); ++i) mask[i] = static_cast<unsigned char>(keyRow[i] ^ check);
  const std::size_t n = text.size() - 1;
  // The last character of the stop text, tested first (no stop: never met).
  const int stopLast = stop.empty() ? -1 : stop.back();
  // Short lines decode on the stack, so the result is sized only once.
  char local[256];
  std::string big;
  char* const begin = n <= sizeof local ? local : (big.resize(n), big.data());
  char* o = begin;
  const char* in = text.data();
  std::size_t k = 0;
  for (std::size_t j = 0; j < n; ++j) {
    auto b = static_cast<unsigned char>(in[j]);
    if (const int range = ranges[b]; range >= 0) {
      if (b != kEscape[range] || j + 1 >= n) return false;
      b = static_cast<unsigned char>(static_cast<unsigned char>(in[++j]) - kOffset[range]);
      if (ranges[b] != range) return false;
    }
    const auto c = static_cast<char>(b ^ mask[k]);
    *o++ = c;
    k = k == 9 ? 0 : k + 1;
    if (c == stopLast && (stop.size() == 1 || EndsWithStop(begin, o, stop))) break;
  }
  out.assign(begin, static_cast<std::size_t>(o - begin));
  return true;
}

// Whether a view points into the result buffer it is to be written to.
bool Aliases(std::string_view text, const std::string& result) {
  return !text.empty() && text.data() >= result.data() && text.data() < result.data() + result.size();
}

bool ValidKeys(int editionNumber, int variant) {
  return InRange(editionNumber, 1, kEditions) && InRange(variant, 1, kVariants);
}

}  // namespace

void TKod::ScrambleLine(std::string_view text, int editionNumber, int variant, bool strong, std::string& result) const {
  if (Aliases(text, result)) {
    const std::string copy(text);
    ScrambleLine(copy, editionNumber, variant, strong, result);
  } else if (text.empty()) {
    result.clear();
  } else if (!ValidKeys(editionNumber, variant)) {
    result.assign(text);
  } else if (editionNumber <= 3) {
    ScrambleAdditive(text, Keys(editionNumber, variant), result);
  } else {
    ScrambleXor(text, Keys(editionNumber, variant), UsesThreeRanges(editionNumber, variant, strong), result);
  }
}

void TKod::UnscrambleLine(std::string_view text, int editionNumber, int variant, bool strong,
                          std::string& result) const {
  UnscrambleHead(text, editionNumber, variant, strong, {}, result);
}

void TKod::UnscrambleHead(std::string_view text, int editionNumber, int variant, bool strong, std::string_view stop,
                          std::string& result) const {
  if (Aliases(text, result)) {
    const std::string copy(text);
    UnscrambleHead(copy, editionNumber, variant, strong, stop, result);
  } else if (text.empty()) {
    result.clear();
  } else if (!ValidKeys(editionNumber, variant)) {
    result.assign(text);
  } else if (editionNumber <= 3) {
    UnscrambleAdditive(text, Keys(editionNumber, variant), stop, result);
  } else if (!UnscrambleXor(text, Keys(editionNumber, variant), UsesThreeRanges(editionNumber, variant, strong), stop,
                            result)) {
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
