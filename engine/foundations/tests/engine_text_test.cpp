#include "engine/foundations/engine_text.h"

#include <gtest/gtest.h>

namespace vrk {
namespace {

TEST(EngineLiteral, ConvertsUtf8ToWindows1250AtCompileTime) {
  static_assert("zażółć"_w == std::string_view("za\xBF\xF3\xB3\xE6"));
  static_assert("ŁÓDŹ"_w.size() == 4);
  // Letters Windows-1250 lacks are held at their Windows-1252 bytes.
  static_assert("è"_w == std::string_view("\xE8"));
  static_assert("ñ"_w == std::string_view("\xF1"));
  static_assert("Œ"_w == std::string_view("\x8C"));
  EXPECT_EQ(""_w.size(), 0u);
}

TEST(EngineText, RoundTripsEveryByteThroughUtf8) {
  for (int b = 0; b < 256; ++b) {
    std::string s(1, static_cast<char>(b));
    EXPECT_EQ(Utf8ToEngine(EngineToUtf8(s)), s) << "byte " << b;
  }
}

TEST(EngineText, StrictConversionRefusesWhatHasNoByte) {
  struct Case {
    std::string utf8;
    bool ok;
  } cases[] = {
      {"gęś", true}, {"\xD0\x96", false} /* Cyrillic Zhe */, {"\xC3", false} /* cut sequence */, {"\xE2\x82", false},
      {"plain", true},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf8ToEngineStrict(c.utf8).has_value(), c.ok) << c.utf8;
  EXPECT_EQ(Utf8ToEngine("\xD0\x96x"), "?x");
  // An encoded surrogate is no character: its bytes stay, and what follows
  // is read (also at the very end of the text).
  EXPECT_EQ(Utf8ToEngine("\xED\xA0\x80x"), "\xED\xA0\x80x");
  EXPECT_EQ(Utf8ToEngine("a\xED\xBB\xBB"), "a\xED\xBB\xBB");
  EXPECT_EQ(Utf8ToUtf16("\xED\xA0\x80x"), u"\uFFFD\uFFFD\uFFFDx");
}

TEST(EngineText, Utf16RoundTrip) {
  std::string s = "żółw \xF0\x9F\x98\x80";  // includes a character outside the BMP
  EXPECT_EQ(Utf16ToUtf8(Utf8ToUtf16(s)), s);
  EXPECT_EQ(Utf8ToUtf16("\xC3").size(), 1u);  // malformed input becomes one replacement
}

}  // namespace
}  // namespace vrk
