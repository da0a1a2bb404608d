/*
 * Checks the conversions from plain text to its HTML and URL forms and back from HTML. Expected
 * values sit in case tables, and the decoder's UTF-16 results are turned into UTF-8 there so that
 * a failure prints readable text. The random rounds then tie the escaper to the decoder, since
 * decoding an escaped text has to return the original.
 */
#include "engine/foundations/html_entities.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/foundations/engine_text.h"
#include "engine/foundations/url_encoding.h"

namespace vrk {
namespace {

TEST(HtmlEntities, TableHoldsTheNamedReferencesInOrder) {
  // Stops the test on a wrong size, because the lines below index up to entry 127.
  ASSERT_EQ(HtmlEntities.size(), 128u);
  EXPECT_EQ(HtmlEntities[0].text, "&nbsp;");
  EXPECT_EQ(HtmlEntities[0].code, u' ');
  // The Latin-1 names follow in code order, 161 to 255.
  for (int i = 1; i <= 95; ++i) EXPECT_EQ(HtmlEntities[static_cast<std::size_t>(i)].code, 160 + i) << i;
  EXPECT_EQ(HtmlEntities[1].text, "&iexcl;");
  EXPECT_EQ(HtmlEntities[95].text, "&yuml;");
  EXPECT_EQ(HtmlEntities[96].text, "&quot;");
  EXPECT_EQ(HtmlEntities[127].text, "&euro;");
  EXPECT_EQ(HtmlEntities[127].code, 8364);
  for (const auto& e : HtmlEntities) {
    EXPECT_TRUE(e.text.starts_with("&") && e.text.ends_with(";")) << e.text;
    EXPECT_EQ(HtmlEntityToWide(Utf8ToUtf16(e.text)), std::u16string(1, e.code)) << e.text;
  }
}

TEST(HtmlEntities, Decode) {
  struct Case {
    std::u16string text, decoded;
  } cases[] = {
      {u"&amp;lt;", u"&lt;"},  // one pass
      {u"&#261;", u"ą"},
      {u"a&nbsp;b", u"a b"},
      {u"&Nbsp;", u"&Nbsp;"},
      {u"&#x105;", u"&#x105;"},
      {u"a & b", u"a & b"},
      {u"&", u"&"},
      {u"&&lt;", u"&<"},
      {u"&lt", u"&lt"},
      {u"&#;x", u"&#;x"},
      {u"&;", u"&;"},
      {u"&#65601;", u"A"},  // 65601 keeps its low 16 bits: 65
      {u"&#99999999999999999999999;", std::u16string(1, static_cast<char16_t>(0xFFFF))},
      {u"&euro;&OElig;&#48;", u"€Œ0"},
      {u"x&unknown;y", u"x&unknown;y"},
      {u"&#12", u"&#12"},
      {u"&ą;", u"&ą;"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utf16ToUtf8(DecodeHtmlEntities(c.text)), Utf16ToUtf8(c.decoded)) << Utf16ToUtf8(c.text);
  EXPECT_EQ(HtmlEntityToWide(u"&#1a;"), u"&#1a;");
}

TEST(HtmlEntities, Escape) {
  // A CR LF pair gives one break, not two, and a lone CR or LF gives one as well.
  EXPECT_EQ(EscapeHtmlText(u"a\r\nb\rc\nd"), u"a<br>b<br>c<br>d");
  EXPECT_EQ(EscapeHtmlText(u"\r\n\r\n"), u"<br><br>");
  EXPECT_EQ(EscapeHtmlText(u"<a href=\"x\">&'"), u"&lt;a href=\"x\"&gt;&amp;'");
}

// Arbitrary wide text never makes the decoder fail and never grows it; escaped
// text decodes back apart from the line breaks.
TEST(HtmlEntities, SurvivesRandomInput) {
  // The fixed seed gives the same texts in every run, so a failure can be repeated.
  std::mt19937 rng(777);
  const std::u16string alphabet = u"&#;amplt0123456789xX \u0105";
  for (int round = 0; round < 5000; ++round) {
    std::u16string text;
    for (int k = static_cast<int>(rng() % 20); k > 0; --k) text += alphabet[rng() % alphabet.size()];
    std::u16string decoded = DecodeHtmlEntities(text);
    EXPECT_LE(decoded.size(), text.size()) << Utf16ToUtf8(text);
    // The round trip is exact here because the alphabet holds no CR or LF.
    EXPECT_EQ(DecodeHtmlEntities(EscapeHtmlText(text)), text) << Utf16ToUtf8(text);
  }
  for (int round = 0; round < 2000; ++round) {
    std::u16string units;
    // Draws from the whole 16-bit range, so unpaired surrogates can turn up too.
    for (int k = static_cast<int>(rng() % 16); k > 0; --k) units += static_cast<char16_t>(rng() % 0x10000);
    EXPECT_LE(DecodeHtmlEntities(units).size(), units.size());
    EXPECT_GE(EscapeHtmlText(units).size(), units.size() / 2);
  }
}

// The language decides how a byte is read before it becomes UTF-8: 0xE0 is à for language 1 and
// gives %C3%A0, but Cyrillic а for language 6 and gives %D0%B0.
TEST(UrlEncoding, PercentEncodesUtf8) {
  struct Case {
    std::string text;
    int language;
    std::string encoded;
  } cases[] = {
      {"\xB9 b", 0, "%C4%85%20b"},  // ą, a blank and b
      {"a&b/c?d=e'\"", 1, "a&b/c?d=e'\""},
      {"#%*+<>[]", 1, "%23%25%2A%2B%3C%3E%5B%5D"},
      {"\t\x7F", 1, "%09\x7F"},
      {"\xE0", 1, "%C3%A0"},
      {"\xE0", 6, "%D0%B0"},  // Cyrillic а
      {"", 0, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(UrlEncodeUtf8(c.text, c.language), c.encoded) << c.text;
}

}  // namespace
}  // namespace vrk
