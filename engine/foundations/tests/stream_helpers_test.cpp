/*
 * Fixes the byte layout of the stream helpers: integers take four bytes, lowest first, and a
 * string is its length as such an integer followed by its bytes. The tests compare written bytes,
 * read a mixed sequence back in the same order, and feed in damaged lengths. A failed read returns
 * false and clears its target.
 */
#include "engine/foundations/stream_helpers.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/foundations/engine_text.h"

namespace vrk {
namespace {

// The cast keeps bytes from 0x80 up from being widened as negative numbers. Each byte takes two
// digits and a space, which with the terminating zero fills the buffer; the last space is removed.
std::string Hex(const std::string& bytes) {
  std::string out;
  char buf[4];
  for (char c : bytes) {
    std::snprintf(buf, sizeof buf, "%02X ", static_cast<unsigned char>(c));
    out += buf;
  }
  if (!out.empty()) out.pop_back();
  return out;
}

TEST(StreamEncoding, WritesLittleEndianItems) {
  // The length counts encoded bytes: the two letters of the last row take one byte each, so it is
  // 2.
  struct Case {
    std::string text;
    const char* hex;
  } strings[] = {
      {"", "00 00 00 00"},
      {"abc", "03 00 00 00 61 62 63"},
      {std::string("łą"_w), "02 00 00 00 B3 B9"},
  };
  for (const auto& c : strings) {
    std::ostringstream out;
    StreamWriteString(out, c.text);
    EXPECT_EQ(Hex(out.str()), c.hex) << c.text;
  }
  std::ostringstream out;
  StreamWriteInt(out, 0x01020304);
  StreamWriteInt(out, -2);
  StreamWriteByte(out, 0xFE);
  EXPECT_EQ(Hex(out.str()), "04 03 02 01 FE FF FF FF FE");
}

TEST(StreamEncoding, ReadsBackWhatWasWritten) {
  std::stringstream s;
  StreamWriteInt(s, -123456);
  StreamWriteString(s, std::string("zażółć"_w));
  StreamWriteByte(s, 200);
  StreamWriteString(s, "");
  std::int32_t n = 0;
  std::string text;
  std::uint8_t b = 0;
  EXPECT_TRUE(StreamReadInt(s, n));
  EXPECT_EQ(n, -123456);
  EXPECT_TRUE(StreamReadString(s, text));
  EXPECT_EQ(text, "zażółć"_w);
  EXPECT_TRUE(StreamReadByte(s, b));
  EXPECT_EQ(b, 200);
  EXPECT_TRUE(StreamReadString(s, text));
  EXPECT_EQ(text, "");
  EXPECT_FALSE(StreamReadInt(s, n));  // the stream is over
  EXPECT_EQ(n, 0);
}

TEST(StreamEncoding, ANegativeLengthIsTheEmptyStringAndAShortStreamFails) {
  // The literal is split because a hex escape would otherwise swallow the "a". The size is passed
  // so that zero bytes in such texts do not end them early.
  std::stringstream negative(std::string("\xFF\xFF\xFF\xFF" "abc", 7));
  std::string text = "x";
  EXPECT_TRUE(StreamReadString(negative, text));
  EXPECT_EQ(text, "");
  char next = 0;
  EXPECT_TRUE(negative.get(next));
  EXPECT_EQ(next, 'a');  // no bytes were taken after the length

  struct Case {
    std::string bytes;
  } shorts[] = {{std::string("\x05\x00\x00\x00" "ab", 6)}, {std::string("\x05\x00", 2)},
                {std::string("\xFF\xFF\xFF\x7F" "abc", 7)} /* a damaged, huge length */};
  for (const auto& c : shorts) {
    std::stringstream s(c.bytes);
    // Set anew for each row, so an empty text afterwards shows that the failing read cleared it.
    text = "x";
    EXPECT_FALSE(StreamReadString(s, text)) << Hex(c.bytes);
    EXPECT_EQ(text, "") << Hex(c.bytes);
  }
}

}  // namespace
}  // namespace vrk
