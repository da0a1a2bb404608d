/*
 * Writes and reads integers, single bytes and length-prefixed strings on standard streams in a
 * fixed byte order that does not depend on the machine. Strings pass their length through
 * StreamWriteInt and StreamReadInt, so a change to the integer layout changes the string layout
 * too.
 */
#include "stream_helpers.h"

#include <algorithm>
#include <array>

namespace vrk {

void StreamWriteInt(std::ostream& stream, std::int32_t value) {
  const auto u = static_cast<std::uint32_t>(value);
  const std::array<char, 4> bytes{static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF),
                                  static_cast<char>((u >> 16) & 0xFF), static_cast<char>((u >> 24) & 0xFF)};
  stream.write(bytes.data(), bytes.size());
}

void StreamWriteByte(std::ostream& stream, std::uint8_t value) { stream.put(static_cast<char>(value)); }

void StreamWriteString(std::ostream& stream, std::string_view text) {
  StreamWriteInt(stream, static_cast<std::int32_t>(text.size()));
  stream.write(text.data(), static_cast<std::streamsize>(text.size()));
}

bool StreamReadInt(std::istream& stream, std::int32_t& value) {
  std::array<char, 4> bytes{};
  value = 0;
  if (!stream.read(bytes.data(), bytes.size())) return false;
  std::uint32_t u = 0;
  // Rebuilds the number from the highest byte down: 2C 01 00 00 gives 0x012C, which is 300. The
  // cast to unsigned char keeps a byte of 0x80 or more from being sign-extended over the higher
  // bits.
  for (int i = 3; i >= 0; --i) u = (u << 8) | static_cast<unsigned char>(bytes[static_cast<std::size_t>(i)]);
  value = static_cast<std::int32_t>(u);
  return true;
}

bool StreamReadByte(std::istream& stream, std::uint8_t& value) {
  char c = 0;
  value = 0;
  if (!stream.get(c)) return false;
  value = static_cast<std::uint8_t>(c);
  return true;
}

bool StreamReadString(std::istream& stream, std::string& text) {
  text.clear();
  std::int32_t n = 0;
  if (!StreamReadInt(stream, n)) return false;
  // Read in pieces, so that a damaged length never makes a huge buffer
  // before the stream turns out to be short.
  constexpr std::size_t kPiece = 1 << 16;
  // A negative length must become 0 before the conversion, which would otherwise turn it into a
  // huge size.
  std::size_t left = n > 0 ? static_cast<std::size_t>(n) : 0;
  while (left > 0) {
    const std::size_t take = std::min(left, kPiece);
    const std::size_t at = text.size();
    text.resize(at + take);
    if (!stream.read(text.data() + at, static_cast<std::streamsize>(take))) {
      text.clear();
      return false;
    }
    left -= take;
  }
  return true;
}

}  // namespace vrk
