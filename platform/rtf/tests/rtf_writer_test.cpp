/*
 * Checks the RTF writer in two ways: by reading its output back and comparing documents, and by
 * searching the output for exact character sequences. The raw text is streamed into most failure
 * messages, so a broken escape can be seen directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/foundations/engine_text.h"
#include "platform/rtf/rich_text.h"
#include "rtf_test_documents.h"

namespace vrk {
namespace {

TEST(RtfWriter, EveryAttributeSurvivesAWriteAndARead) {
  const RichTextDocument document = DocumentWithEveryAttribute();
  const std::string rtf = WriteRtf(document);
  const RtfReadResult back = ReadRtf(rtf);
  EXPECT_EQ(back.status, RtfReadStatus::Read) << back.message;
  // The listings are compared first because a difference between two texts shows which run
  // changed, while the equality below gives just true or false.
  EXPECT_EQ(DocumentRunsListing(back.document), DocumentRunsListing(document)) << rtf;
  EXPECT_TRUE(back.document == document) << rtf;  // the character sets too
}

TEST(RtfWriter, WritesSevenBitRtfWithPolishLettersAsBytes) {
  RichTextDocument document;
  RichCharFormat centralEuropean;
  centralEuropean.font = "Arial";
  centralEuropean.charset = 238;
  RichCharFormat cyrillic = centralEuropean;
  cyrillic.charset = 204;
  document.paragraphs.resize(2);
  // In code page 1250 ł, ó and ź are the bytes B3, F3 and 9F, while d stays plain ASCII.
  document.paragraphs[0].Append(u"łódź {x}\\ Ж", centralEuropean);
  document.paragraphs[1].Append(u"Ж", cyrillic);
  const std::string rtf = WriteRtf(document);
  // Without the cast, a signed char above 0x7F would be negative and pass the comparison.
  for (char c : rtf) ASSERT_LT(static_cast<unsigned char>(c), 0x80) << rtf;
  EXPECT_TRUE(rtf.starts_with("{\\rtf1\\ansi\\ansicpg1250")) << rtf;
  // Polish letters in the document's code page, other characters as \uN;
  // a Cyrillic font's text in its own code page.
  EXPECT_NE(rtf.find("\\'b3\\'f3d\\'9f \\{x\\}\\\\ \\u1046?}"), std::string::npos) << rtf;
  // Ж is byte C6 in code page 1251, which character set 204 selects. In the first paragraph the
  // same letter has no byte, so it becomes its decimal code, 1046 for U+0416.
  EXPECT_NE(rtf.find(" \\'c6}\\par"), std::string::npos) << rtf;
  // Every paragraph ends with \par, an empty one too.
  document.paragraphs.emplace_back();
  const std::string withEmpty = WriteRtf(document);
  std::size_t pars = 0;
  // The line end is part of the search text, so \pard is not counted as a paragraph end.
  for (std::size_t at = withEmpty.find("\\par\r\n"); at != std::string::npos; at = withEmpty.find("\\par\r\n", at + 1))
    ++pars;
  EXPECT_EQ(pars, 3u) << withEmpty;
  EXPECT_EQ(ReadRtf(withEmpty).document, document);
}

TEST(RtfWriter, AnEmptyDocumentReadsBackEmpty) {
  const RtfReadResult back = ReadRtf(WriteRtf({}));
  EXPECT_EQ(back.status, RtfReadStatus::Read);
  EXPECT_TRUE(back.document.paragraphs.empty());
}

}  // namespace
}  // namespace vrk
