// The line-joining progress window over a real rich edit: the joins made in
// one edit block that keeps the formats, the range moved, an abort that
// keeps the joins made, a text without breaks.
#include <QGuiApplication>
#include <QProgressBar>
#include <QScreen>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <memory>

#include "engine/foundations/language_table.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/qt_thread_synchronizer.h"
#include "shared-ui/rich_edit.h"
#include "shared-ui/tests/ui_test_support.h"
#include "translator/line_join_dialog.h"

using namespace vrk;

namespace {

constexpr int kEnglishPolish = 1;

// A cursor's charFormat() describes the character before it, hence the + 1: for position 16 the
// cursor stands at 17 and reads the character at 16. The position must be that of an existing
// character.
bool BoldAt(RichEdit& edit, int position) {
  QTextCursor cursor(edit.document());
  cursor.setPosition(position + 1);
  return cursor.charFormat().fontWeight() >= QFont::Bold;
}

}  // namespace

class LineJoinDialogTest : public QObject {
  Q_OBJECT

 private slots:
  // Runs once for the whole class, so all the tests share one synchroniser. It has to be installed
  // before the first join, whose worker reports its progress through it.
  void initTestCase() {
    testing::StartUiTestProgram();
    synchronizer_ = std::make_shared<QtThreadSynchronizer>();
    InstallThreadSynchronizer(synchronizer_);
  }
  void cleanupTestCase() { InstallThreadSynchronizer(nullptr); }

  // The text has breaks at 15, 29 and 39. The first two become spaces and the third stays. The
  // break at 15 lies before start, so the range does not limit the join; it is only carried along
  // and corrected. Each replacement keeps the length, so 16 and 40 come back unchanged.
  void joinsInOneEditBlockKeepingFormats() {
    RichEdit edit;
    edit.SetText(u"a line of words\rgoing on here\rEnd. Next\rLine");
    QTextCursor bold(edit.document());
    bold.setPosition(16);
    // The end is exclusive: 16 to 21 covers the five letters of "going", which begins right after
    // the first break.
    bold.setPosition(21, QTextCursor::KeepAnchor);
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    bold.mergeCharFormat(format);
    // Drops the steps left by the set-up, so that the single undo() at the end can only take back
    // the join.
    edit.document()->clearUndoRedoStacks();
    // A selection away from the start, so that the zeros checked after the join show that it was
    // reset.
    edit.Select(20, 3);

    TfrmPisownia dialog;
    QCOMPARE(dialog.windowTitle(), QString::fromUtf8("Usuwanie pojedynczych znaków końca linii"));
    // The dialog already exists here, so its title and button must follow a change of language
    // without being made again.
    Settings().SetInterfaceLanguage(kLangEnglish);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Removing single end-line characters"));
    QCOMPARE(dialog.findChild<QPushButton*>("btnPrzerwij")->text(), QStringLiteral("&Abort"));
    // The settings are shared by the whole program, so the language is put back for the tests that
    // follow.
    Settings().SetInterfaceLanguage(kLangPolish);
    int start = 16;  // "going"
    int end = 40;    // "Line"
    dialog.JoinLinesInRange(edit, kEnglishPolish, start, end);

    QCOMPARE(QString::fromStdU16String(edit.Text()), QStringLiteral("a line of words going on here End. Next\rLine"));
    QCOMPARE(start, 16);
    QCOMPARE(end, 40);
    QCOMPARE(QString::fromStdU16String(edit.TextRange(start, 5)), QStringLiteral("going"));
    // The first and last letters of the word stand for the whole of it; the join must neither
    // strip the bold nor let it spread to the left.
    QVERIFY(BoldAt(edit, 16));
    QVERIFY(BoldAt(edit, 20));
    QVERIFY(!BoldAt(edit, 15));  // the space that took the break's place
    QCOMPARE(edit.SelStart(), 0);
    QCOMPARE(edit.SelLength(), 0);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.findChild<QProgressBar*>()->value(), dialog.findChild<QProgressBar*>()->maximum());
    // One step undoes every join.
    edit.document()->undo();
    QCOMPARE(QString::fromStdU16String(edit.Text()), QStringLiteral("a line of words\rgoing on here\rEnd. Next\rLine"));
  }

  // Here each break follows a space, so it is removed and not replaced. One removal lies before
  // "two", which takes start from 5 to 4; two lie before "three", which takes end from 10 to 8.
  void rangeMovedByTheCharactersRemoved() {
    RichEdit edit;
    edit.SetText(u"one \rtwo \rthree");
    TfrmPisownia dialog;
    int start = 5;  // "two"
    int end = 10;   // "three"
    dialog.JoinLinesInRange(edit, kEnglishPolish, start, end);
    QCOMPARE(QString::fromStdU16String(edit.Text()), QStringLiteral("one two three"));
    QCOMPARE(start, 4);
    QCOMPARE(end, 8);
  }

  void abortKeepsTheJoinsMade() {
    RichEdit edit;
    std::u16string text;
    for (int i = 0; i < 2000; ++i) text += u"some words\r";
    text += u"end";
    edit.SetText(text);
    TfrmPisownia dialog;
    auto* bar = dialog.findChild<QProgressBar*>();
    auto* abort = dialog.findChild<QPushButton*>("btnPrzerwij");
    // The progress comes through the synchroniser while the worker waits,
    // so the abort lands at a known point of the run.
    bool clicked = false;
    connect(bar, &QProgressBar::valueChanged, this, [&](int value) {
      // A value above 0 means that the run is under way. The flag is set before the click, because
      // the click may bring further progress and enter this slot again. JoinLines does not return
      // until the run is over, so the abort can only be sent from here.
      if (!clicked && value > 0) {
        clicked = true;
        QTest::mouseClick(abort, Qt::LeftButton);
      }
    });
    dialog.JoinLines(edit, kEnglishPolish);
    QVERIFY(clicked);
    // A document with n breaks has n + 1 blocks. Something between 0 and 2000 left shows that the
    // run stopped part way, and the check on the start of the text shows that the finished joins
    // were kept.
    const int breaks = edit.document()->blockCount() - 1;
    QVERIFY2(breaks > 0 && breaks < 2000, qPrintable(QString::number(breaks)));
    QVERIFY(QString::fromStdU16String(edit.Text()).startsWith(QStringLiteral("some words some words")));
    QCOMPARE(edit.SelStart(), 0);
    QVERIFY(!dialog.isVisible());
  }

  void escapeAbortsToo() {
    RichEdit edit;
    std::u16string text;
    for (int i = 0; i < 2000; ++i) text += u"some words\r";
    edit.SetText(text);
    TfrmPisownia dialog;
    bool pressed = false;
    connect(dialog.findChild<QProgressBar*>(), &QProgressBar::valueChanged, this, [&](int value) {
      if (!pressed && value > 0) {
        pressed = true;
        // The key goes to the dialog itself and not to its button, so this tests the window's own
        // handling of Escape.
        QTest::keyClick(&dialog, Qt::Key_Escape);
      }
    });
    dialog.JoinLines(edit, kEnglishPolish);
    QVERIFY(pressed);
    QVERIFY(edit.document()->blockCount() > 1);
    QVERIFY(!dialog.isVisible());
  }

  void textWithoutBreaks() {
    RichEdit edit;
    edit.SetText(u"one paragraph only");
    edit.SetSelStart(5);
    // Taken after SetText, so the comparison at the end shows that a run with nothing to join adds
    // no undo step, not even an empty one. The caret still moves to the start.
    const int undoSteps = edit.document()->availableUndoSteps();
    TfrmPisownia dialog;
    dialog.JoinLines(edit, kEnglishPolish);
    QCOMPARE(QString::fromStdU16String(edit.Text()), QStringLiteral("one paragraph only"));
    QCOMPARE(edit.SelStart(), 0);
    QCOMPARE(edit.document()->availableUndoSteps(), undoSteps);
  }

  // Each line has 37 characters and a break, 760000 in all. Every joined break gives way to one
  // space, so the length stays the same while 20001 blocks shrink to 2.
  void aLargeText() {
    RichEdit edit;
    std::u16string text;
    for (int i = 0; i < 20000; ++i) text += u"a wrapped line of text without an end\r";
    edit.SetText(text);
    TfrmPisownia dialog;
    dialog.JoinLines(edit, kEnglishPolish);
    QCOMPARE(edit.document()->blockCount(), 2);  // the final break stays
    QCOMPARE(edit.TextLength(), static_cast<int>(text.size()));
  }

  // Run on a display with VRK_LINE_JOIN_SCREENSHOT=FILE, the window can be
  // looked at in the middle of a run, over the editor it joins.
  void lookAtTheWindow() {
    const QByteArray file = qgetenv("VRK_LINE_JOIN_SCREENSHOT");
    if (file.isEmpty()) QSKIP("no screenshot asked for");
    RichEdit edit;
    std::u16string text;
    for (int i = 0; i < 3000; ++i) text += u"a wrapped line of text without an end\r";
    edit.SetText(text);
    edit.resize(640, 400);
    edit.show();
    TfrmPisownia dialog;
    bool taken = false;
    connect(dialog.findChild<QProgressBar*>(), &QProgressBar::valueChanged, this, [&](int value) {
      // Waits for a third of the bar, so that the picture shows a run in progress. The flag is set
      // before the wait below, which handles events and could bring another value here.
      if (taken || value < dialog.findChild<QProgressBar*>()->maximum() / 3) return;
      taken = true;
      // Lets the event loop run so that both windows are painted before the whole screen is
      // grabbed.
      QTest::qWait(300);
      QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(file));
    });
    dialog.JoinLines(edit, kEnglishPolish);
    QVERIFY(taken);
  }

 private:
  std::shared_ptr<QtThreadSynchronizer> synchronizer_;
};

QTEST_MAIN(LineJoinDialogTest)
#include "line_join_dialog_test.moc"
