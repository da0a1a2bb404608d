// The spelling dialogs offscreen: the check of a rich edit through the
// not-found dialog with scripted clicks (the worker waits in a synchronised
// call while the dialog's own loop runs), a stop, the add button and the
// options dialog.
#include <QApplication>
#include <QAction>
#include <QCheckBox>
#include <QThread>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <filesystem>
#include <memory>

#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/dictionaries/dictionary_sets.h"
#include "engine/foundations/application_service_fakes.h"
#include "engine/foundations/application_services.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/qt_thread_synchronizer.h"
#include "shared-ui/rich_edit.h"
#include "shared-ui/tests/ui_test_support.h"
#include "translator/main_window.h"
#include "translator/model/tarvik_startup.h"
#include "translator/sentence_archive_window.h"
#include "translator/spelling_dialog.h"
#include "translator/tarvik_application.h"
#include "translator/translation_window.h"
#include "viewer_test_dictionaries.h"

namespace vrk {
namespace {

namespace fs = std::filesystem;
using testing::Child;
using testing::Rows;

}  // namespace

// A check blocks its caller: ShowForEdit runs the dialog's own loop while a worker thread waits
// for each answer. So the tests set up a timer or callback first, which plays the user from inside
// that loop, and compare the text, the words asked and the questions afterwards.
class SpellingDialogTest : public QObject {
  Q_OBJECT

  std::shared_ptr<ScriptedQuestionDialog> questions_;
  // Made new for each test. The timers read it at each tick and keep no pointer of their own to
  // the dialog.
  std::unique_ptr<TfrmPisownia2> dialog_;

  // Each step runs once a word waits whose label is `word` (and its
  // candidates are all in); it clicks what the user would.
  struct Step {
    // The word that must be on the label before the step may run.
    QString word;
    std::function<void(TfrmPisownia2&)> act;
  };
  // The words answered so far, in order; candidates_ holds the list shown for each at the same
  // index.
  QStringList asked_;
  QList<QStringList> candidates_;

  // Starts a timer that answers the coming check and returns at once, so call it before
  // ShowForEdit. The steps must stand in the order in which the words will come up.
  void Script(QList<Step> steps) {
    // Shared with the timer's handler, because the steps are still needed long after this function
    // has returned.
    auto remaining = std::make_shared<QList<Step>>(std::move(steps));
    auto* timer = new QTimer(this);
    timer->setInterval(5);
    connect(timer, &QTimer::timeout, this, [this, timer, remaining] {
      TfrmPisownia2& d = *dialog_;
      // Between two words the worker is searching and the buttons have nothing to answer, so the
      // tick is passed over.
      if (!d.isVisible() || !d.WaitingForAnswer()) return;
      // When its steps are used up the timer keeps ticking until one more word waits, perhaps in a
      // later test, and then removes itself without clicking.
      if (remaining->isEmpty()) {
        timer->stop();
        timer->deleteLater();
        return;
      }
      const QString word = Child<QLabel>(d, "lblSlowo").text();
      // Another word than the expected one is left unanswered and looked at again at the next
      // tick. If it never changes, the check goes on waiting.
      if (word != remaining->front().word) return;
      auto& list = Child<QListWidget>(d, "lsbZmien");
      asked_ << word;
      // The candidates are noted before the step acts, since its click moves the dialog on to the
      // next word.
      candidates_ << Rows(list);
      // Taken off the list before it acts, so a tick that arrives while the click is handled
      // cannot run the same step twice.
      Step step = remaining->takeFirst();
      step.act(d);
    });
    timer->start();
  }

  // Static, so that the steps' lambdas can use it without capturing the test object.
  static void Click(TfrmPisownia2& d, const char* button) { Child<QPushButton>(d, button).click(); }

 private slots:
  void initTestCase() {
    testing::StartUiTestProgram(1);
    const fs::path dir = fs::path(VRK_TEST_TMP) / "spelling";
    fs::remove_all(dir);
    fs::create_directories(dir);
    // These are the words the check can know and propose. The made-up words of the tests, such as
    // "qzz" and "dgo", must stay out of it.
    testing::BuildDictionary(dir, "engpol5.sg", kKindMain,
                             {"do_#V1 robić", "dog_#N1 pies", "home_#N1 dom", "horse_#N1 koń", "house_#N1 dom",
                              "the_#D1 ten", "is_#V1 jest"});
    // The French pair serves the rows about the elided article and about "-t-".
    testing::BuildDictionary(dir, "frapol5.sg", kKindMain, {"école_#N1 szkoła", "maison_#N1 dom"}, kLangFrench,
                             kLangPolish);
    // The dictionaries are only read by the tests, so they are built once for all of them.
    testing::UseTestBuildFolder(dir);
  }
  void init() {
    questions_ = std::make_shared<ScriptedQuestionDialog>();
    questions_->defaultAnswer = kModalYes;
    InstallQuestionDialog(questions_);
    InstallThreadSynchronizer(std::make_shared<QtThreadSynchronizer>());
    // A run of the program before may have applied another language.
    Settings().JezykInterfejsu = 1;
    // Several tests compare English texts, so the language is set and applied before the dialog is
    // made.
    Settings().ApplyInterfaceLanguage();
    dialog_ = std::make_unique<TfrmPisownia2>();
    asked_.clear();
    candidates_.clear();
    // All options are on but the third, IgnoreRepeated. They are stored anew for each test,
    // because some tests change them.
    SpellingOptions{true, true, false, true, true, true}.StoreInSettings();
  }
  void cleanup() {
    // The dialog goes first, while the question and synchroniser services it uses are still
    // installed.
    dialog_.reset();
    InstallQuestionDialog(nullptr);
    InstallThreadSynchronizer(nullptr);
  }

  // From the caret to the end, then (after the rest question) from the
  // start to the caret: candidates, a click on one, change, ignore all.
  void checksThePaneThroughTheDialog() {
    RichEdit edit;
    edit.SetText(u"qzz dgo\nhose qzz hose the");
    // The caret stands before "dgo", so the first "qzz" is left for the second part of the check,
    // after the rest question.
    edit.Select(4, 0);
    Script({{"dgo",
             [](TfrmPisownia2& d) {
               auto& list = Child<QListWidget>(d, "lsbZmien");
               list.setCurrentRow(1);
               // setCurrentRow does not emit itemClicked, so the signal is sent by hand. The click
               // puts "dog" into the replacement field, which the change button then uses.
               emit list.itemClicked(list.item(1));
               QVERIFY(Child<QPushButton>(d, "btnZmien").isEnabled());
               Click(d, "btnZmien");
             }},
            {"hose",
             [](TfrmPisownia2& d) {
               // On a display: VRK_SPELLING_SCREENSHOT=FILE.png keeps a picture of the screen.
               if (const QByteArray file = qgetenv("VRK_SPELLING_SCREENSHOT"); !file.isEmpty())
                 QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(file));
               // The replacement is typed, not picked. "Change all" also replaces the second
               // "hose", so that word is asked about only once.
               Child<QLineEdit>(d, "edtZmien").setText("house");
               Click(d, "btnZmienAll");
             }},
            {"qzz", [](TfrmPisownia2& d) { Click(d, "btnIgnorujAll"); }}});
    // Returns only when the check is over, so everything below sees the final state.
    dialog_->ShowForEdit(edit, 1);
    // "qzz" is asked about once, at its second place in the text: "ignore all" also covers the
    // first one, which is reached after the rest question.
    QCOMPARE(asked_, QStringList({"dgo", "hose", "qzz"}));
    QCOMPARE(candidates_[0], QStringList({"do", "dog"}));
    QCOMPARE(candidates_[1], QStringList({"horse", "house", "home"}));
    // Without candidates the list shows one row that says so; it is not empty.
    QCOMPARE(candidates_[2], QStringList({"(no suggestions found)"}));
    // The line break set as \n is read back as \r, as the rich edit keeps it.
    QCOMPARE(edit.Text(), std::u16string(u"qzz dog\rhouse qzz house the"));
    // The rest question, then the finish message.
    QCOMPARE(questions_->questions.size(), std::size_t{2});
    QCOMPARE(questions_->questions[0].kind, kQuestionYesNo);
    QVERIFY(questions_->questions[0].text.starts_with(u"The selected text has been checked."));
    QCOMPARE(questions_->questions[1].text, std::u16string(u"The program has finished the spell-checking in this document"));
    QVERIFY(!dialog_->isVisible());
    // The worker is gone once the check has ended, so the dialog can be destroyed or used again.
    QVERIFY(dialog_->Thread() == nullptr);
  }

  // Close stops the check: the replacement made stays, nothing more is
  // asked, the finish message is shown and the dialog closes.
  void closeStopsTheCheck() {
    RichEdit edit;
    edit.SetText(u"dgo qzz hose");
    edit.Select(0, 0);
    Script({{"dgo",
             [](TfrmPisownia2& d) {
               Child<QLineEdit>(d, "edtZmien").setText("dog");
               Click(d, "btnZmien");
             }},
            {"qzz", [](TfrmPisownia2& d) { Click(d, "btnZamknij"); }}});
    dialog_->ShowForEdit(edit, 1);
    // "hose" is missing here: after Close the rest of the text is not looked at.
    QCOMPARE(asked_, QStringList({"dgo", "qzz"}));
    QCOMPARE(edit.Text(), std::u16string(u"dog qzz hose"));
    // The single question is the finish message; a stopped check does not ask about the rest.
    QCOMPARE(questions_->questions.size(), std::size_t{1});
    QVERIFY(!dialog_->isVisible());
  }

  // The program quitting while a word waits (SIGTERM ends every loop):
  // the check ends at once, asks nothing more, keeps what it changed.
  void quittingDuringACheckEndsIt() {
    RichEdit edit;
    edit.SetText(u"dgo qzz hose");
    edit.Select(0, 0);
    Script({{"dgo",
             [](TfrmPisownia2& d) {
               Child<QLineEdit>(d, "edtZmien").setText("dog");
               Click(d, "btnZmien");
             }},
            {"qzz", [](TfrmPisownia2&) { QCoreApplication::exit(0); }}});
    // As in the program: the check runs inside the application's loop.
    QTimer::singleShot(0, this, [&] { dialog_->ShowForEdit(edit, 1); });
    QCoreApplication::exec();
    QCOMPARE(asked_, QStringList({"dgo", "qzz"}));
    QCOMPARE(edit.Text(), std::u16string(u"dog qzz hose"));
    // Unlike the Close button, quitting shows not even the finish message, as nobody is there to
    // answer it.
    QVERIFY(questions_->questions.empty());
    QVERIFY(!dialog_->isVisible());
    QVERIFY(dialog_->Thread() == nullptr);
  }

  // The add button opens the entry dialog for the word; a stored entry
  // answers the word as ignored. An empty replacement disables the changes.
  void addButtonAndEmptyReplacement() {
    RichEdit edit;
    edit.SetText(u"qzz qyy");
    edit.Select(0, 0);
    QString added;
    // Takes the place of the program's entry dialog and notes what it is asked to add. The
    // returned 3 counts as a stored entry, so "qzz" needs no further answer.
    dialog_->SetAddEntry([&](int pair, std::u16string_view word) {
      added = QString::number(pair) + " " + QString::fromStdU16String(std::u16string(word));
      return 3;
    });
    bool disabled = false;
    Script({{"qzz", [](TfrmPisownia2& d) { Click(d, "btnDodaj"); }},
            {"qyy", [&](TfrmPisownia2& d) {
               // An empty field must switch off both change buttons. The state is noted here and
               // checked after the run, when the dialog has closed.
               Child<QLineEdit>(d, "edtZmien").clear();
               disabled = !Child<QPushButton>(d, "btnZmien").isEnabled() &&
                          !Child<QPushButton>(d, "btnZmienAll").isEnabled();
               Click(d, "btnIgnoruj");
             }}});
    dialog_->ShowForEdit(edit, 1);
    // The callback gets the pair the check was started with, 1, and the word as it stands in the
    // text.
    QCOMPARE(added, QString("1 qzz"));
    QCOMPARE(asked_, QStringList({"qzz", "qyy"}));
    QVERIFY(disabled);
    QCOMPARE(edit.Text(), std::u16string(u"qzz qyy"));
  }

  // In the program the translator's commands reach the windows: F7 checks
  // the source pane of the active translation window, the spelling options
  // and the sentence archive open for its pair.
  void theTranslatorsCommandsOpenTheWindows() {
    // The program makes its windows itself and hands out no pointers, so they are looked for among
    // the top-level widgets; null when there is none of that name.
    const auto topLevel = [](const char* name) -> QWidget* {
      for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String(name)) return widget;
      return nullptr;
    };
    // Gives null until the program has made its main window, which the waiting condition below
    // relies on.
    const auto mainWindow = []() -> TfrmMain* {
      for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* main = qobject_cast<TfrmMain*>(widget)) return main;
      return nullptr;
    };
    QStringList enabled;
    QStringList shown;
    std::u16string checked;
    // Has to be set up before RunTarvik, which returns only when the program ends. The work starts
    // once an event loop runs and the main window can be seen.
    testing::When(
        [&] { return QThread::currentThread()->loopLevel() > 0 && mainWindow() && mainWindow()->isVisible(); },
        [&] {
          // The four commands must be enabled in the running program; the names are collected and
          // counted after it has ended.
          TfrmMain* main = mainWindow();
          for (const char* name : {"mniNarzedziaSprawdzPisownie", "actPisowniaOpcje", "actArchiwumZdan",
                                   "actArchiwumZdanDodaj"})
            if (main->Action(name)->isEnabled()) enabled << name;
          main->ActiveWindow()->Editor(kSourcePane)->SetText(u"dgo");
          // With the caret at the start the whole text is covered at once, so no rest question
          // comes between the word and the finish message.
          main->ActiveWindow()->Editor(kSourcePane)->Select(0, 0);
          // Each callback waits for what the step before it opens: the outer one for the spelling
          // dialog, the next for a waiting word, and the innermost for the message that the Close
          // click brings up.
          testing::WhenModal([&](QWidget& dialog) {
            shown << dialog.objectName();
            testing::When([&dialog] { return static_cast<TfrmPisownia2&>(dialog).WaitingForAnswer(); },
                          [&dialog] {
                            // The finish message in the program's own question box.
                            testing::WhenModal([](QWidget& box) { Child<QPushButton>(box, "btnTak").click(); },
                                               &dialog);
                            Child<QPushButton>(dialog, "btnZamknij").click();
                          });
          });
          // Returns after the dialog has closed, so the callback set next can only meet the
          // options dialog.
          main->Action("mniNarzedziaSprawdzPisownie")->trigger();
          testing::WhenModal([&](QWidget& dialog) {
            shown << dialog.objectName();
            Child<QPushButton>(dialog, "btnAnuluj").click();
          });
          main->Action("actPisowniaOpcje")->trigger();
          main->Action("actArchiwumZdan")->trigger();
          // The archive does not hold up its command as the two dialogs do, so it is looked up
          // after the trigger has returned and closed here.
          if (QWidget* archive = topLevel("TfrmArchiwumZdan"); archive && archive->isVisible()) {
            shown << archive->objectName();
            archive->close();
          }
          // Ends the program's loop, so that RunTarvik returns with this code.
          QCoreApplication::exit(0);
        });
    QCOMPARE(RunTarvik({}, TarvikStartupTable()), 0);
    QCOMPARE(enabled.size(), 4);
    QCOMPARE(shown, QStringList({"TfrmPisownia2", "TfrmPisowniaOpcje", "TfrmArchiwumZdan"}));
  }

  // The edge cases of the check, answered by clicks in the dialog: each
  // answer is "ignore", "ignore-all", "change:TEXT", "change-all:TEXT" or
  // "stop"; the rest question is answered `rest`.
  void edgeCasesThroughTheDialog_data() {
    QTest::addColumn<int>("pair");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<bool>("rest");
    QTest::addColumn<bool>("propose");
    QTest::addColumn<QStringList>("asked");
    QTest::addColumn<QString>("result");
    const QStringList none;
    // Start 4 and length 3 select "qbb", which is checked first. After the Yes the check goes on
    // to the end and then takes the part before the selection.
    QTest::newRow("selection, then after it, then before it")
        << 1 << "qaa qbb qcc" << 4 << 3 << none << true << true << QStringList{"qbb", "qcc", "qaa"} << "qaa qbb qcc";
    // The same selection with No: neither the part after it nor the part before it is looked at.
    QTest::newRow("No to the rest") << 1 << "qaa qbb qcc" << 4 << 3 << none << false << true << QStringList{"qbb"}
                                    << "qaa qbb qcc";
    QTest::newRow("caret inside: to the end, then to the caret")
        << 1 << "qaa qbb qcc" << 4 << 0 << none << true << true << QStringList{"qbb", "qcc", "qaa"} << "qaa qbb qcc";
    // From position 0 nothing is left over before the caret, so each word comes up once and in
    // order.
    QTest::newRow("from 0 over the whole text") << 1 << "qaa qbb" << 0 << 0 << none << true << true
                                                << QStringList{"qaa", "qbb"} << "qaa qbb";
    // The dot belongs to the reported word: "etc." is asked about, not "etc".
    QTest::newRow("an abbreviation with its dot") << 1 << "the etc. dog" << 0 << 0 << none << true << true
                                                  << QStringList{"etc."} << "the etc. dog";
    QTest::newRow("a decimal number is no word") << 1 << "3.5 dog" << 0 << 0 << none << true << true << QStringList{}
                                                 << "3.5 dog";
    // "Qzz" is matched in spite of its capital and becomes "dog" just as typed. "QZZ" stays,
    // because words all in capitals are ignored by the stored options.
    QTest::newRow("change-all in any case")
        << 1 << "qzz Qzz QZZ" << 0 << 0 << QStringList{"change-all:dog"} << true << true << QStringList{"qzz"}
        << "dog dog QZZ";
    QTest::newRow("a one-letter word is never reported")
        << 1 << "x dog q" << 0 << 0 << none << true << true << QStringList{} << "x dog q";
    // "NASA" is passed over for its capitals. It must not be given the replacement made just
    // before it.
    QTest::newRow("after a change, a word accepted by an option keeps its text")
        << 1 << "qzz NASA" << 0 << 0 << QStringList{"change:dog"} << true << true << QStringList{"qzz"} << "dog NASA";
    // The second "qyy" is on the ignore-all list and must stay "qyy", although "qzz" was changed
    // in between.
    QTest::newRow("after a change, a word of the ignore-all list keeps its text")
        << 1 << "qyy qzz qyy" << 0 << 0 << QStringList{"ignore-all", "change:dog"} << true << true
        << QStringList{"qyy", "qzz"} << "qyy dog qyy";
    QTest::newRow("a stop keeps the replacements")
        << 1 << "qaa qbb qcc" << 0 << 0 << QStringList{"change:dog", "stop"} << true << true
        << QStringList{"qaa", "qbb"} << "dog qbb qcc";
    // With the three propose options off the word is still reported, but with an empty list.
    QTest::newRow("without the propose options no candidates")
        << 1 << "hose" << 0 << 0 << none << true << false << QStringList{"hose"} << "hose";
    // The pair number is worked out from the two languages, as the check is started with a pair
    // and not with a language.
    const int french = LanguagesToPair(kLangFrench, kLangPolish);
    // "école" is in the French dictionary and the article before it is accepted, so only "qzz" is
    // reported.
    QTest::newRow("French: an elided article is one word")
        << french << "l'école qzz" << 0 << 0 << none << true << true << QStringList{"qzz"} << "l'école qzz";
    // The two words around "-t-" are looked up apart. Neither is in the small dictionary, so both
    // are reported, while the text itself stays unchanged.
    QTest::newRow("French: -t- is blanked")
        << french << "parle-t-il" << 0 << 0 << none << true << true << QStringList{"parle", "il"} << "parle-t-il";
  }
  void edgeCasesThroughTheDialog() {
    QFETCH(int, pair);
    QFETCH(QString, text);
    QFETCH(int, start);
    QFETCH(int, length);
    QFETCH(QStringList, answers);
    QFETCH(bool, rest);
    QFETCH(bool, propose);
    QFETCH(QStringList, asked);
    QFETCH(QString, result);
    SpellingOptions{true, true, false, propose, propose, propose}.StoreInSettings();
    // Only the first question takes this answer; later ones get OK. In the rows where nothing is
    // left to check, the first question is already the finish message.
    questions_->answers = {rest ? kModalYes : kModalNo};
    questions_->defaultAnswer = kModalOk;
    RichEdit edit;
    edit.SetText(text.toStdU16String());
    edit.Select(start, length);
    QStringList seen;
    bool listsAsOptionsSay = true;
    auto remaining = std::make_shared<QStringList>(answers);
    auto* timer = new QTimer(this);
    timer->setInterval(5);
    // The handler refers to this function's locals, so the timer must be gone before the function
    // returns; it is deleted right after the check.
    connect(timer, &QTimer::timeout, this, [&, remaining] {
      TfrmPisownia2& d = *dialog_;
      if (!d.isVisible() || !d.WaitingForAnswer()) return;
      seen << Child<QLabel>(d, "lblSlowo").text();
      // Must hold for every word shown: the list has rows exactly when proposing is on. The row
      // that says nothing was found counts as one.
      listsAsOptionsSay = listsAsOptionsSay && (Child<QListWidget>(d, "lsbZmien").count() > 0) == propose;
      // When the row's answers are used up, each further word is ignored, so a row lists only the
      // answers that matter to it.
      const QString answer = remaining->isEmpty() ? QStringLiteral("ignore") : remaining->takeFirst();
      const int colon = answer.indexOf(':');
      const QString kind = colon < 0 ? answer : answer.left(colon);
      // "change:dog" is split at the colon: the kind is "change", and "dog" goes into the
      // replacement field before the button is clicked.
      if (colon >= 0) Child<QLineEdit>(d, "edtZmien").setText(answer.mid(colon + 1));
      const char* button = kind == "ignore-all" ? "btnIgnorujAll"
                           : kind == "change"   ? "btnZmien"
                           : kind == "change-all" ? "btnZmienAll"
                           : kind == "stop"     ? "btnZamknij"
                                                : "btnIgnoruj";
      Click(d, button);
    });
    timer->start();
    dialog_->ShowForEdit(edit, pair);
    timer->stop();
    delete timer;
    // Compares the words in the order they were shown, so it also catches a word reported twice or
    // in the wrong part of the check.
    QCOMPARE(seen, asked);
    QVERIFY(listsAsOptionsSay);
    std::u16string shown = edit.Text();
    QCOMPARE(QString::fromStdU16String(shown), result);
    QVERIFY(!questions_->questions.empty());
    // The finish message comes last in every row, after a No to the rest and after a stop too.
    QCOMPARE(questions_->questions.back().text,
             std::u16string(u"The program has finished the spell-checking in this document"));
  }

  // The options dialog shows the six settings; OK stores them, Cancel not.
  void optionsDialogStoresTheSixSettings() {
    TfrmPisowniaOpcje options;
    // Stored after the dialog was made, so the boxes checked below show that Execute reads the
    // settings each time it opens.
    SpellingOptions{true, true, false, true, true, true}.StoreInSettings();
    testing::WhenModal([](QWidget& shown) {
      if (const QByteArray file = qgetenv("VRK_SPELLING_OPTIONS_SCREENSHOT"); !file.isEmpty()) {
        QTest::qWait(300);
        QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromLocal8Bit(file));
      }
      // One box that should be on and one that should be off, so a dialog that ignored the
      // settings would fail on one of them.
      QVERIFY(Child<QCheckBox>(shown, "chbWielkimi").isChecked());
      QVERIFY(!Child<QCheckBox>(shown, "chbPowtorzone").isChecked());
      Child<QCheckBox>(shown, "chbWielkimi").setChecked(false);
      Child<QCheckBox>(shown, "chbPowtorzone").setChecked(true);
      Child<QCheckBox>(shown, "chbZSO").setChecked(false);
      Child<QPushButton>(shown, "btnOK").click();
    });
    // Runs the dialog modally; the callback set above changes three boxes and clicks OK before
    // this returns.
    QCOMPARE(options.Execute(), int(QDialog::Accepted));
    SpellingOptions stored = SpellingOptions::FromSettings();
    // The two changed options have turned over, while IgnoreDigits, whose box was not touched,
    // keeps its value.
    QVERIFY(!stored.IgnoreCapitals && stored.IgnoreDigits && stored.IgnoreRepeated);
    QVERIFY(stored.ProposeMain && !stored.ProposeReferences && stored.ProposeUser);
    testing::WhenModal([](QWidget& shown) {
      Child<QCheckBox>(shown, "chbZSG").setChecked(false);
      Child<QPushButton>(shown, "btnAnuluj").click();
    });
    QCOMPARE(options.Execute(), int(QDialog::Rejected));
    // The box was cleared before Cancel, so the stored value must still be the one from the first
    // round.
    QVERIFY(SpellingOptions::FromSettings().ProposeMain);
    QCOMPARE(options.windowTitle(), QString("Spell-checking options"));
  }
};

}  // namespace vrk

// The class sits in a namespace, so its full name is needed here. The include after it brings in
// the meta-object code for a Q_OBJECT class defined in a source file.
QTEST_MAIN(vrk::SpellingDialogTest)
#include "spelling_dialog_test.moc"
