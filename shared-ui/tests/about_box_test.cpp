// The about box: its text in order, the hidden mode taken from the keys
// held, and a click on the picture opening the companion box with the
// allocator's figures.
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

#include "engine/foundations/code_pages.h"
#include "engine/foundations/program_environment.h"
#include "shared-ui/about_box.h"
#include "ui_test_support.h"

using namespace vrk;

class AboutBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    testing::StartUiTestProgram();
    Settings().SetInterfaceLanguage(1);
  }

  void TheTextNamesProductProgramNoticeAndAuthorsInOrder() {
    const QString text = TfrmInfo::InfoText();
    const QString product =
        QString::fromStdU16String(AnsiToWideText(AppFunctions().GetProductTitle(1), 0, true));
    const QString program = QString::fromStdU16String(
        TTransUstawienia::GetProgramTitle(ProgramKind(), 1, Settings().TranslatorPair, true, false));
    // An empty product title would let the next check pass without the product being named.
    QVERIFY(!product.isEmpty());
    QVERIFY(text.startsWith(product + QStringLiteral("\n\n") + program + QStringLiteral("\n\n")));
    // indexOf gives -1 for a missing heading, and the program title was just found at 0 or later,
    // so this fails for an absent heading as well as for a misplaced one.
    QVERIFY(text.indexOf(QStringLiteral("Authors:\n")) > text.indexOf(program));
  }

  void TheKeysHeldChooseTheHiddenMode() {
    TfrmInfo box;
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    struct Case {
      Qt::KeyboardModifiers held;
      int mode;
    };
    // One box takes the cases in turn, so the plain Shift row also shows that a key press with no
    // matching combination clears the mode 2 left by the row before. Ctrl+Alt without Shift gives
    // no mode either.
    const Case cases[] = {{Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, 1},
                          {Qt::ShiftModifier | Qt::AltModifier, 2},
                          {Qt::ShiftModifier, 0},
                          {Qt::ControlModifier | Qt::AltModifier, 0}};
    for (const Case& c : cases) {
      QTest::keyPress(&box, Qt::Key_A, c.held);
      QCOMPARE(box.HiddenMode(), c.mode);
    }
    // A click without a mode opens nothing.
    QTest::mouseClick(box.imgLogo, Qt::LeftButton);
    QCOMPARE(box.HiddenMode(), 0);
  }

  void AClickInModeTwoShowsTheMemoryFigures() {
    // Declared before the box, whose FunBox returns its address, so that it is destroyed after it.
    TfrmFun fun;
    TfrmInfo box;
    box.FunBox = [&fun] { return &fun; };
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTest::keyPress(&box, Qt::Key_A, Qt::ShiftModifier | Qt::AltModifier);
    QCOMPARE(box.HiddenMode(), 2);
    QString shown;
    // Set up before the click, because the companion box is modal and the click returns only once
    // that box is closed. The label is read while it is still open.
    testing::WhenModal([&shown, &fun](QWidget& modal) {
      shown = fun.lblFun->text();
      static_cast<QDialog&>(modal).accept();
    }, &box);
    QTest::mouseClick(box.imgLogo, Qt::LeftButton);
    // The click uses the mode up: it was 2 before and a further click would need the keys again.
    QCOMPARE(box.HiddenMode(), 0);
    // The amounts change from run to run, so the pattern fixes the wording and the order of the
    // lines and takes any digits.
    static const QRegularExpression figures(QString::fromStdU16String(
        u"^Pamięć zajęta: \\d+\nPamięć wolna: \\d+\n\nPamięć zajęta \\(system\\): \\d+\nPamięć wolna \\(system\\): \\d+$"));
    QVERIFY2(figures.match(shown).hasMatch(), qPrintable(shown));
    QVERIFY(!TfrmFun::ModeText(1).isEmpty());
  }
};

QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"
