// The rich edit: positions and breaks, rich text through the codec,
// selection attributes and their consistency, paragraph attributes, find,
// the character at a point, line counts, modes and change notices.
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include "engine/foundations/engine_text.h"
#include "shared-ui/rich_edit.h"
#include "ui_test_support.h"

using namespace vrk;

namespace {

// A document with every attribute the model has.
RichTextDocument EveryAttribute() {
  RichCharFormat arialCE;
  arialCE.font = "Arial";
  arialCE.charset = 238;
  // An odd half-point count, 10.5 points, so a round trip that rounds to whole points shows as a
  // difference.
  arialCE.halfPoints = 21;
  // Copied from arialCE, so the two runs of the first paragraph share font, charset and size and
  // differ only in style flags and colour.
  RichCharFormat styled = arialCE;
  styled.bold = styled.italic = styled.underline = true;
  styled.color = 0x0080FF;
  RichCharFormat cyrillic;
  cyrillic.font = "Times New Roman";
  cyrillic.charset = 204;
  cyrillic.halfPoints = 28;
  RichCharFormat plain;

  RichTextDocument document;
  auto& p = document.paragraphs;
  // All five paragraphs exist from here on, so the untouched p[3] is a real empty paragraph
  // between two filled ones.
  p.resize(5);
  p[0].alignment = ParagraphAlignment::Center;
  p[0].firstIndent = -360;
  p[0].leftIndent = 720;
  p[0].rightIndent = 360;
  p[0].bullet = true;
  p[0].Append(u"Zażółć ", arialCE);
  p[0].Append(u"gęślą", styled);
  p[1].bullet = true;
  p[1].alignment = ParagraphAlignment::Right;
  p[1].Append(u"Привет", cyrillic);
  p[2].alignment = ParagraphAlignment::Justify;
  // Braces and the backslash are RTF's own syntax and must come back as text. U+2028 breaks the
  // line without ending the paragraph, and the emoji is a surrogate pair, two UTF-16 units.
  p[2].Append(u"tab\there\u2028line {braces} \\back 😀", plain);
  // p[3] stays empty.
  p[4].firstIndent = 360;
  p[4].Append(u"last", styled);
  return document;
}

QString Q(std::u16string_view text) { return QString::fromStdU16String(std::u16string(text)); }

}  // namespace

// Each private slot is a test with its own editor, so no text or format carries over between them.
// Only the clipboard is shared, and the paste test fills it before each use.
class RichEditTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { testing::StartUiTestProgram(); }

  void documentsGoInAndComeOutUnchanged() {
    RichEdit edit;
    const RichTextDocument document = EveryAttribute();
    edit.SetDocument(document);
    // Only the bool of operator== goes to QCOMPARE, so a failure says that the documents differ,
    // not which attribute does.
    QCOMPARE(edit.Document() == document, true);
    QCOMPARE(edit.ParagraphCount(), 5);
    QCOMPARE(edit.TextLength(), PaneLength(document));

    // Through RTF and back into another editor.
    RichEdit other;
    // A second, fresh editor, so that nothing left in the first can hide an attribute the RTF has
    // lost.
    QVERIFY(other.LoadRtf(edit.SaveRtf()));
    QCOMPARE(other.Document() == document, true);

    // An editor without text is an empty document, and reads as one.
    edit.SetDocument({});
    // A QTextDocument holds at least one block even without text, so the editor has to report that
    // lone empty block as no paragraphs at all.
    QVERIFY(edit.Document().paragraphs.empty());
    QCOMPARE(edit.TextLength(), 0);
  }

  void refusesWhatIsNotRichTextAndLoadsWhatADamagedFileHolds() {
    RichEdit edit;
    // Text to be found again after the refused load: a failure must leave the editor as it was.
    edit.SetText(u"kept");
    std::string message;
    QVERIFY(!edit.LoadRtf("plain words", &message));
    QVERIFY(!message.empty());
    QCOMPARE(Q(edit.Text()), QString("kept"));
    // Neither group is closed. The load succeeds and still gives a message, so a caller can't take
    // a non-empty message for a refusal. The blanks after \rtf1 and \b only end the control words
    // and are not text.
    QVERIFY(edit.LoadRtf("{\\rtf1 cut {\\b short", &message));
    QVERIFY(!message.empty());
    QCOMPARE(Q(edit.Text()), QString("cut short"));
  }

  void countsOnePositionPerParagraphBreak() {
    RichEdit edit;
    // Each of the three break forms becomes a single \r, CR LF too: 3+1+3+1+5+1+4 = 18. The
    // paragraphs start at 0, 4, 8 and 14.
    edit.SetText(u"one\r\ntwo\rthree\nfour");
    QCOMPARE(edit.ParagraphCount(), 4);
    QCOMPARE(Q(edit.Text()), QString("one\rtwo\rthree\rfour"));
    QCOMPARE(edit.TextLength(), 18);
    // The arguments are a start and a length, and a break counts as one character: positions 2 to
    // 5.
    QCOMPARE(Q(edit.TextRange(2, 4)), QString("e\rtw"));
    // A length that runs past the end is cut to the text, here positions 15 to 17.
    QCOMPARE(Q(edit.TextRange(15, 100)), QString("our"));
    int start = 0;
    int end = 0;
    // The end is the position of the break itself, so the bounds of "two" are 4 and 7 and leave
    // the \r out.
    edit.ParagraphBounds(5, start, end);
    QCOMPARE(start, 4);
    QCOMPARE(end, 7);
    // The position after the last character still belongs to the last paragraph.
    edit.ParagraphBounds(18, start, end);
    QCOMPARE(start, 14);
    QCOMPARE(end, 18);
    // Saving writes CR LF for each break, so the saved text is longer than TextLength() by one
    // unit per break.
    QCOMPARE(Q(edit.PlainTextForSave()), QString("one\r\ntwo\r\nthree\r\nfour"));
    edit.SetText(u"łza\rżaba");
    QCOMPARE(edit.PlainText8BitForSave(0), std::string("łza\r\nżaba"_w));
  }

  void pastedBreaksBecomeParagraphs() {
    RichEdit edit;
    edit.SetText(u"[]");
    edit.SetSelStart(1);
    auto* data = new QMimeData;
    data->setText("a\r\nb\rc");
    // The clipboard takes ownership of the data, so the test doesn't delete it.
    QApplication::clipboard()->setMimeData(data);
    edit.paste();
    QCOMPARE(Q(edit.Text()), QString("[a\rb\rc]"));

    // In plain-text mode pasted rich text comes in the current format.
    RichEdit plain;
    plain.SetPlainTextMode(true);
    QVERIFY(plain.PlainTextMode());
    auto* rich = new QMimeData;
    rich->setHtml("<b>bold</b>");
    // Both forms are offered at once, as a word processor does. Either would give the same text,
    // so only the bold flag checked below tells which format was used.
    rich->setText("bold");
    QApplication::clipboard()->setMimeData(rich);
    plain.paste();
    QCOMPARE(Q(plain.Text()), QString("bold"));
    QCOMPARE(plain.Document().paragraphs[0].runs[0].format.bold, false);
  }

  void selectionAttributesAndTheirConsistency() {
    RichEdit edit;
    edit.SetText(u"abcdef");
    edit.Select(2, 2);
    // Read, change, write back: the fields not touched here keep the values the selection had.
    TFont bold = edit.SelectionAttributes();
    bold.Style = kFontBold;
    bold.Color = 0x0000FF;  // red, as Windows writes it
    edit.SetSelectionAttributes(bold);

    // Only "cd", positions 2 and 3, is bold and red. Ranges wholly inside or outside it are
    // consistent; {1, 2} takes in b and c, {3, 2} d and e, and both are mixed. An empty range is
    // consistent.
    struct Case {
      int start;
      int length;
      bool consistent;
    } cases[] = {{0, 2, true}, {2, 2, true}, {1, 2, false}, {3, 2, false}, {0, 6, false}, {4, 0, true}, {5, 1, true}};
    for (const Case& c : cases)
      QVERIFY2(edit.RangeConsistent(c.start, c.length) == c.consistent,
               qPrintable(QString("%1+%2").arg(c.start).arg(c.length)));

    edit.Select(2, 2);
    QVERIFY(edit.SelectionConsistent());
    QCOMPARE(edit.SelectionAttributes().Style, kFontBold);
    QCOMPARE(edit.SelectionAttributes().Color, 0x0000FFu);
    // The range covers b, c and d: b decides, although the other two are bold.
    QCOMPARE(edit.RangeAttributes(1, 3).Style, 0);  // the first character's
    QCOMPARE(edit.RangeAttributes(4, 0).Style, kFontBold);  // the character before the caret

    // Typed text takes the attributes set at the caret.
    edit.SetSelStart(6);
    TFont italic = edit.SelectionAttributes();
    italic.Style = kFontItalic;
    italic.Size = 20;
    edit.SetSelectionAttributes(italic);
    // Read back at the caret before any text, as the element writer does.
    QCOMPARE(edit.SelectionAttributes().Style, kFontItalic);
    // The second change must build on the first while no text carries it yet. If the reading fell
    // back on the plain "f" before the caret, writing it back would lose the italic and the size.
    italic = edit.SelectionAttributes();
    italic.Color = 0x00FF00;
    edit.SetSelectionAttributes(italic);
    edit.ReplaceSelectionW(u"xy");
    QCOMPARE(Q(edit.Text()), QString("abcdefxy"));
    QCOMPARE(edit.RangeAttributes(6, 2).Style, kFontItalic);
    QCOMPARE(edit.RangeAttributes(6, 2).Size, 20);
    QCOMPARE(edit.RangeAttributes(6, 2).Color, 0x00FF00u);
    QVERIFY(edit.RangeConsistent(6, 2));
    // Position 5 is the plain "f" and 6 the new italic "x".
    QVERIFY(!edit.RangeConsistent(5, 2));
  }

  void paragraphAttributes() {
    RichEdit edit;
    edit.SetText(u"one\rtwo\rthree");
    // Neither paragraph is selected whole; it is enough that the selection touches it.
    edit.Select(1, 5);  // "ne\rtw": the first two paragraphs
    const ParagraphAttributes attributes{ParagraphAlignment::Right, -200, 400, 100, true};
    edit.SetSelectionParagraph(attributes);
    QCOMPARE(edit.SelectionParagraph() == attributes, true);
    const RichTextDocument document = edit.Document();
    QCOMPARE(document.paragraphs[0].bullet, true);
    QCOMPARE(document.paragraphs[1].leftIndent, 400);
    QCOMPARE(document.paragraphs[1].alignment, ParagraphAlignment::Right);
    // "three" starts at 8, and the selection ends at 6.
    QCOMPARE(document.paragraphs[2].bullet, false);
    QCOMPARE(document.paragraphs[2].leftIndent, 0);
    // Default attributes replace the whole set, so they also take the bullet away.
    edit.SetSelectionParagraph({});
    QCOMPARE(edit.Document().paragraphs[0].bullet, false);
  }

  void findsWithinARange() {
    RichEdit edit;
    edit.SetText(u"Cat cats, cat\rCAT");
    // A length of -1 searches to the end. The words start at 0, 4, 10 and 14. A match must lie
    // wholly in the range: from 5, a length of 7 stops before the "t" at 12 and finds nothing,
    // while 8 takes it in and finds 10. Empty text is not found anywhere.
    struct Case {
      const char16_t* text;
      int start;
      int length;
      bool wholeWord;
      bool matchCase;
      int found;
    } cases[] = {
        {u"cat", 0, -1, false, false, 0},  {u"cat", 1, -1, false, false, 4},  {u"cat", 1, -1, true, false, 10},
        {u"cat", 0, -1, false, true, 4},   {u"CAT", 11, -1, false, true, 14}, {u"cat", 5, 7, false, false, -1},
        {u"cat", 5, 8, false, false, 10},  {u"dog", 0, -1, false, false, -1}, {u"", 0, -1, false, false, -1},
    };
    for (const Case& c : cases)
      QVERIFY2(edit.Find(c.text, c.start, c.length, c.wholeWord, c.matchCase) == c.found,
               qPrintable(Q(c.text) + QString(" from %1").arg(c.start)));
  }

  void theCharacterAtAPoint() {
    RichEdit edit;
    edit.resize(400, 200);
    edit.show();
    edit.SetText(u"Hello\rWorld wide");
    // Lets the show and layout events run, so that the caret rectangles below are those of the
    // final layout.
    QApplication::processEvents();
    // The middle between the carets before and after a character. Both must be on the same line,
    // so the position of a break can't be asked for.
    auto centre = [&](int position) {
      QTextCursor cursor(edit.document());
      cursor.setPosition(position);
      const QRect left = edit.cursorRect(cursor);
      cursor.setPosition(position + 1);
      const QRect right = edit.cursorRect(cursor);
      return QPoint((left.x() + right.x()) / 2, left.center().y());
    };
    // The first and last characters of both lines are among these, where an index off by one would
    // show.
    for (int position : {0, 1, 4, 6, 10, 15}) {
      const QPoint point = centre(position);
      QCOMPARE(edit.CharIndexAtPoint(point.x(), point.y()), position);
    }
    const QPoint firstLine = centre(0);
    // Both misses lie inside the 400 by 200 widget, so -1 means that no character is there.
    QCOMPARE(edit.CharIndexAtPoint(300, firstLine.y()), -1);  // past the end of "Hello"
    QCOMPARE(edit.CharIndexAtPoint(firstLine.x(), 190), -1);  // below the text
  }

  void countsParagraphsAndTheirLines() {
    RichEdit edit;
    // A fixed wrap width makes the wrapping independent of the size of the widget, which is not
    // shown.
    edit.setLineWrapMode(QTextEdit::FixedPixelWidth);
    edit.setLineWrapColumnOrWidth(120);
    edit.SetText(u"short\rthis paragraph is long enough to wrap over several lines of the narrow editor");
    QCOMPARE(edit.ParagraphCount(), 2);
    // A lower bound only, since the exact number of lines depends on the font.
    QVERIFY(edit.VisualLineCount() >= 4);
  }

  void modifiedFlagAndChangeNotices() {
    RichEdit edit;
    edit.SetText(u"abc");
    // Cleared after SetText, so the flag checked below can only come from the replacement.
    edit.SetModified(false);
    // Connected after SetText, so its notices are not counted. The arguments are the position, the
    // characters removed and the characters added.
    QSignalSpy changes(&edit, &RichEdit::ContentsChanged);
    edit.SetSelStart(1);
    edit.ReplaceSelectionW(u"XY");
    QVERIFY(edit.Modified());
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes[0][0].toInt(), 1);
    QCOMPARE(changes[0][1].toInt(), 0);
    QCOMPARE(changes[0][2].toInt(), 2);
    // The text is now "aXYbc", and "aX" is taken out: 2 removed, 0 added at 0.
    edit.Select(0, 2);
    edit.ReplaceSelectionW(u"");
    QCOMPARE(changes.count(), 2);
    QCOMPARE(changes[1][0].toInt(), 0);
    QCOMPARE(changes[1][1].toInt(), 2);
    QCOMPARE(changes[1][2].toInt(), 0);
  }

  void readOnlyUpdatesAndBaseline() {
    RichEdit edit;
    QVERIFY(!edit.ReadOnly());
    edit.SetReadOnly(true);
    QVERIFY(edit.isReadOnly());
    edit.BeginUpdate();
    // Updates nest: drawing comes back only with the second EndUpdate.
    edit.BeginUpdate();
    QVERIFY(!edit.updatesEnabled());
    edit.EndUpdate();
    QVERIFY(!edit.updatesEnabled());
    edit.EndUpdate();
    QVERIFY(edit.updatesEnabled());
    edit.EndUpdate();  // unbalanced: ignored
    QVERIFY(edit.updatesEnabled());

    edit.SetText(u"x2");
    edit.Select(1, 1);
    edit.SetSelectionOffset(60);
    QTextCursor cursor(edit.document());
    // Without a selection, charFormat() gives the character before the cursor, so position 2 reads
    // the "2" at 1.
    cursor.setPosition(2);
    QCOMPARE(cursor.charFormat().verticalAlignment(), QTextCharFormat::AlignSuperScript);
    edit.SetSelectionOffset(-60);
    QCOMPARE(QTextCursor(cursor).charFormat().verticalAlignment(), QTextCharFormat::AlignSubScript);
  }

  void asTheEnginesEditControl() {
    RichEdit edit;
    // The same object through the engine's interface: calls go in by control, and the result is
    // read from the widget.
    EditControl& control = edit;
    QCOMPARE(control.Kind(), ControlKind::UnicodeRichEdit);
    control.AddLine("żółw"_w);
    // The break goes between lines, not after each, so the text has no \r at its end.
    control.AddLine("kot"_w);
    QCOMPARE(Q(edit.Text()), QString::fromStdU16String(u"żółw\rkot"));
    // Lands at the end of the text: AddLine leaves the caret after what it added.
    control.ReplaceSelection(" ł"_w);
    control.SendCharacter(0xB9);  // ą in Windows-1250
    QCOMPARE(Q(edit.Text()), QString::fromStdU16String(u"żółw\rkot łą"));

    edit.SetLanguage(6);  // Russian: engine text is the transcription
    // The same call as above now gives Cyrillic letters, as the language decides how engine text
    // is read.
    control.ReplaceSelection(" da"_w);
    QVERIFY(Q(edit.Text()).endsWith(QString::fromStdU16String(u" да")));

    TFont font;
    font.Name = "Courier New";
    font.Size = 11;
    font.Color = 0x00FF00;
    control.SetFont(font);
    QCOMPARE(control.Font() == font, true);
    // The font must reach the widget's own font and palette too, not only be handed back by
    // Font().
    QCOMPARE(edit.font().pointSize(), 11);
    QCOMPARE(edit.palette().text().color(), QColor(0, 255, 0));
    QCOMPARE(control.BackgroundColor(), 0xFFFFFFu);
  }

  void characterSetsMapToWritingSystems() {
    // Several character sets share Latin. 1 and a number without a mapping, such as 999, give Any.
    struct Case {
      int charset;
      QFontDatabase::WritingSystem system;
    } cases[] = {{0, QFontDatabase::Latin},      {238, QFontDatabase::Latin}, {204, QFontDatabase::Cyrillic},
                 {161, QFontDatabase::Greek},    {162, QFontDatabase::Latin}, {2, QFontDatabase::Symbol},
                 {1, QFontDatabase::Any},        {999, QFontDatabase::Any}};
    for (const Case& c : cases) QCOMPARE(WritingSystemOfCharset(c.charset), c.system);
  }

 private:
  // The length the editor should report: the UTF-16 units of each paragraph and one for each break
  // between them. For EveryAttribute() that is 12+6+31+0+4 and 4 breaks, 57. It needs at least one
  // paragraph, since an empty document would give -1.
  static int PaneLength(const RichTextDocument& document) {
    int length = 0;
    for (const RichParagraph& paragraph : document.paragraphs) length += static_cast<int>(paragraph.Text().size());
    return length + static_cast<int>(document.paragraphs.size()) - 1;
  }
};

// Makes the main function that runs the slots. The moc file is included below because the Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(RichEditTest)
#include "rich_edit_test.moc"
