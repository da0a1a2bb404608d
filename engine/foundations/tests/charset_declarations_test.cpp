/*
 * Checks how the encoding that an HTML or XML document declares about itself is found, read and
 * replaced. The lower layer finds tags and attributes by position, counted from 1, and the upper
 * layer turns the label found into an encoding number or writes the label of a given number. The
 * tests go from attributes and tags to whole declarations and end with random markup. A document
 * without a declaration has to come through unchanged.
 */
#include "engine/foundations/charset_declarations.h"

#include <gtest/gtest.h>

#include <random>

namespace vrk {
namespace {

TEST(TagAttributes, FindAttribute) {
  struct Case {
    std::string text, name;
    // The range includes both ends, and an end beyond the text, such as 99, is cut back to the
    // text's last character.
    int start, end;
    bool found;
    std::string value;
    // These cover the whole attribute and not just its value: name, equals sign, quotes and value.
    // So y='q r' has length 7, although its value has three characters.
    int position, length;
  } cases[] = {
      {R"(<info tekst="a b" typ="%number%">)", "tekst", 1, 99, true, "a b", 7, 11},
      {R"(<info tekst="a b" typ="%number%">)", "TYP", 1, 99, true, "%number%", 19, 14},
      {"x=1 y='q r' z=2", "y", 1, 15, true, "q r", 5, 7},
      {"x=1 y=abc z=2", "y", 1, 15, true, "abc", 5, 5},
      {"x=1 y=abcdef", "y", 1, 8, true, "ab", 5, 4},     // clamped to the end
      {"y=\"open", "y", 1, 7, true, "open", 1, 7},        // no closing quote
      {"ay=1", "y", 1, 4, false, "", 0, 0},              // only at the start or after a blank
      {"a;y=1", "y", 1, 5, false, "", 0, 0},
      {"a y=1", "y", 3, 5, true, "1", 3, 3},
      {"a y=1", "y", 1, 2, false, "", 0, 0},             // beyond the end
      {"y=", "y", 1, 2, true, "", 1, 2},
      {"", "y", 1, 0, false, "", 0, 0},
  };
  for (const auto& c : cases) {
    std::string value;
    int position = 0, length = 0;
    ASSERT_EQ(FindAttribute(c.text, c.name, c.start, c.end, value, position, length), c.found) << c.text;
    // For an attribute that was not found the outputs are not checked, so callers should look at
    // them only after a true result.
    if (!c.found) continue;
    EXPECT_EQ(value, c.value) << c.text;
    EXPECT_EQ(position, c.position) << c.text;
    EXPECT_EQ(length, c.length) << c.text;
  }
  EXPECT_EQ(GetTagAttribute(R"(<info tekst="Jan" typ="%propname%">)", "typ"), "%propname%");
  EXPECT_EQ(GetTagAttribute("<info>", "typ"), "");
}

// The result is the position of the "<", or the length of the text plus one when there is no such
// tag: 7 for the six characters of "<meta>" searched from 2. The name must match whole, so
// "<metadata>" is passed over.
TEST(TagAttributes, FindTag) {
  EXPECT_EQ(FindTag("<p><META name=x>", "meta", 1), 4);
  EXPECT_EQ(FindTag("<metadata><meta>", "meta", 1), 11);
  EXPECT_EQ(FindTag("<meta>", "meta", 2), 7);
  EXPECT_EQ(FindTag("<meta", "meta", 1), 6);
  EXPECT_EQ(FindTag("", "meta", 1), 1);
}

// The first meta tag has no http-equiv attribute, so a reader that looked only at the first one
// would miss the declaration in the second.
const std::string kHtml =
    R"(<html><head><meta name="x" content="y"><META HTTP-EQUIV="Content-Type" content="text/html; charset=ISO-8859-2"></head>)";

TEST(CharsetDeclarations, Html) {
  EXPECT_EQ(DetectDocumentEncoding(kDocumentHtml, kHtml), 3);
  EXPECT_TRUE(HasEncodingDeclaration(kDocumentHtml, kHtml));
  std::string page = kHtml;
  // The new label is written and then read back below, which shows that writer and reader agree on
  // number 5.
  SetDocumentEncoding(kDocumentHtml, page, 5);
  EXPECT_NE(page.find(R"(content="text/html; charset=UTF-8">)"), std::string::npos) << page;
  EXPECT_EQ(DetectDocumentEncoding(kDocumentHtml, page), 5);

  // Inside the content the word "charset" counts only at the start or after a blank, as for any
  // attribute. A refresh tag is skipped, but the first content-type tag ends the search even when
  // it names no charset. The short form with a bare charset attribute is not recognised.
  struct Case {
    std::string text;
    int charset;
  } cases[] = {
      {R"(<meta http-equiv="content-type" content="text/html;charset=windows-1250">)", 0},  // no blank
      {R"(<meta http-equiv='Content-Type' content='charset=windows-1250'>)", 1},
      {R"(<meta http-equiv=content-type content=charset=utf-8>)", 5},
      {R"(<meta charset="utf-8">)", 0},
      {R"(<meta http-equiv="refresh" content="5"><meta http-equiv="content-type" content="text/html; charset=utf-8">)", 5},
      {R"(<meta http-equiv="content-type" content="text/html"><meta http-equiv="content-type" content="text/html; charset=utf-8">)", 0},
      {"<p>nothing</p>", 0},
      {R"(<meta http-equiv="content-type" content="text/html; charset=koi8-r">)", 6},
      {R"(<meta http-equiv="content-type" content="text/html; charset=ibm866">)", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(DetectDocumentEncoding(kDocumentHtml, c.text), c.charset) << c.text;
}

TEST(CharsetDeclarations, Xml) {
  const std::string xml = R"(<?xml version="1.0" encoding="windows-1250"?><doc encoding="utf-8"/>)";
  EXPECT_EQ(DetectDocumentEncoding(kDocumentXml, xml), 1);
  std::string doc = xml;
  SetDocumentEncoding(kDocumentXml, doc, 5);
  EXPECT_EQ(doc, R"(<?xml version="1.0" encoding="UTF-8"?><doc encoding="utf-8"/>)");
  // The new value is put in double quotes even where the old one had single quotes, and the
  // version attribute keeps its own.
  std::string single = "<?xml version='1.0' encoding='iso-8859-2'?>";
  SetDocumentEncoding(kDocumentXml, single, 1);
  EXPECT_EQ(single, R"(<?xml version='1.0' encoding="Windows-1250"?>)");
  // A later element's encoding is never the declaration.
  EXPECT_EQ(DetectDocumentEncoding(kDocumentXml, R"(<?xml version="1.0"?><doc encoding="utf-8"/>)"), 0);
  EXPECT_FALSE(HasEncodingDeclaration(kDocumentXml, R"(<doc encoding="utf-8"/>)"));
}

TEST(CharsetDeclarations, DocumentsWithoutDeclarationAndOtherKinds) {
  const std::string plain = "<html><body>tekst</body></html>";
  EXPECT_EQ(DetectDocumentEncoding(kDocumentHtml, plain), 0);
  std::string copy = plain;
  SetDocumentEncoding(kDocumentHtml, copy, 5);
  EXPECT_EQ(copy, plain);
  // Kinds other than HTML and XML give 12 whatever the text holds, and for them the writer must
  // leave the text alone.
  EXPECT_EQ(DetectDocumentEncoding(2, kHtml), 12);
  EXPECT_FALSE(HasEncodingDeclaration(2, kHtml));
  copy = kHtml;
  SetDocumentEncoding(2, copy, 5);
  EXPECT_EQ(copy, kHtml);
}

// Numbers without a label of their own, among them 0, 11, 12 and those out of range, must leave
// the old declaration standing, so that no invalid name gets into a document.
TEST(CharsetDeclarations, OnlyValidLabelsAreWritten) {
  struct Case {
    int charset;
    std::string declared;  // empty: the declaration stays as it was
  } cases[] = {
      {1, "Windows-1250"}, {2, "Windows-1252"}, {3, "ISO-8859-2"}, {4, "ISO-8859-5"}, {5, "UTF-8"},
      {6, "KOI8-R"},       {7, "CP850"},        {10, "CP866"},     {0, ""},           {11, ""},
      {12, ""},            {99, ""},            {-1, ""},
  };
  for (const auto& c : cases) {
    std::string page = kHtml;
    SetDocumentEncoding(kDocumentHtml, page, c.charset);
    std::string expected = c.declared.empty() ? "charset=ISO-8859-2" : "charset=" + c.declared;
    // The closing quote is part of the search, so a label with extra characters behind it would
    // not pass.
    EXPECT_NE(page.find(expected + "\""), std::string::npos) << c.charset << ": " << page;
  }
  std::string koi = kHtml;
  SetDocumentEncoding(kDocumentHtml, koi, 6);
  EXPECT_EQ(DetectDocumentEncoding(kDocumentHtml, koi), 6);
}

// Random markup: attributes found lie inside the range scanned, and the
// declarations never make the readers fail.
TEST(CharsetDeclarations, SurviveRandomMarkup) {
  // The fixed seed gives the same texts on each run, so a failure can be repeated.
  std::mt19937 rng(4242);
  const char* pieces[] = {"<meta", "<?xml", " ", "http-equiv=", "content=", "charset=", "encoding=", "\"",
                          "'", ">", "content-type", "utf-8", ";", "x"};
  for (int round = 0; round < 5000; ++round) {
    std::string text;
    for (int k = static_cast<int>(rng() % 14); k > 0; --k) text += pieces[rng() % std::size(pieces)];
    // Start and end run from 0 to one past the text, and start may lie behind end, so empty and
    // reversed ranges are tried as well.
    const int start = static_cast<int>(rng() % (text.size() + 2));
    const int end = static_cast<int>(rng() % (text.size() + 2));
    std::string value;
    int position = 0, length = 0;
    if (FindAttribute(text, "charset", start, end, value, position, length)) {
      EXPECT_GE(position, std::max(start, 1)) << text;
      EXPECT_LE(position + length - 1, std::min(end, static_cast<int>(text.size()))) << text;
      // The length also counts the name, the equals sign and the quotes, so the value can never be
      // longer.
      EXPECT_LE(value.size(), static_cast<std::size_t>(length)) << text;
    }
    for (int kind : {kDocumentHtml, kDocumentXml}) {
      // Asked of the original text before the copy is rewritten, because it decides whether the
      // copy has to stay equal to it.
      const bool declared = HasEncodingDeclaration(kind, text);
      std::string copy = text;
      SetDocumentEncoding(kind, copy, 5);
      if (!declared) {
        EXPECT_EQ(copy, text);
      }
      EXPECT_LE(DetectDocumentEncoding(kind, copy), 6) << copy;
    }
  }
}

}  // namespace
}  // namespace vrk
