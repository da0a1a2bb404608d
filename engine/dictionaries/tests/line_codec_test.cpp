/*
 * Checks that the line coder gives back what it was given: ScrambleLine and UnscrambleLine are
 * inverse for editions 1 to 26, variants 1 to 6 and both strengths, and UnscrambleHead decodes as
 * far as the first separator. Editions 1 to 3 keep a line's length; later ones may write a
 * character as an escape pair and must keep their output out of reserved code ranges. Outside
 * these editions and variants, and for stored lines that cannot be decoded, text comes back
 * unchanged. The last test checks the constants on which the escape pairs rest.
 */
#include "engine/dictionaries/line_codec.h"

#include "engine/dictionaries/line_codec_keys.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/foundations/engine_text.h"

namespace vrk {
namespace {

using namespace line_codec_data;

// Makes lines with control codes readable in failure messages, two digits a byte: code 10 gives
// "0A".
std::string Hex(std::string_view s) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (char c : s) {
    out += digits[Byte(c) >> 4];
    out += digits[Byte(c) & 15];
  }
  return out;
}

// Random lines: mostly printable engine text, some with every byte value.
std::vector<std::string> RandomLines(std::mt19937& rng, int count) {
  std::vector<std::string> lines;
  std::uniform_int_distribution<int> len(1, 120), any(0, 255), printable(32, 255), kind(0, 3);
  for (int i = 0; i < count; ++i) {
    std::string s(static_cast<std::size_t>(len(rng)), ' ');
    // About one line in four draws from all 256 codes, the others from 32 up.
    bool all = kind(rng) == 0;
    for (char& c : s) c = static_cast<char>(all ? any(rng) : printable(rng));
    lines.push_back(s);
  }
  lines.push_back("a");
  // The count constructor is needed here, as a literal holding only a zero byte would give an
  // empty string.
  lines.push_back(std::string(1, '\0'));
  // Each character is itself the escape code, which brings the coded line close to its longest
  // form.
  lines.push_back(std::string(300, static_cast<char>(kEscape[0])));
  lines.push_back(std::string("dom_#N1 house, home"));
  return lines;
}

// Every coded character of the XOR schemes, with each escape pair read as
// one character: the escaped codes never appear bare.
void ExpectOutsideReservedRanges(const std::string& coded, bool threeRanges, const std::string& context) {
  // A failed ASSERT in this helper ends only the helper; the calling test goes on with its next
  // line.
  for (std::size_t i = 0; i < coded.size(); ++i) {
    unsigned char b = Byte(coded[i]);
    ASSERT_GT(b, 32) << context;
    bool escape = b == kEscape[0] || (threeRanges && (b == kEscape[1] || b == kEscape[2]));
    // A pair is read only if its second half comes before the last byte. The first escape code in
    // either of the last two places therefore counts as bare and fails below.
    if (escape && i + 1 < coded.size() - 1) {
      ++i;
      b = Byte(coded[i]);
      ASSERT_TRUE(b > 32 && b < 126 && b != kEscape[0]) << context;
    } else if (threeRanges) {
      ASSERT_TRUE(b < 126 && b != kEscape[0]) << context << " at " << i;
    } else {
      ASSERT_NE(b, kEscape[0]) << context << " at " << i;
    }
  }
}

TEST(LineCodec, RoundTripsEveryEditionAndVariant) {
  std::mt19937 rng(2101);
  const auto lines = RandomLines(rng, 60);
  const TKod& coder = LineCoder();
  for (int edition = 1; edition <= 26; ++edition) {
    for (int variant = 1; variant <= 6; ++variant) {
      for (bool strong : {false, true}) {
        for (const auto& line : lines) {
          const std::string context = "edition " + std::to_string(edition) + " variant " + std::to_string(variant) +
                                      (strong ? " strong" : "") + " line " + Hex(line);
          std::string coded = coder.ScrambleLine(line, edition, variant, strong);
          ASSERT_EQ(coder.UnscrambleLine(coded, edition, variant, strong), line) << context;
          std::string head;
          coder.UnscrambleHead(coded, edition, variant, strong, "_", head);
          // The head keeps its separator: "dom_#N1 house, home" gives "dom_". A line without one
          // is decoded whole.
          const auto sep = line.find('_');
          ASSERT_EQ(head, sep == std::string::npos ? line : line.substr(0, sep + 1)) << context;
          if (edition <= 3) {
            ASSERT_EQ(coded.size(), line.size()) << context;
            for (std::size_t i = 0; i < line.size(); ++i) {
              if (Byte(line[i]) < 30) {
                ASSERT_EQ(coded[i], line[i]) << context;
              }
            }
          } else {
            // Each character may become a pair, with one more byte for the line: 300 characters
            // give at most 601.
            ASSERT_LE(coded.size(), 2 * line.size() + 1) << context;
            ExpectOutsideReservedRanges(coded, strong || (edition > 11 && variant == 5), context);
          }
        }
      }
    }
  }
}

TEST(LineCodec, KeysTheStoredFormByEditionAndVariant) {
  const TKod& coder = LineCoder();
  const std::string line = "house_#N1 dom, domek";
  // Only inequality is checked: edition and variant must each change the stored form.
  EXPECT_NE(coder.ScrambleLine(line, 23, 1, false), line);
  EXPECT_NE(coder.ScrambleLine(line, 23, 1, false), coder.ScrambleLine(line, 23, 2, false));
  EXPECT_NE(coder.ScrambleLine(line, 23, 1, false), coder.ScrambleLine(line, 22, 1, false));
  EXPECT_NE(coder.ScrambleLine(line, 2, 1, false), line);
}

TEST(LineCodec, LeavesTextUnchangedOutsideItsKeys) {
  const TKod& coder = LineCoder();
  // An edition or variant just outside its range switches coding off in both directions instead of
  // failing.
  struct Case {
    int edition, variant;
  } cases[] = {{0, 1}, {27, 1}, {-3, 2}, {23, 0}, {23, 7}, {1, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(coder.ScrambleLine("abc", c.edition, c.variant, false), "abc") << c.edition << "/" << c.variant;
    EXPECT_EQ(coder.UnscrambleLine("abc", c.edition, c.variant, false), "abc") << c.edition << "/" << c.variant;
  }
  EXPECT_EQ(coder.ScrambleLine("", 23, 1, false), "");
  EXPECT_EQ(coder.UnscrambleLine("", 23, 1, false), "");
}

TEST(LineCodec, MalformedStoredLinesComeBackUnchanged) {
  const TKod& coder = LineCoder();
  const std::string escape(1, static_cast<char>(kEscape[0]));
  const std::string cases[] = {
      "plain text with blanks",  // a blank cannot be stored
      escape + "x",              // an escape without its character
      escape + "zx",             // an escaped code outside the escape's range
  };
  for (const auto& s : cases) EXPECT_EQ(coder.UnscrambleLine(s, 23, 1, false), s) << Hex(s);
}

TEST(LineCodec, ResultMayAliasTheInput) {
  const TKod& coder = LineCoder();
  std::string line("zażółć_gęślą jaźń"_w);
  const std::string plain = line;
  // Input and result are one string, so the coder must not clear or overwrite the result before it
  // has read the input.
  coder.ScrambleLine(line, 23, 4, false, line);
  EXPECT_NE(line, plain);
  coder.UnscrambleLine(line, 23, 4, false, line);
  EXPECT_EQ(line, plain);
}

TEST(LineCodecData, ConstantsKeepTheRangesApart) {
  ASSERT_EQ(kKeyRowCount, 26u * 6u);
  auto reserved = [](int b) {
    return b <= 32 || b >= 126 || b == kEscape[0] || b == kEscape[1] || b == kEscape[2];
  };
  // The three ranges are codes up to 32, 126 to 190, and 191 up; each escape also belongs to its
  // own range, so that it can be escaped itself.
  auto inRange = [](int r, int b) {
    if (b == kEscape[r]) return true;
    return r == 0 ? b <= 32 : r == 1 ? (b >= 126 && b <= 190) : b >= 191;
  };
  EXPECT_TRUE(kEscape[0] > 32 && kEscape[0] < 126);
  for (int r = 0; r < 3; ++r) {
    for (int other = 0; other < 3; ++other) {
      if (other != r) {
        EXPECT_FALSE(inRange(other, kEscape[r])) << "escape " << r << " inside range " << other;
      }
    }
    for (int b = 0; b < 256; ++b) {
      if (inRange(r, b)) {
        // The second half of a pair is the code plus the range's offset, modulo 256. If it fell on
        // a reserved code, it would need escaping in turn.
        EXPECT_FALSE(reserved((b + kOffset[r]) & 255)) << "range " << r << " code " << b;
      }
    }
  }
  // Agrees with the round trip test, where editions 1 to 3 leave codes below 30 as they are.
  EXPECT_GT(kAdditiveLowerBound, 29);
}

}  // namespace
}  // namespace vrk
