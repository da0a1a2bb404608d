// The editor helpers over the rich edit and the other Qt controls: text in
// and out with format conversion, ranges, paragraphs, selections, find,
// modes, the word at a point, and the engine's helpers installed over them.
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QTextCursor>

#include "engine/foundations/code_pages.h"
#include "engine/foundations/engine_text.h"
#include "engine/foundations/russian_notation.h"
#include "shared-ui/edit_helpers.h"
#include "ui_test_support.h"

using namespace vrk;

namespace {

// The first three are language numbers, while kLatin is a text format and goes where
// kTextFormatScript otherwise stands. The language and the format together choose the code page:
// kRussian with kLatin gives kPolish, kRussian with kTextFormatScript stays kRussian.
constexpr int kPolish = 0;
constexpr int kEnglish = 1;
constexpr int kRussian = 6;
constexpr int kLatin = 2;  // a Latin transliteration of Russian

QString Q(std::u16string_view text) { return QString::fromStdU16String(std::u16string(text)); }
std::string E(std::string_view utf8) { return Utf8ToEngine(utf8); }

}  // namespace

class EditHelpersTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { testing::StartUiTestProgram(); }

  // The same steps run on four control classes, and the class name is the failure message, since
  // the line alone would not tell which control failed.
  void textGoesInAndOutOfEveryKindOfControl() {
    RichEdit rich;
    QTextEdit text;
    QPlainTextEdit plain;
    QLineEdit line;
    for (QWidget* control : std::initializer_list<QWidget*>{&rich, &text, &plain, &line}) {
      const char* kind = control->metaObject()->className();
      SetEditText(control, E("zażółć"), kPolish, kTextFormatEngine, kTextFormatScript);
      QVERIFY2(GetEditText(control, kPolish, kTextFormatEngine, kTextFormatScript) == E("zażółć"), kind);
      // The length counts characters, not UTF-8 bytes: "zażółć" is 6.
      QCOMPARE(GetEditTextLength(control), 6);
      // Selection positions count from 0, so 3 puts the caret after "zaż". The insertion leaves
      // the caret behind "-ą-", at 6, where the ß then goes.
      SetSelStart(control, 3);
      InsertEditText(control, E("-ą-"), kPolish, kTextFormatEngine, kTextFormatScript);
      QVERIFY2(GetEditText(control, kPolish, kTextFormatEngine, kTextFormatScript) == E("zaż-ą-ółć"), kind);
      InsertEditTextW(control, u"ß");
      // Ranges count from 1, unlike selection positions: in "zaż-ą-ßółć" the ß has index 6 and is
      // character 7, so 7 and 3 give "ßół".
      QVERIFY2(GetEditTextRangeW(control, 7, 3) == u"ßół", kind);
      SetSelStart(control, 1);
      SetSelLength(control, 2);
      QCOMPARE(GetSelStart(control), 1);
    }
    // Paragraph breaks read as CR LF in the whole text and as CR by position.
    SetEditText(&rich, "a\r\nb", kEnglish, kTextFormatEngine, kTextFormatScript);
    QCOMPARE(GetEditText(&rich, kEnglish, kTextFormatEngine, kTextFormatScript), std::string("a\r\nb"));
    // By position a break is one character, so "a", CR and "b" make a range of 3, while the whole
    // text above has 4 bytes.
    QCOMPARE(GetEditTextRange(&rich, 1, 3, kTextFormatEngine, kTextFormatScript, kEnglish), std::string("a\rb"));
  }

  void russianTextIsConvertedBetweenFormats() {
    RichEdit edit;
    const std::string engine = E("privet");  // the engine's transcription
    SetEditText(&edit, engine, kRussian, kTextFormatEngine, kTextFormatScript);
    QCOMPARE(Q(edit.Text()), QString::fromStdU16String(u"привет"));
    QCOMPARE(GetEditText(&edit, kRussian, kTextFormatEngine, kTextFormatScript), engine);

    // A pane that shows a transliteration holds Latin letters.
    SetEditText(&edit, engine, kRussian, kTextFormatEngine, kLatin);
    const std::string shown = ConvertRussianNotation(engine, kRussian, kTextFormatEngine, kLatin);
    // The letters shown are Latin, so the expected text is decoded with the Polish code page
    // although the language passed is Russian.
    QCOMPARE(edit.Text(), AnsiToWideText(shown, kPolish, true));
    // The same two formats must be given for reading as for writing; the Latin letters are then
    // turned back into the engine's transcription.
    QCOMPARE(GetEditText(&edit, kRussian, kTextFormatEngine, kLatin), engine);
    QCOMPARE(CodePageLanguage(kRussian, kLatin), kPolish);
    QCOMPARE(CodePageLanguage(kRussian, kTextFormatScript), kRussian);
    // Formats that cannot be read back, and other languages, stay as they are.
    QtEditorServices services;
    QCOMPARE(services.ConvertTextFormat("abc", kRussian, 1, kTextFormatEngine), std::string("abc"));
    QCOMPARE(services.ConvertTextFormat("abc", kEnglish, kLatin, kTextFormatEngine), std::string("abc"));
    QCOMPARE(services.ConvertTextFormat(engine, kRussian, kTextFormatEngine, kLatin), shown);
  }

  void gridCellsAndListItems() {
    QTableWidget grid(2, 2);
    // The column comes before the row: 1, 0 is the cell that Qt calls item(0, 1).
    SetGridCell(&grid, 1, 0, E("łąka"), kPolish, kTextFormatEngine, kTextFormatScript);
    QCOMPARE(grid.item(0, 1)->text(), QString::fromStdU16String(u"łąka"));
    SetGridCell(&grid, 5, 5, "x", kPolish, kTextFormatEngine, kTextFormatScript);  // outside: nothing
    QListWidget list;
    // The last argument is wide text added after the converted item text.
    AddListItem(&list, E("żuk"), kPolish, kTextFormatEngine, kTextFormatScript, u" →");
    QCOMPARE(list.item(0)->text(), QString::fromStdU16String(u"żuk →"));
  }

  void paragraphBoundsAndRanges() {
    RichEdit edit;
    // The paragraphs cover 0 to 3, 4 to 13 and 14 to 19, with the breaks at 3 and 13. A position
    // on a break belongs to the paragraph before it, the end leaves the break out, and a position
    // past the text, such as 99, gives the last paragraph.
    edit.SetText(u"one\rtwo words\rthree");
    QLineEdit line("single line");
    struct Case {
      QWidget* control;
      int position;
      int start;
      int end;
    } cases[] = {{&edit, 0, 0, 3}, {&edit, 3, 0, 3}, {&edit, 4, 4, 13}, {&edit, 13, 4, 13},
                 {&edit, 19, 14, 19}, {&edit, 99, 14, 19}, {&line, 4, 0, 11}};
    for (const Case& c : cases) {
      int start = 0;
      int end = 0;
      ParagraphBounds(c.control, c.position, start, end);
      QVERIFY2(start == c.start && end == c.end, qPrintable(QString("position %1: %2..%3").arg(c.position).arg(start).arg(end)));
    }
    // Counted from 1, "one" is 1 to 3 and the break is 4, so "two" starts at 5.
    QCOMPARE(GetEditTextRangeW(&edit, 5, 3), std::u16string(u"two"));
    // A start of 0 is moved to the first character and the length stays 3.
    QCOMPARE(GetEditTextRangeW(&edit, 0, 3), std::u16string(u"one"));  // not before the first
    QCOMPARE(GetEditTextRangeW(&edit, 30, 3), std::u16string());
  }

  void findAndModesReachOnlyRichEdits() {
    RichEdit edit;
    edit.SetText(u"Ala ma kota, kot ma Alę");
    // With no options "kot" is found at 7, inside "kota". The first option asks for whole words
    // and moves the match to 13; the second asks for matching case, so "alę" no longer finds "Alę"
    // at 20.
    QCOMPARE(FindEditText(&edit, E("kot"), kPolish, {}, 0, -1), 7);
    QCOMPARE(FindEditText(&edit, E("kot"), kPolish, {true, false}, 0, -1), 13);
    QCOMPARE(FindEditText(&edit, E("alę"), kPolish, {false, true}, 0, -1), -1);
    QCOMPARE(FindEditText(&edit, E("alę"), kPolish, {false, false}, 0, -1), 20);
    QPlainTextEdit plain("Ala ma kota");
    // The text does contain "kot"; -1 comes from the control not being a rich edit.
    QCOMPARE(FindEditText(&plain, "kot", kPolish, {}, 0, -1), -1);

    SetEditReadOnly(&edit, true);
    QVERIFY(GetEditReadOnly(&edit));
    // The call is ignored for a plain edit, which stays writable, and the getter answers false for
    // it.
    SetEditReadOnly(&plain, true);
    QVERIFY(!plain.isReadOnly());
    QVERIFY(!GetEditReadOnly(&plain));
    SetRichEditPlainText(&edit, true);
    QVERIFY(edit.PlainTextMode());
    BeginEditUpdate(&edit, true);
    QVERIFY(!edit.updatesEnabled());
    BeginEditUpdate(&edit, false);
    QVERIFY(edit.updatesEnabled());
  }

  void theWordAtAPoint() {
    RichEdit edit;
    edit.resize(500, 200);
    edit.show();
    // The 150 letters and the space put "Zażółć" at 151, with its end, 157, just after the last
    // letter.
    edit.SetText(std::u16string(150, u'x') + u" Zażółć gęślą");
    // The shown window has to handle its pending events before cursor rectangles are measured.
    QApplication::processEvents();
    QTextCursor cursor(edit.document());
    cursor.setPosition(155);  // inside "Zażółć"
    const QRect left = edit.cursorRect(cursor);
    cursor.setPosition(156);
    const QRect right = edit.cursorRect(cursor);
    int start = 0;
    int end = 0;
    // The point lies midway between the carets at 155 and 156, so it falls on a letter within the
    // word and not on its edge.
    const std::string word =
        GetWordAtPoint(edit, (left.x() + right.x()) / 2, left.center().y(), kPolish, kTextFormatScript, start, end);
    QCOMPARE(word, E("Zażółć"));
    QCOMPARE(start, 151);
    QCOMPARE(end, 157);
    // Near the lower right corner there is no text under the point: the word is empty and the
    // start is set to -1.
    QCOMPARE(GetWordAtPoint(edit, 490, 190, kPolish, kTextFormatScript, start, end), std::string());
    QCOMPARE(start, -1);
  }

  void theEnginesHelpersWriteIntoTheRichEdit() {
    // The installed services are shared by the whole program, so the test takes them out again at
    // its end.
    InstallEditorServices(std::make_shared<QtEditorServices>());
    RichEdit edit;
    vrk::InsertEditText(E("privet"), edit, kRussian, kTextFormatEngine, kTextFormatScript);
    QCOMPARE(Q(edit.Text()), QString::fromStdU16String(u"привет"));
    TextLinesControl lines;
    vrk::InsertEditText(E("łza"), lines, kPolish, kTextFormatEngine, kTextFormatScript);
    // This control gives back engine text, so it is compared with E() and not with wide text as
    // the rich edit is.
    QCOMPARE(lines.Text(), E("łza"));
    vrk::InsertEditTextW(u" ok", edit, kPolish);
    QVERIFY(Q(edit.Text()).endsWith(" ok"));
    SetSelectionBaseline(edit, 0);
    InstallEditorServices(nullptr);
  }
};

QTEST_MAIN(EditHelpersTest)
#include "edit_helpers_test.moc"
