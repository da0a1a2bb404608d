// The small stream encoding of workspace and counter files: little-endian
// 32-bit integers, single bytes, and strings as a 32-bit length followed by
// exactly that many bytes (engine text, no terminator).
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <string_view>

namespace vrk {

void StreamWriteInt(std::ostream& stream, std::int32_t value);
void StreamWriteByte(std::ostream& stream, std::uint8_t value);
// The length (0 for the empty string), then the bytes.
void StreamWriteString(std::ostream& stream, std::string_view text);

// The readers return false when the stream ends before the item is complete
// (the output is then 0 or empty). A stored length of 0 or less reads as the
// empty string with no bytes after it.
bool StreamReadInt(std::istream& stream, std::int32_t& value);
bool StreamReadByte(std::istream& stream, std::uint8_t& value);
bool StreamReadString(std::istream& stream, std::string& text);

}  // namespace vrk
