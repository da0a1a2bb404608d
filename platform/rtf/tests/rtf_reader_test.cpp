#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "engine/foundations/engine_text.h"
#include "platform/rtf/rich_text.h"

namespace vrk {
namespace {

std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(VRK_FIXTURES) + "/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const char* StatusName(RtfReadStatus s) {
  switch (s) {
    case RtfReadStatus::Read: return "read";
    case RtfReadStatus::Damaged: return "damaged";
    case RtfReadStatus::NotRtf: return "not RTF";
  }
  return "?";
}

// The listing lines of the runs below share their tail when the format is
// the default one in a font.
std::string Plain(const std::string& text, const std::string& font = "", const std::string& size = "12") {
  return "run {" + text + "} font=" + font + " size=" + size + " bold=0 italic=0 underline=0 color=auto\n";
}

const std::string kLeft = "paragraph align=left first=0 left=0 right=0 bullet=no\n";

struct ReaderCase {
  const char* fixture;
  RtfReadStatus status;
  std::string listing;  // DocumentRunsListing of the document read
};

TEST(RtfReader, ReadsWhatEditorsAndWordProcessorsWrite) {
  const ReaderCase cases[] = {
      // Paragraphs: an empty one is kept, the last one needs no \par.
      {"paragraphs.rtf", RtfReadStatus::Read,
       kLeft + Plain("First paragraph", "Arial") + kLeft + Plain("Second", "Arial") + kLeft + kLeft +
           Plain("Last without a break", "Arial")},
      // A \par ending the document starts no paragraph; the one before it does.
      {"final_breaks.rtf", RtfReadStatus::Read, kLeft + Plain("One") + kLeft},
      // \'xx in the document's code page when the font declares no character set.
      {"code_page_1250.rtf", RtfReadStatus::Read, kLeft + Plain("Zażółć gęślą jaźń", "Tahoma")},
      {"literal_bytes.rtf", RtfReadStatus::Read, kLeft + Plain("Literal bytes: ąćęł", "Tahoma")},
      // The font's character set decides: 0 Windows-1252, 238 Windows-1250,
      // 204 Windows-1251, none the document's.
      {"font_charsets.rtf", RtfReadStatus::Read,
       kLeft + Plain("æ ", "Arial") + Plain("ć ", "Arial CE") + Plain("ж ", "Times New Roman Cyr") +
           Plain("æ", "Courier New")},
      // A font table without a group per font.
      {"font_table_plain.rtf", RtfReadStatus::Read, kLeft + Plain("А ", "Courier") + Plain("Ł", "Verdana")},
      // \u with \uc fallbacks (group-scoped, cut short by a brace), negative
      // values, a surrogate pair, and lone surrogates as U+FFFD.
      {"unicode.rtf", RtfReadStatus::Read,
       kLeft + Plain("Ł\uF09F€€ŽA😀 \uFFFDx\uFFFD") + kLeft + Plain("skip– done —short")},
      // Colour 0 is automatic when the table starts with an empty entry.
      {"colors.rtf", RtfReadStatus::Read,
       kLeft + "run {red } font= size=12 bold=0 italic=0 underline=0 color=FF0000\n" +
           "run {blue } font= size=12 bold=0 italic=0 underline=0 color=0080FF\n" + Plain("auto unknown")},
      {"colors_no_auto.rtf", RtfReadStatus::Read,
       kLeft + "run {black } font= size=12 bold=0 italic=0 underline=0 color=000000\n" +
           "run {dark} font= size=12 bold=0 italic=0 underline=0 color=102030\n"},
      // Character formats switch on and off, groups restore them, \plain resets.
      {"char_format.rtf", RtfReadStatus::Read,
       kLeft + Plain("a", "Arial", "10") + "run {b} font=Arial size=10 bold=1 italic=0 underline=0 color=auto\n" +
           Plain("c", "Arial", "10") + "run {i} font=Arial size=10 bold=0 italic=1 underline=0 color=auto\n" +
           "run {u} font=Arial size=10 bold=0 italic=0 underline=1 color=auto\n" + Plain("n", "Arial", "10") +
           "run {dw} font=Arial size=10 bold=0 italic=0 underline=1 color=auto\n" + Plain("x", "Arial", "10") +
           "run {group} font=Georgia size=15.5 bold=1 italic=1 underline=0 color=auto\n" +
           Plain("back", "Arial", "10") + Plain("plain", "Arial")},
      // Paragraph attributes hold until \pard and count as they stand at \par.
      {"paragraph_format.rtf", RtfReadStatus::Read,
       "paragraph align=center first=0 left=0 right=0 bullet=no\n" + Plain("centered") +
           "paragraph align=center first=0 left=0 right=0 bullet=no\n" + Plain("still centered") +
           "paragraph align=right first=-360 left=720 right=180 bullet=no\n" + Plain("right") +
           "paragraph align=center first=0 left=0 right=0 bullet=no\n" + Plain("justified") +
           "paragraph align=left first=0 left=100 right=0 bullet=no\n" + Plain("left") +
           "paragraph align=justify first=0 left=0 right=0 bullet=no\n" + Plain("distributed")},
      // Rich-edit bullets: \pn, held until \pard; \pntext is not text;
      // numbering is no bullet.
      {"bullets_pn.rtf", RtfReadStatus::Read,
       "paragraph align=left first=-720 left=720 right=0 bullet=yes\n" + Plain("first", "Arial") +
           "paragraph align=left first=-720 left=720 right=0 bullet=yes\n" + Plain("second", "Arial") +
           "paragraph align=left first=-360 left=360 right=0 bullet=no\n" + Plain("numbered", "Arial") + kLeft +
           Plain("plain", "Arial")},
      // Word-processor lists: the level's format in the list table decides.
      {"bullets_lists.rtf", RtfReadStatus::Read,
       "paragraph align=left first=0 left=0 right=0 bullet=yes\n" + Plain("bullet", "Arial") + kLeft +
           Plain("second level", "Arial") + kLeft + Plain("numbered", "Arial") + kLeft +
           Plain("unknown list", "Arial")},
      {"special_characters.rtf", RtfReadStatus::Read,
       kLeft + Plain("a\\tb\u2028c\u00A0d—e–f‘g’h“i”j•k{l}m\\n\u00ADo\u2011pq\\tr") + kLeft + Plain("s") + kLeft +
           Plain("t")},
      // Style sheet, information, unknown and ignorable destinations, pictures,
      // objects, headers, footnotes and \bin data are no text; a field's result is.
      {"skipped.rtf", RtfReadStatus::Read,
       kLeft + Plain("Visible text link after picturekept", "Arial") +
           "paragraph align=left first=0 left=0 right=0 bullet=yes\n" + Plain("binary end", "Arial")},
      {"tables.rtf", RtfReadStatus::Read, kLeft + Plain("A1\\tB1\\t") + kLeft + Plain("after table")},
      // Damaged files give what was read.
      {"cut_short.rtf", RtfReadStatus::Damaged,
       kLeft + Plain("Complete", "Arial") + kLeft +
           "run {cut in the mid} font=Arial size=12 bold=1 italic=0 underline=0 color=auto\n"},
      {"bin_past_end.rtf", RtfReadStatus::Damaged, kLeft + Plain("before")},
      {"not_rtf.rtf", RtfReadStatus::NotRtf, ""},
  };
  for (const ReaderCase& c : cases) {
    SCOPED_TRACE(c.fixture);
    const RtfReadResult result = ReadRtf(Fixture(c.fixture));
    EXPECT_STREQ(StatusName(result.status), StatusName(c.status)) << result.message;
    EXPECT_EQ(result.message.empty(), c.status == RtfReadStatus::Read) << result.message;
    EXPECT_EQ(DocumentRunsListing(result.document), c.listing);
  }
}

TEST(RtfReader, SaysWhatIsWrong) {
  EXPECT_EQ(ReadRtf("").message, "not an RTF file: it does not begin with {\\rtf");
  EXPECT_EQ(ReadRtf(Fixture("cut_short.rtf")).message, "the file is cut short: 2 groups left open");
  EXPECT_EQ(ReadRtf(Fixture("bin_past_end.rtf")).message,
            "binary data runs past the end of the file; the file is cut short: 2 groups left open");
  // Blanks before the header are allowed.
  EXPECT_EQ(ReadRtf("\r\n  {\\rtf1 x}").status, RtfReadStatus::Read);
}

TEST(RtfReader, BoundsTheNestingOfGroups) {
  // Groups beyond the limit are read in the state of the deepest one kept;
  // the braces still pair up, so the text after them has its own state back.
  const int depth = 100000;
  std::string data = "{\\rtf1 ";
  data += std::string(depth, '{') + "\\b deep" + std::string(depth, '}') + " after}";
  const RtfReadResult result = ReadRtf(data);
  EXPECT_EQ(result.status, RtfReadStatus::Damaged);
  EXPECT_NE(result.message.find("nested deeper than 512"), std::string::npos) << result.message;
  EXPECT_EQ(DocumentRunsListing(result.document),
            kLeft + ("run {deep} font= size=12 bold=1 italic=0 underline=0 color=auto\n") + Plain(" after"));
  // Up to the limit nothing is wrong.
  std::string fits = "{\\rtf1 " + std::string(kRtfMaxGroupDepth - 1, '{') + "x" +
                     std::string(kRtfMaxGroupDepth - 1, '}') + "}";
  EXPECT_EQ(ReadRtf(fits).status, RtfReadStatus::Read);
}

TEST(RtfReader, PlainTextMakesAParagraphALine) {
  struct Case {
    std::u16string text;
    std::string lines;  // DocumentTextUtf8
    std::size_t paragraphs;
  };
  const Case cases[] = {
      {u"", "", 0},
      {u"\n", "\n", 1},
      {u"one", "one\n", 1},
      {u"one\r\ntwo\rthree\nfour\r\n", "one\ntwo\nthree\nfour\n", 4},
      {u"one\n\n", "one\n\n", 2},
      {u"\r\n\r\nx", "\n\nx\n", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf16ToUtf8(c.text));
    const RichTextDocument document = DocumentFromPlainText(c.text);
    EXPECT_EQ(DocumentTextUtf8(document), c.lines);
    EXPECT_EQ(document.paragraphs.size(), c.paragraphs);
  }
}

}  // namespace
}  // namespace vrk
