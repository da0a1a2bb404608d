// The translator's main window, offscreen: its bounds on screens of several
// sizes and their storing at close, the working-mode button, the bar
// toggles and the control bar's bevel, every caption from the interface
// texts before and after a change of language, the format bar, find and
// replace through the dialogs, the case cycle, the close with Cancel and the
// close that waits for a stopped run, and the dictionary-change broadcast.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QProgressBar>
#include <QScreen>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolBar>
#include <QToolButton>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>

#include "engine/foundations/application_service_fakes.h"
#include "engine/foundations/application_services.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/interface_texts.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/thread_base.h"
#include "platform/broadcast/broadcast_channel.h"
#include "shared-ui/qt_broadcast_channel.h"
#include "shared-ui/qt_thread_synchronizer.h"
#include "shared-ui/tests/ui_test_support.h"
#include "shared-ui/translation_options_dialog.h"
#include "translator/main_window.h"
#include "translator/model/main_window_rules.h"
#include "translator/search_dialog.h"

using namespace vrk;

namespace {

// Takes the expected wording from the same table the window uses, so the tests check which text
// number is shown in which language.
QString Text(int language, int number) {
  return QString::fromStdU16String(GetInterfaceTextW(language, number, false));
}

// A run that goes on for a while after it was told to stop, and clears the
// main window's thread in its end handler, as the translation runs do.
class SlowRun final : public TBaseThread {
 public:
  // The handler keeps a reference to the window, so the window has to outlive the end of the run.
  // The tests declare the window before the run for this reason.
  explicit SlowRun(TfrmMain& window) {
    OnTerminate = [&window](TBaseThread&) { window.SetCurrentTranslatorThread(nullptr); };
  }
  // Written by the run's thread and read by the test's thread, hence atomic.
  std::atomic<bool> reachedWindowAfterStop{false};

 protected:
  // Looks for the stop request every 5 ms, then works on for another 300 ms. A close that returned
  // as soon as it had asked for the stop would find the flag below still false.
  void Execute() override {
    while (!Terminated()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Finishing the last utterance after the stop.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    // Set as the last step, so a true value proves that the work after the stop was finished.
    reachedWindowAfterStop = true;
  }
};

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

  std::shared_ptr<ScriptedQuestionDialog> questions_;

  // The caller owns the window. Tests that need certain settings at the start change them before
  // calling this.
  std::unique_ptr<TfrmMain> NewWindow() {
    auto window = std::make_unique<TfrmMain>();
    window->show();
    return window;
  }

 private slots:
  void init() {
    testing::StartUiTestProgram(1);
    questions_ = std::make_shared<ScriptedQuestionDialog>();
    InstallQuestionDialog(questions_);
    InstallThreadSynchronizer(std::make_shared<QtThreadSynchronizer>());
  }
  // The windows are locals of the test functions, so they are gone before the services are removed
  // here.
  void cleanup() {
    InstallQuestionDialog(nullptr);
    InstallThreadSynchronizer(nullptr);
  }

  // At 800 x 600 the margins are a tenth of the screen and the window eight tenths: 80, 60, 640,
  // 480. At 640 x 480 the margins shrink to a twentieth: 32, 24, 576, 432. Fractions are rounded
  // to the nearest pixel: 1366 x 768 gives 136.6, 76.8, 1092.8 and 614.4, hence 137, 77, 1093 and
  // 614.
  void opensAtTheScreensBoundsOnScreensOfEverySize() {
    struct Case {
      int width, height;
      WindowBounds expected;
    };
    const Case cases[] = {
        {800, 600, {80, 60, 640, 480}},
        {640, 480, {32, 24, 576, 432}},
        {1920, 1080, {192, 108, 1536, 864}},
        {1366, 768, {137, 77, 1093, 614}},
    };
    // The offscreen platform reads its screens when the application starts, so each size needs a
    // process of its own. This program starts itself with --bounds and reads the four numbers that
    // main() prints.
    for (const Case& c : cases) {
      const QString config = QStringLiteral(VRK_TEST_TMP "/screen-%1x%2.json").arg(c.width).arg(c.height);
      QFile file(config);
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(QStringLiteral(R"({"screens": [{"name": "s", "x": 0, "y": 0, "width": %1, "height": %2}]})")
                     .arg(c.width)
                     .arg(c.height)
                     .toUtf8());
      file.close();
      QProcess probe;
      QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
      environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen:configfile=") + config);
      // The child gets its own registry directory, so bounds stored by the tests of this process
      // do not decide where its window opens.
      environment.insert(QStringLiteral("VRK_REGISTRY_DIR"), QStringLiteral(VRK_TEST_TMP "/probe-registry"));
      probe.setProcessEnvironment(environment);
      probe.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--bounds")});
      // Waits up to a minute for the child to end, since its output is read in one piece
      // afterwards.
      QVERIFY(probe.waitForFinished(60000));
      // Trimmed because main() ends the line with a newline, which the comparison would otherwise
      // see.
      const QString bounds = QString::fromUtf8(probe.readAllStandardOutput()).trimmed();
      const QString expected = QStringLiteral("%1 %2 %3 %4")
                                   .arg(c.expected.Left)
                                   .arg(c.expected.Top)
                                   .arg(c.expected.Width)
                                   .arg(c.expected.Height);
      QCOMPARE(bounds, expected);
    }
  }

  void storesItsBoundsAtClose() {
    auto window = NewWindow();
    // Offscreen Qt's own screen is 800 x 800.
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), QSize(800, 800));
    // The tenth rule again: 800 x 800 gives margins of 80 and a window of 640 x 640. The values
    // set below differ from these, so the stored ones cannot be mistaken for the defaults.
    QCOMPARE(window->pos(), QPoint(80, 80));
    QCOMPARE(window->size(), QSize(640, 640));
    window->move(100, 70);
    window->resize(600, 450);
    QVERIFY(window->close());
    TTransUstawienia& settings = Settings();
    // Overwritten with a value no test bounds have, so the numbers compared below can only have
    // come from the registry and not from memory.
    settings.Left = settings.Top = settings.Width = settings.Height = -1;
    settings.LoadFromRegistry(true);
    QCOMPARE(settings.Left, 100);
    QCOMPARE(settings.Top, 70);
    QCOMPARE(settings.Width, 600);
    QCOMPARE(settings.Height, 450);
    // The next window opens where this one was.
    auto next = NewWindow();
    next->ApplySettings();
    QCOMPARE(next->pos(), QPoint(100, 70));
    QCOMPARE(next->size(), QSize(600, 450));
  }

  void workingModeButton() {
    auto window = NewWindow();
    TTransUstawienia& settings = Settings();
    // The button switches between two modes: from 0 it goes to 3, and from 3 or, as the last step
    // shows, from 1 it goes to 0.
    settings.SetWorkingMode(0);
    window->btnTrybPracy->click();
    QCOMPARE(int(settings.TrybPracy), 3);
    window->btnTrybPracy->click();
    QCOMPARE(int(settings.TrybPracy), 0);
    settings.SetWorkingMode(1);
    window->btnTrybPracy->click();
    QCOMPARE(int(settings.TrybPracy), 0);
    // The popup holds one checked item per mode of the settings' list.
    const QList<QAction*> modes = window->Menu("pmnTrybPracy")->actions();
    QCOMPARE(modes.size(), int(settings.WorkingModes.size()));
    modes[3]->trigger();
    // The menu position and the mode number are different things: entry 3 of the list says which
    // mode it stands for, so the expected value is read from there.
    QCOMPARE(int(settings.TrybPracy), int(settings.WorkingModes[3].Mode));
    QVERIFY(modes[3]->isChecked());
  }

  void togglesAndTheControlBarsBevel() {
    auto window = NewWindow();
    TTransUstawienia& settings = Settings();
    const int language = settings.JezykInterfejsu;
    QVERIFY(window->ControlBarBevelShown());
    QAction* format = window->Action("mniFormatPasek");
    // The caption depends on the state: text 354 while the bar is shown and 353 once it is hidden,
    // so the same action offers the opposite step.
    QCOMPARE(format->text(), Text(language, 354));
    format->trigger();
    QVERIFY(!settings.PasekFormatowania);
    // isHidden() reports the widget's own hidden state. isVisible() would also depend on whether
    // its parents are shown.
    QVERIFY(window->tbrFormat->isHidden());
    QCOMPARE(format->text(), Text(language, 353));
    QVERIFY(window->ControlBarBevelShown());
    window->Action("mniPasekWymowy")->trigger();
    QVERIFY(window->tbrGadaj->isHidden());
    // With both bars hidden the control bar loses its top bevel.
    QVERIFY(!window->ControlBarBevelShown());
    QVERIFY(window->cbrMainBevel->isHidden());
    // One of the two bars is enough to bring the bevel back; the pronunciation bar stays hidden
    // here.
    format->trigger();
    QVERIFY(!window->cbrMainBevel->isHidden());

    window->Action("mniOpcjePasekStanuProgramu")->trigger();
    QVERIFY(window->statusBar()->isHidden());
    QCOMPARE(window->Action("mniOpcjePasekStanuProgramu")->text(), Text(language, 473));
    window->Action("mniOpcjePasekNarz")->trigger();
    QVERIFY(!settings.PasekNarzedziowy);
    QVERIFY(window->tbrMain->isHidden());
    QCOMPARE(window->Action("mniOpcjePasekNarz")->text(), Text(language, 462));
    // Check-mark toggles flip their setting.
    const bool separate = settings.OdrebnyFormat;
    window->Action("mniFormatOdrebne")->trigger();
    QCOMPARE(settings.OdrebnyFormat, !separate);
    QCOMPARE(window->Action("mniFormatOdrebne")->isChecked(), !separate);
    // The idle step brings a bar back to its option.
    window->tbrFormat->hide();
    window->CorrectBars();
    QCOMPARE(window->tbrFormat->isHidden(), !settings.PasekFormatowania);
  }

  void everyCaptionFollowsTheInterfaceLanguage() {
    auto window = NewWindow();
    TTransUstawienia& settings = Settings();
    QCOMPARE(int(settings.JezykInterfejsu), 0);
    // Goes through the window's own tables of components and hints, so an entry added there is
    // checked without a change here. It is called before and after each change of language.
    auto checkCaptions = [&](int language) {
      for (const ComponentText& entry : MainComponentTexts()) {
        // A name in the table without an action in the window fails here, with the name as the
        // message, before the null pointer is used.
        QAction* component = window->Component(entry.Component);
        QVERIFY2(component, entry.Component.data());
        QCOMPARE(component->text(), Text(language, entry.Text));
      }
      for (const ComponentText& hint : MainHintTexts()) {
        const QString name = QString::fromUtf8(hint.Component.data(), hint.Component.size());
        // A hint may belong to a widget or to an action. The widget is tried first, and the tool
        // tip is read as a property because the two classes have no common base that declares it.
        QObject* control = window->findChild<QWidget*>(name);
        if (!control) control = window->findChild<QAction*>(name);
        QVERIFY2(control, hint.Component.data());
        QString expected = Text(language, hint.Text);
        // The table text may carry an ampersand for the accelerator, which belongs in a caption
        // but would show up as a character in a tool tip.
        expected.remove(QLatin1Char('&'));
        QCOMPARE(control->property("toolTip").toString(), expected);
      }
      // Hints are captions without their accelerator marks.
      QString plain = Text(language, 402);
      plain.remove(QLatin1Char('&'));
      QCOMPARE(window->Action("actTlumacz")->toolTip(), plain);
    };
    checkCaptions(0);
    // Kept as it reads in language 0, to show below that the pane's label really changed.
    QString polishPane = window->ActiveWindow()->lblTop->text();
    // The window is told nothing by the test: the change of the setting itself has to reach its
    // captions.
    settings.SetInterfaceLanguage(1);
    checkCaptions(1);
    // Written out rather than taken from the table, which the loop cannot do: a table that gave
    // the wrong language would agree with itself there.
    QCOMPARE(window->Action("mniOpcjeGramatykaEn")->text(), QStringLiteral("&Grammar (English)"));
    QCOMPARE(window->Menu("mniPlik")->title(), QStringLiteral("&File"));
    // The translation windows are re-captioned too.
    QVERIFY(window->ActiveWindow()->lblTop->text() != polishPane);
    QVERIFY(window->ActiveWindow()->lblTop->text().startsWith(QStringLiteral("ENGLISH")));
    QCOMPARE(window->ActiveWindow()->lblTransSlownik->text(), QStringLiteral("DICTIONARY"));
    // Going back shows that the change works in both directions, and leaves the setting at the
    // language this test started with.
    settings.SetInterfaceLanguage(0);
    checkCaptions(0);
  }

  void theSixteenFontSizesAndTheFormatBar() {
    auto window = NewWindow();
    QCOMPARE(window->cmbCzcionkaRozmiar->count(), 16);
    QCOMPARE(window->cmbCzcionkaRozmiar->itemText(0), QStringLiteral("8"));
    QCOMPARE(window->cmbCzcionkaRozmiar->itemText(15), QStringLiteral("72"));
    RichEdit* pane = window->ActiveWindow()->redTop;
    pane->SetText(u"one two three");
    // Start 4 and length 3 mark "two". The word "one" before it stays untouched and serves as the
    // comparison.
    pane->Select(4, 3);
    auto* bold = window->findChild<QAction*>(QStringLiteral("btnFormatBold"));
    QVERIFY(bold);
    bold->trigger();
    // Style holds several flags in one value, so the bold flag is tested by itself.
    QVERIFY(pane->RangeAttributes(4, 3).Style & kFontBold);
    QVERIFY(!(pane->RangeAttributes(0, 3).Style & kFontBold));
    // A size that is no number is ignored.
    pane->Select(4, 3);
    window->cmbCzcionkaRozmiar->setCurrentText(QStringLiteral("big"));
    // Text set by the program is not a choice made by the user, so the change handler is called
    // directly. With the argument 1 it applies the size box, as the value 20 below shows.
    window->FormatBarChanged(1);
    // Both words started with the same size, so equal sizes mean that the entry "big" changed
    // nothing.
    QCOMPARE(pane->RangeAttributes(4, 3).Size, pane->RangeAttributes(0, 3).Size);
    window->cmbCzcionkaRozmiar->setCurrentText(QStringLiteral("20"));
    window->FormatBarChanged(1);
    QCOMPARE(pane->RangeAttributes(4, 3).Size, 20);
    window->findChild<QAction*>(QStringLiteral("btnFormatCenter"))->trigger();
    QCOMPARE(pane->SelectionParagraph().Alignment, ParagraphAlignment::Center);
    window->findChild<QAction*>(QStringLiteral("btnFormatIndentMore"))->trigger();
    // One step to the right is 300 units.
    QCOMPARE(pane->SelectionParagraph().LeftIndent, 300);
    // Two steps back from 300 would give -300; the indent stops at 0.
    window->findChild<QAction*>(QStringLiteral("btnFormatIndentLess"))->trigger();
    window->findChild<QAction*>(QStringLiteral("btnFormatIndentLess"))->trigger();
    QCOMPARE(pane->SelectionParagraph().LeftIndent, 0);
    // The bar follows the selection.
    pane->Select(5, 0);
    window->UpdateFormatBar();
    QVERIFY(bold->isChecked());
    pane->Select(1, 0);
    window->UpdateFormatBar();
    QVERIFY(!bold->isChecked());
  }

  void findAndReplaceThroughTheDialogs() {
    auto window = NewWindow();
    TfrmZnajdz find;
    TfrmZamien replace;
    window->AttachFindDialogs(&find, &replace);
    TfraTranslationWindow* frame = window->ActiveWindow();
    RichEdit* pane = frame->redTop;
    // The word "cat" stands at 0, 8 and 17; the search steps below are checked against these
    // positions.
    pane->SetText(u"cat dog cat bird cat");
    pane->setFocus();
    // The search commands work on the active pane, so the source pane is made active before the
    // dialog is opened.
    frame->SetActivePane(kSourcePane);
    // The selected word is carried into the dialog's search field when it opens, and the search
    // goes on from the end of this selection.
    pane->Select(0, 3);
    window->Action("actSzukaj")->trigger();
    QVERIFY(find.isVisible());
    QCOMPARE(find.edtZnajdz->text(), QStringLiteral("cat"));
    // From the end of the selection: the second hit, then the third.
    find.btnZnajdzNastepny->click();
    QCOMPARE(pane->SelStart(), 8);
    find.btnZnajdzNastepny->click();
    QCOMPARE(pane->SelStart(), 17);
    QVERIFY(!find.Busy());
    // Past the last hit: not found, unless the whole text is searched.
    find.btnZnajdzNastepny->click();
    QCOMPARE(questions_->questions.size(), std::size_t(1));
    QCOMPARE(QString::fromStdU16String(questions_->questions.back().text),
             Text(0, 107).replace(QStringLiteral("%s"), QStringLiteral("cat")));
    // With this box checked the search begins again at the top after the end, which takes it from
    // 17 back to 0.
    find.chbSzukajWCalymDokumencie()->setChecked(true);
    find.btnZnajdzNastepny->click();
    QCOMPARE(pane->SelStart(), 0);

    // Replace takes the find text over; Replace all counts.
    window->Action("actZamien")->trigger();
    QVERIFY(replace.isVisible());
    QVERIFY(!find.isVisible());
    QCOMPARE(replace.edtZnajdz->text(), QStringLiteral("cat"));
    replace.edtZamien->setText(QStringLiteral("cats"));
    // The caret goes to the start, since the hit left selected by the search should not decide
    // where the replacing begins.
    pane->Select(0, 0);
    replace.btnZamienWszystko->click();
    QCOMPARE(QString::fromStdU16String(pane->Text()), QStringLiteral("cats dog cats bird cats"));
    // Text 108 takes the number of replacements, here one for each of the three words.
    QCOMPARE(QString::fromStdU16String(questions_->questions.back().text),
             Text(0, 108).replace(QStringLiteral("%d"), QStringLiteral("3")));
    QVERIFY(!replace.Busy());
    // A finished run leaves the progress bar full, whatever its maximum was for this text.
    QCOMPARE(replace.prbPostep->value(), replace.prbPostep->maximum());
    // One hit per click.
    replace.edtZnajdz->setText(QStringLiteral("cats"));
    replace.edtZamien->setText(QStringLiteral("x"));
    // Back to the start, so the first click takes the word at 0. The second click goes on from
    // there and takes the next one, leaving the third unchanged.
    pane->Select(0, 0);
    replace.btnZamien->click();
    QCOMPARE(QString::fromStdU16String(pane->Text()), QStringLiteral("x dog cats bird cats"));
    replace.btnZamien->click();
    QCOMPARE(QString::fromStdU16String(pane->Text()), QStringLiteral("x dog x bird cats"));
  }

  void caseCycleKeepsTheFormats() {
    auto window = NewWindow();
    RichEdit* pane = window->ActiveWindow()->redTop;
    pane->SetText(u"say word now");
    // Makes "wo" bold and leaves "rd" plain, so the word changed below carries two formats. A
    // replacement that took one format for the whole word would be caught at the end.
    pane->Select(4, 2);
    // The attributes are read first and only the bold flag is added, so font and size are written
    // back as they were.
    TFont bold = pane->SelectionAttributes();
    bold.Style |= kFontBold;
    pane->SetSelectionAttributes(bold);
    pane->Select(4, 4);
    QAction* cycle = window->Action("actZmienWielkoscAuto");
    // From lower case the cycle goes to a capital first letter, then to all capitals, then back to
    // lower case.
    const char* expected[] = {"say Word now", "say WORD now", "say word now"};
    for (const char* text : expected) {
      cycle->trigger();
      QCOMPARE(QString::fromStdU16String(pane->Text()), QString::fromUtf8(text));
      // The selection has to survive each step, or the next trigger would work on something other
      // than this word.
      QCOMPARE(pane->SelStart(), 4);
      QCOMPARE(pane->SelLength(), 4);
    }
    QVERIFY(pane->RangeAttributes(4, 2).Style & kFontBold);
    QVERIFY(!(pane->RangeAttributes(6, 2).Style & kFontBold));
    window->Action("actZmienWielkoscDuze")->trigger();
    QCOMPARE(QString::fromStdU16String(pane->Text()), QStringLiteral("say WORD now"));
  }

  void closeWithCancelKeepsEveryTab() {
    // Nothing is kept for the next run, so No lets a document go.
    Settings().ZapisujPlikiTymczasowe = false;
    // Makes the close ask for each document that would be lost, which is what the scripted answers
    // below reply to.
    Settings().PytajCzyZapisac = true;
    auto window = NewWindow();
    // A new window already has one tab, so two more make three.
    window->NewTab();
    window->NewTab();
    QCOMPARE(window->TabCount(), 3);
    for (int i = 0; i < 3; ++i) {
      window->Tab(i)->redTop->setFocus();
      // Inserted as an edit, which marks the Qt document as modified; the numbered texts also tell
      // later which tabs are left.
      window->Tab(i)->redTop->insertPlainText(QStringLiteral("text %1").arg(i));
    }
    // The answers are taken in order, one for each question. A Cancel at the first question ends
    // the whole close before any tab is given up.
    questions_->answers = {kModalCancel};
    QVERIFY(!window->close());
    QCOMPARE(window->TabCount(), 3);
    QVERIFY(window->isVisible());
    for (int i = 0; i < 3; ++i) QCOMPARE(window->Tab(i)->redTop->toPlainText(), QStringLiteral("text %1").arg(i));
    // No for the first document, Cancel for the second: that one and the
    // next stay open.
    questions_->answers = {kModalNo, kModalCancel};
    QVERIFY(!window->close());
    QCOMPARE(window->TabCount(), 2);
    // The document refused with No was "text 0", so "text 1" has moved to the first place.
    QCOMPARE(window->Tab(0)->redTop->toPlainText(), QStringLiteral("text 1"));
    // Two documents are left, so two answers are needed; with both let go the window closes.
    questions_->answers = {kModalNo, kModalNo};
    QVERIFY(window->close());
  }

  void closingAfterAStopWaitsForTheRunToEnd() {
    auto window = NewWindow();
    // Declared after the window and so destroyed before it, because its end handler refers to the
    // window.
    auto run = std::make_unique<SlowRun>(*window);
    // The window knows the run before it starts, so Running() holds from the first moment and the
    // end handler has something to clear.
    window->SetCurrentTranslatorThread(run.get());
    run->Start();
    QVERIFY(window->Running());
    questions_->answers = {kModalYes};  // "Do you want to stop translation?"
    QVERIFY(window->close());
    // The close returned only once the run had ended.
    QVERIFY(run->reachedWindowAfterStop);
    QVERIFY(!window->Running());
    // The first question is the one about stopping; it has to come before anything else the close
    // may ask.
    QCOMPARE(QString::fromStdU16String(questions_->questions.front().text), Text(0, 112));
    run->WaitFor();
    // A run whose stop is refused keeps the window open.
    auto other = NewWindow();
    auto second = std::make_unique<SlowRun>(*other);
    other->SetCurrentTranslatorThread(second.get());
    second->Start();
    // With No the close is refused and the run is not stopped, which the two checks below confirm.
    questions_->answers = {kModalNo};
    QVERIFY(!other->close());
    QVERIFY(other->Running());
    // Nobody has told this run to stop, so the test does it. WaitForRunEnd() then returns once the
    // run has ended and the window no longer counts it as running.
    second->Terminate();
    other->WaitForRunEnd();
    QVERIFY(!other->Running());
    second->WaitFor();
  }

  void theDictionaryChangeBroadcast() {
    auto channel = std::make_shared<QtBroadcastChannel>();
    QVERIFY(channel->IsOpen());
    // Installed before the window is made, so that the window finds the channel when it is built.
    InstallBroadcastService(channel);
    auto window = NewWindow();
    TTransUstawienia& settings = Settings();
    // This program's own message only ends its own pending broadcast.
    settings.OwnBroadcastPending = true;
    // The number holds the edition in its upper half and the sending program in its lower 16 bits.
    // The 1 is this program, the 5 used below another one of the same edition.
    QVERIFY(channel->Post("TransZmianaSU", (EditionNumber() << 16) | 1, -1));
    // A posted message arrives through the event loop, so the check is repeated while events are
    // processed.
    QTRY_VERIFY(!settings.OwnBroadcastPending);
    QVERIFY(questions_->questions.empty());
    // Another program of this edition: the user is asked (text 147).
    window->ApplicationMessage({"TransZmianaSU", (EditionNumber() << 16) | 5, -1, 1});
    // The messages from here on are handed to the window directly, without the channel, so their
    // effect can be checked at once.
    QCOMPARE(questions_->questions.size(), std::size_t(1));
    QCOMPARE(QString::fromStdU16String(questions_->questions.back().text),
             QString::fromStdU16String(settings.TextsW.Text(147)));
    // Another edition: nothing.
    window->ApplicationMessage({"TransZmianaSU", ((EditionNumber() + 1) << 16) | 1, -1, 1});
    // Still the one question from before: a message with another edition in its upper half adds
    // none.
    QCOMPARE(questions_->questions.size(), std::size_t(1));
    // The window goes before the channel is removed, while the service it was built with is still
    // installed.
    window.reset();
    InstallBroadcastService(nullptr);
  }

  void commandsWithoutTheirWindowWaitForAHandler() {
    auto window = NewWindow();
    // A command whose handler is taken away waits for another.
    window->SetCommandHandler("actOtworz", nullptr);
    QVERIFY(!window->Action("actOtworz")->isEnabled());
    int opened = 0;
    window->SetCommandHandler("actOtworz", [&opened] { ++opened; });
    QVERIFY(window->Action("actOtworz")->isEnabled());
    window->Action("actOtworz")->trigger();
    QCOMPARE(opened, 1);
    // A run disables the file commands.
    SlowRun run(*window);
    // Never started: being registered is enough for the window to count it as a run and disable
    // the command.
    window->SetCurrentTranslatorThread(&run);
    QVERIFY(!window->Action("actOtworz")->isEnabled());
    // A run that was not started does not reach its end handler, so the test clears the pointer
    // itself.
    window->SetCurrentTranslatorThread(nullptr);
    QVERIFY(window->Action("actOtworz")->isEnabled());
    // The options menu opens the dialog at its page.
    QVERIFY(!window->Action("mniOpcjeKlawiatura")->isEnabled());
    int page = -1;
    // Stands in for the dialog: it receives the wanted page and returns the interface language
    // chosen. The 1 it returns is the value found in the settings below.
    window->SetOptionsDialog([&page](int wanted) {
      page = wanted;
      return 1;
    });
    window->Action("mniOpcjeKlawiatura")->trigger();
    QCOMPARE(page, 6);
    // The language chosen there is applied.
    QCOMPARE(int(Settings().JezykInterfejsu), 1);
    // Put back to 0, because other tests start by expecting that language.
    Settings().SetInterfaceLanguage(0);
  }

  void theOptionsMenuOpensTheDialogAtItsPage() {
    // Made before the window, which gets its address through the lookup function, and therefore
    // destroyed after it.
    TfrmOpcjeTrans dialog;
    dialog.ApplyPageVisibility();
    // The window asks for other windows by name. This lookup knows the options dialog and answers
    // null for the rest.
    TfrmMain window([&dialog](std::string_view name) -> QObject* { return name == "TfrmOpcjeTrans" ? &dialog : nullptr; });
    window.UpdateFormatBar();
    window.show();
    QVERIFY(window.Action("mniOpcjeKlawiatura")->isEnabled());
    struct Visit {
      const char* item;
      // Null where the test does not name the expected page and merely records which one was
      // shown.
      const char* page;
    };
    const Visit visits[] = {{"mniOpcjeGramatykaEn", nullptr}, {"mniOpcjeKlawiatura", "tabKlawiatura"}};
    QWidget* shown = nullptr;
    QWidget* first = nullptr;
    // Has to be called before the action is triggered: a modal dialog keeps trigger() from
    // returning until it is closed. The handler notes the page while the dialog is open and then
    // leaves it through its Cancel button.
    auto cancelWhenShown = [&] {
      testing::WhenModal([&](QWidget&) {
        shown = dialog.pgcOpcje->currentWidget();
        QTest::mouseClick(dialog.btnAnuluj, Qt::LeftButton);
      });
    };
    for (const Visit& visit : visits) {
      // Cleared for each visit, so a dialog that did not open is noticed and the page of the
      // previous visit is not taken for this one.
      shown = nullptr;
      cancelWhenShown();
      window.Action(visit.item)->trigger();
      QVERIFY(shown);
      if (visit.page) QCOMPARE(shown, dialog.Page(visit.page));
      if (!first) first = shown;
    }
    // The two entries have to lead to different pages, or the check of the options button below
    // would prove nothing.
    QVERIFY(first != shown);
    // The options button opens the page shown last.
    QWidget* last = shown;
    // Turns the dialog to the other page behind the window's back. The button has to bring back
    // the page of the last visit, not the one the dialog happens to be on.
    dialog.pgcOpcje->setCurrentWidget(first);
    cancelWhenShown();
    window.btnOpcje->click();
    QCOMPARE(shown, last);
    // Every visit ended with Cancel, so the language is unchanged.
    QCOMPARE(int(Settings().JezykInterfejsu), 0);
  }

  void anActivatedViewerSelectsItsSearchText() {
    QWidget viewer;
    auto* search = new QLineEdit(QStringLiteral("house"), &viewer);
    // The window finds the field by this object name inside the viewer, so the name is part of
    // what is tested.
    search->setObjectName(QStringLiteral("edtSzukajZew"));
    TfrmMain window([&viewer](std::string_view name) -> QObject* { return name == "TfrmSlownikZew" ? &viewer : nullptr; });
    // Makes sure nothing is selected beforehand; the selection checked below then comes from the
    // activation.
    search->deselect();
    QEvent activate(QEvent::WindowActivate);
    // The event is delivered directly, so the viewer need not be shown and the result can be
    // checked right after the call.
    QCoreApplication::sendEvent(&viewer, &activate);
    QCOMPARE(search->selectedText(), QStringLiteral("house"));
  }

  // Run on a display with VRK_MAIN_SCREENSHOT=FILE, the window can be
  // looked at: headers shown, text in both panes, the side dictionary, the
  // Find dialog and an open menu.
  void lookAtTheWindow() {
    const QByteArray file = qgetenv("VRK_MAIN_SCREENSHOT");
    if (file.isEmpty()) QSKIP("no screenshot asked for");
    Settings().PaskiStanu = true;
    auto window = NewWindow();
    TfrmZnajdz find;
    window->AttachFindDialogs(&find, nullptr);
    TfraTranslationWindow* frame = window->ActiveWindow();
    frame->ApplyBars();
    frame->redTop->SetText(u"The cat sat on the mat.\rIt was a sunny day.");
    frame->redBottom->SetText(u"Kot siedział na macie.\rByło słonecznie.");
    frame->SetDictionaryPanePosition(1);
    frame->redTop->setFocus();
    // Marks "cat", which gives the Find dialog opened next a word to show.
    frame->redTop->Select(4, 3);
    window->Action("actSzukaj")->trigger();
    find.move(window->x() + 300, window->y() + 250);
    // Gives the windows time to appear and be painted before the picture is taken; the later waits
    // do the same.
    QTest::qWait(300);
    const QString base = QString::fromLocal8Bit(file);
    // Takes the whole screen rather than the window, because the Find dialog and the menus are
    // windows of their own.
    QGuiApplication::primaryScreen()->grabWindow(0).save(base);
    // The name of the menu goes in front of the extension: shot.png gives shot-mniPlik.png. A file
    // name without ".png" would stay as it is, and each picture would replace the one before.
    for (const char* name : {"mniEdycja", "mniNarzedzia", "mniOpcje", "mniPlik"}) {
      // popup() returns at once and leaves the menu open, so the picture can be taken before it is
      // closed.
      window->Menu(name)->popup(window->mapToGlobal(QPoint(60, 20)));
      QTest::qWait(300);
      QGuiApplication::primaryScreen()->grabWindow(0).save(
          QString(base).replace(QStringLiteral(".png"), QStringLiteral("-%1.png").arg(QLatin1String(name))));
      window->Menu(name)->close();
    }
    frame->SetHorizontalView(false);
    frame->SetDictionaryPanePosition(2);
    find.close();
    QTest::qWait(300);
    QGuiApplication::primaryScreen()->grabWindow(0).save(QString(base).replace(QStringLiteral(".png"), QStringLiteral("-side.png")));
  }
};

// `--bounds`: the window's first bounds on this process's screen, printed.
int main(int argc, char** argv) {
  // Looked at before the test library sees the arguments. The bounds test starts the program this
  // way once for each screen size.
  if (argc > 1 && std::strcmp(argv[1], "--bounds") == 0) {
    QApplication application(argc, argv);
    testing::StartUiTestProgram(1);
    TfrmMain window;
    // The window is not shown: its bounds are set when it is built. The order is left, top, width,
    // height, as the bounds test expects it.
    std::printf("%d %d %d %d\n", window.x(), window.y(), window.width(), window.height());
    return 0;
  }
  QApplication application(argc, argv);
  MainWindowTest test;
  // The arguments are passed on, so single tests can be chosen by name; the result is the number
  // of failed tests, and 0 means success.
  return QTest::qExec(&test, argc, argv);
}

#include "main_window_test.moc"
