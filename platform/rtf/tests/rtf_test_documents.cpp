/*
 * Builds one document of five paragraphs for round-trip checks. Formats are set up first, some as
 * copies of an earlier one with single fields changed, then handed to the runs appended to the
 * paragraphs. Nothing is shared between calls, so a caller may change its result freely.
 */
#include "rtf_test_documents.h"

namespace vrk {

RichTextDocument DocumentWithEveryAttribute() {
  RichCharFormat arialCE;
  arialCE.font = "Arial";
  arialCE.charset = 238;
  // An odd count of half points: 21 is 10.5 pt, a size that whole points could not hold.
  arialCE.halfPoints = 21;
  RichCharFormat boldCE = arialCE;
  boldCE.bold = true;
  RichCharFormat styled = arialCE;
  styled.italic = true;
  styled.underline = true;
  styled.color = 0x0080FF;
  RichCharFormat cyrillic;
  cyrillic.font = "Times New Roman";
  cyrillic.charset = 204;
  cyrillic.halfPoints = 28;
  RichCharFormat ansi;
  ansi.font = "Courier New";
  ansi.charset = kRichAnsiCharset;
  ansi.color = 0xFF0000;
  RichCharFormat plain;  // the editor's default font
  RichCharFormat everything;
  everything.charset = 238;  // a character set without a font name
  everything.halfPoints = 40;
  everything.bold = everything.italic = everything.underline = true;
  // Black is set explicitly, so zero is tested as a real colour beside the plain run that follows
  // it.
  everything.color = 0x000000;

  RichTextDocument document;
  auto& p = document.paragraphs;
  // The paragraphs must exist before they are indexed; p[3] gets no run, which keeps it empty.
  p.resize(5);
  p[0].alignment = ParagraphAlignment::Center;
  p[0].firstIndent = -360;
  p[0].leftIndent = 720;
  p[0].rightIndent = 360;
  p[0].bullet = true;
  p[0].Append(u"Zażółć ", boldCE);
  p[0].Append(u"gęślą", styled);
  p[0].Append(u" jaźń", arialCE);
  p[1].alignment = ParagraphAlignment::Right;
  p[1].bullet = true;
  p[1].Append(u"Привет, ", cyrillic);
  p[1].Append(u"Ąę in a Western font", ansi);
  p[2].alignment = ParagraphAlignment::Justify;
  p[2].Append(u" tab\there\u2028line {braces} \\back\u00A0nbsp 中文 😀 end", plain);
  // p[3] stays empty.
  p[4].firstIndent = 360;
  p[4].leftIndent = -120;
  p[4].Append(u"All at once", everything);
  p[4].Append(u" and plain", plain);
  return document;
}

}  // namespace vrk
