// The question box as a user meets it: its size and buttons, what Esc and
// the window manager's close give, the notices, and questions and progress
// from a worker thread.
#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <atomic>
#include <memory>
#include <thread>

#include "engine/foundations/application_services.h"
#include "engine/sentence/translation_thread.h"
#include "shared-ui/question_box.h"
#include "ui_test_support.h"

using namespace vrk;

namespace {

// Presses a key in the box as the keyboard would: at its focused control.
void Press(QWidget& box, Qt::Key key) {
  QWidget* target = box.focusWidget() ? box.focusWidget() : &box;
  QTest::keyClick(target, key);
}

// The progress events' sender; never started.
class IdleThread final : public TCustomTransThread2 {
 protected:
  void Starting() override {}
  void Prepare() override {}
  void BeforeInput() override {}
  void TranslateInput() override {}
  void AfterInput() override {}
  void Closing() override {}
  void Closed() override {}
  void Failed() override {}
};

}  // namespace

class QuestionBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { testing::StartUiTestProgram(); }

  void escAndButtonsGiveTheKindsResults_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("press");  // Esc, or the button's name
    QTest::addColumn<int>("result");
    QTest::newRow("OK, Esc") << kQuestionOk << "Esc" << 6;
    QTest::newRow("OK, OK") << kQuestionOk << "btnTak" << 6;
    QTest::newRow("Yes/No, Esc") << kQuestionYesNo << "Esc" << 7;
    QTest::newRow("Yes/No, Yes") << kQuestionYesNo << "btnTak" << 6;
    QTest::newRow("Yes/No/Cancel, Esc") << kQuestionYesNoCancel << "Esc" << 2;
    QTest::newRow("Yes/No/Cancel, No") << kQuestionYesNoCancel << "btnNie" << 7;
    QTest::newRow("Yes/No/Cancel, Cancel") << kQuestionYesNoCancel << "btnAnuluj" << 2;
  }
  void escAndButtonsGiveTheKindsResults() {
    QFETCH(int, kind);
    QFETCH(QString, press);
    QFETCH(int, result);
    TfrmPytanie box;
    testing::WhenModal([press](QWidget& shown) {
      if (press == "Esc")
        Press(shown, Qt::Key_Escape);
      else
        QTest::mouseClick(shown.findChild<QPushButton*>(press), Qt::LeftButton);
    });
    QCOMPARE(box.Ask(nullptr, u"Czy zapisać zmiany?", false, false, kAlignCentre, kind), result);
    QVERIFY(!box.isVisible());
  }

  // A one-word text gives a box at least 300 pixels wide with the buttons
  // centred under the text, centred on the screen without an owner.
  void oneWordBoxIsAtLeast300WideButtonsCentred() {
    TfrmPytanie box;
    QRect label, yes, no, client;
    QPoint corner;
    bool noShown = true, cancelShown = true;
    testing::WhenModal([&](QWidget& shown) {
      label = box.lblPytanie->geometry();
      yes = box.btnTak->geometry();
      no = box.btnNie->geometry();
      noShown = box.btnNie->isVisible();
      cancelShown = box.btnAnuluj->isVisible();
      client = box.rect();
      corner = box.pos();
      Press(shown, Qt::Key_Escape);
    });
    box.Ask(nullptr, u"Gotowe", false, false, kAlignCentre, kQuestionYesNo);
    QCOMPARE(label.left(), 16);
    QCOMPARE(label.width(), 300);
    QCOMPARE(client.width(), 332);
    QCOMPARE(yes.left(), 16 + (300 - 202) / 2);
    QCOMPARE(no.left(), yes.right() + 1 + 8);
    QCOMPARE(yes.size(), QSize(97, 23));
    QCOMPARE(yes.bottom() + 1 + 8, client.height());
    QVERIFY(noShown);
    QVERIFY(!cancelShown);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QCOMPARE(corner, QPoint((screen.width() - client.width()) / 2, (screen.height() - client.height()) / 2));
  }

  // A long text wraps at 400 pixels; the box grows downwards.
  void longTextWrapsAt400() {
    TfrmPytanie box;
    QRect label;
    testing::WhenModal([&](QWidget& shown) {
      label = box.lblPytanie->geometry();
      Press(shown, Qt::Key_Escape);
    });
    std::u16string words;
    for (int i = 0; i < 40; ++i) words += u"słowo ";
    box.Ask(nullptr, words, false, false, kAlignLeft, kQuestionOk);
    QCOMPARE(label.width(), 400);
    QVERIFY(label.height() > 2 * QFontMetrics(box.lblPytanie->font()).height());
  }

  void centredOverTheOwnersBounds() {
    QWidget owner;
    owner.setGeometry(100, 80, 640, 480);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    const QRect bounds = owner.frameGeometry();
    TfrmPytanie box;
    QPoint corner;
    QSize size;
    testing::WhenModal([&](QWidget& shown) {
      corner = box.pos();
      size = box.size();
      Press(shown, Qt::Key_Escape);
    });
    box.Ask(&owner, u"Uwaga", false, false, kAlignCentre, kQuestionOk);
    QCOMPARE(corner, QPoint(bounds.left() + (bounds.width() - size.width()) / 2,
                            bounds.top() + (bounds.height() - size.height()) / 2));
  }

  // After a kind-0 box, Yes reads "Yes" again in the next Yes/No box.
  void yesCaptionComesBackAfterOk() {
    TfrmPytanie box;
    QString during;
    testing::WhenModal([&](QWidget& shown) {
      during = box.btnTak->text();
      Press(shown, Qt::Key_Escape);
    });
    box.Ask(nullptr, u"Koniec", false, false, kAlignCentre, kQuestionOk);
    QCOMPARE(during, QString("OK"));
    testing::WhenModal([&](QWidget& shown) {
      during = box.btnTak->text();
      Press(shown, Qt::Key_Escape);
    });
    box.Ask(nullptr, u"Dalej?", false, false, kAlignCentre, kQuestionYesNo);
    QCOMPARE(during, QString("&Tak"));
    QCOMPARE(box.btnTak->text(), QString("&Tak"));
  }

  // The window manager's close only hides the box: a modal one gives 2.
  void closingByTheWindowManagerHides() {
    TfrmPytanie box;
    testing::WhenModal([](QWidget& shown) { shown.close(); });
    QCOMPARE(box.Ask(nullptr, u"Zamknąć?", false, false, kAlignCentre, kQuestionOk), 2);
    QVERIFY(!box.isVisible());
    box.Ask(nullptr, u"Postęp", true, false, kAlignCentre, kQuestionNotice);
    box.close();
    QVERIFY(!box.isVisible());
  }

  void checkBoxStartsClearAndIsReadAfterwards() {
    TfrmPytanie box;
    box.chbNiePokazuj->setChecked(true);
    bool clearWhenShown = false;
    int boxHeight = 0;
    QRect check;
    testing::WhenModal([&](QWidget& shown) {
      clearWhenShown = !box.chbNiePokazuj->isChecked() && box.chbNiePokazuj->isEnabled();
      check = box.chbNiePokazuj->geometry();
      boxHeight = box.height();
      box.chbNiePokazuj->setChecked(true);
      Press(shown, Qt::Key_Escape);
    });
    box.Ask(nullptr, u"Plik zapisany.", false, true, kAlignCentre, kQuestionOk);
    QVERIFY(clearWhenShown);
    QVERIFY(box.DontAskAgainChecked());
    QCOMPARE(check.left(), 16);
    QCOMPARE(check.top(), 32 + box.lblPytanie->height());
    QCOMPARE(boxHeight, check.bottom() + 1 + 16 + 23 + 8);
    QCOMPARE(box.chbNiePokazuj->text(), QString::fromStdU16String(u"Nie pokazuj więcej tego komunikatu"));
  }

  // Kinds 3 and 4 return at once and stay on top until hidden; Esc in kind 4
  // presses Abort, which calls the on-Yes callback and leaves the box open.
  void noticesStayOpenWithoutModality() {
    TfrmPytanie box;
    QCOMPARE(box.Ask(nullptr, u"Wczytywanie", true, false, kAlignCentre, kQuestionNotice), 0);
    QVERIFY(box.isVisible());
    QVERIFY(!box.isModal());
    QVERIFY(box.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(box.btnTak->isHidden());
    QVERIFY(!box.prbPostep->isHidden());
    QTest::keyClick(&box, Qt::Key_Escape);  // nothing to press in kind 3
    QVERIFY(box.isVisible());

    int aborts = 0;
    box.OnYes = [&] { ++aborts; };
    QCOMPARE(box.Ask(nullptr, u"Tłumaczenie", false, false, kAlignCentre, kQuestionNoticeButton), 0);
    QCOMPARE(box.btnTak->text(), QString("&Przerwij"));
    Press(box, Qt::Key_Escape);
    QTest::mouseClick(box.btnTak, Qt::LeftButton);
    QCOMPARE(aborts, 2);
    QVERIFY(box.isVisible());
    box.HideNotice();
    QVERIFY(!box.isVisible());
  }

  // A question asked while the box waits for an answer gets a box of its own.
  void aQuestionDuringAQuestionGetsItsOwnBox() {
    TfrmPytanie box;
    int inner = -1;
    testing::WhenModal([&](QWidget&) {
      testing::WhenModal([](QWidget& other) { QTest::mouseClick(other.findChild<QPushButton*>("btnTak"), Qt::LeftButton); },
                         &box);
      inner = box.Ask(nullptr, u"Przeładować słowniki?", false, false, kAlignCentre, kQuestionYesNo);
      Press(box, Qt::Key_Escape);
    });
    QCOMPARE(box.Ask(nullptr, u"Zapisać?", false, false, kAlignCentre, kQuestionYesNoCancel), 2);
    QCOMPARE(inner, 6);
  }

  // The engine's interface: the main form as owner, and a question from a
  // worker thread answered on the GUI thread.
  void serviceCentresOverTheMainFormAndServesWorkers() {
    TfrmPytanie box;
    QWidget mainForm;
    mainForm.setGeometry(200, 150, 500, 400);
    mainForm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainForm));
    box.MainForm = [&] { return &mainForm; };
    QuestionBoxService service(&box);
    QPoint corner;
    QSize size;
    testing::WhenModal([&](QWidget& shown) {
      corner = box.pos();
      size = box.size();
      Press(shown, Qt::Key_Escape);
    });
    QCOMPARE(service.Ask(DialogOwner::MainForm, u"Przeładować?", false, false, kAlignCentre, kQuestionYesNo), 7);
    const QRect bounds = mainForm.frameGeometry();
    QCOMPARE(corner, QPoint(bounds.left() + (bounds.width() - size.width()) / 2,
                            bounds.top() + (bounds.height() - size.height()) / 2));

    std::atomic<int> answer{-1};
    std::atomic<bool> guiThreadShown{false};
    testing::WhenModal([&](QWidget& shown) {
      guiThreadShown = shown.thread() == QThread::currentThread();
      QTest::mouseClick(box.btnTak, Qt::LeftButton);
    });
    std::thread worker([&] { answer = service.Ask(DialogOwner::None, u"Dalej?", false, false, kAlignCentre, kQuestionYesNo); });
    QTRY_COMPARE_WITH_TIMEOUT(answer.load(), 6, 20000);
    worker.join();
    QVERIFY(guiThreadShown);

    QuestionBoxService orphan(nullptr);
    QCOMPARE(orphan.Ask(DialogOwner::None, u"?", false, false, kAlignCentre, kQuestionOk), kModalNone);
  }

  // Progress from a worker reaches the bar through queued calls, in order.
  void progressHandlersFromAWorker() {
    TfrmPytanie box;
    box.CounterCaption = true;
    box.Ask(nullptr, u"Tłumaczenie...", true, false, kAlignCentre, kQuestionNoticeButton);
    IdleThread sender;
    std::thread worker([&] {
      box.SetProgressRange(sender, 10, 50, 10);
      for (int i = 10; i <= 42; ++i) box.SetProgressPosition(sender, 10, 50, i);
    });
    worker.join();
    QTRY_COMPARE_WITH_TIMEOUT(box.prbPostep->value(), 42, 20000);
    QCOMPARE(box.prbPostep->minimum(), 10);
    QCOMPARE(box.prbPostep->maximum(), 50);
    QCOMPARE(box.windowTitle(), QString("42/10-50"));
    box.HideNotice();
  }
};

QTEST_MAIN(QuestionBoxTest)
#include "question_box_test.moc"
