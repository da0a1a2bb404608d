// The main window's tabs and files, offscreen: closing and starting again
// brings every tab back (texts, pair, layout) and removes the temporary
// files, the extra tab of the current pair, a cancelled close opening the
// tabs it had stored again, the last tab replaced, a cancelled "Close all
// documents" keeping the rest, the tab bar refusing a
// switch during a run, the recent-file items, the auto-save timer and the
// files of the command line.
#include <QAction>
#include <QApplication>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/foundations/application_service_fakes.h"
#include "engine/foundations/application_services.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "engine/foundations/thread_base.h"
#include "shared-ui/qt_thread_synchronizer.h"
#include "shared-ui/tests/ui_test_support.h"
#include "translator/main_window.h"

using namespace vrk;
namespace fs = std::filesystem;

namespace {

// A run that is never started: the window only needs to know of it.
class IdleRun final : public TBaseThread {
 protected:
  void Execute() override {}
};

// Puts the text in at the cursor as an edit, as typing would, so the document counts as modified.
// Setting the whole text would clear that mark, and the questions asked on closing depend on it.
void Insert(RichEdit* editor, const QString& text) {
  editor->setFocus();
  editor->insertPlainText(text);
}

// Reads the list afresh from the registry and not from the settings in memory, so it counts what
// the next start would find.
int StoredDocuments() {
  TPlikiTymczasowe list;
  list.LoadFromRegistry(AppFunctions().GetProgramRegistryKey(ProgramKind()));
  return list.Count();
}

// Uses the error-code calls, so a folder that does not exist gives 0 instead of an exception.
// Subfolders count as entries and are not entered.
int FilesIn(const std::string& folder) {
  std::error_code error;
  int count = 0;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) ++count;
  return count;
}

}  // namespace

class MainWindowDocumentsTest : public QObject {
  Q_OBJECT

  std::shared_ptr<ScriptedQuestionDialog> questions_;

  // Builds and shows the window as a start of the program does. Tests of restored tabs look at
  // them as soon as this returns, without waiting for events, so the tabs have to be back by then.
  std::unique_ptr<TfrmMain> NewWindow() {
    auto window = std::make_unique<TfrmMain>();
    window->show();
    return window;
  }

 private slots:
  // Clears whatever an earlier test could hand on: temporary files, recent files and stored
  // documents. With these settings, closing the window stores its tabs without a question; tests
  // that need the questions change them.
  void init() {
    testing::StartUiTestProgram(1);
    TTransUstawienia& settings = Settings();
    // Has to come before TempDocumentsFolder() is asked for, since remove_all deletes whatever
    // path that returns.
    settings.DataFolder = std::string(VRK_TEST_TMP) + "/data/";
    fs::remove_all(settings.TempDocumentsFolder());
    settings.ZapisujPlikiTymczasowe = true;
    settings.PytajCzyZapisac = false;
    settings.RecentFiles.clear();
    settings.TempDocuments.Clear();
    // Clearing the list in memory is not enough: a window made later would still find the old
    // entries in the registry.
    settings.TempDocuments.SaveToRegistry(AppFunctions().GetProgramRegistryKey(ProgramKind()));
    questions_ = std::make_shared<ScriptedQuestionDialog>();
    InstallQuestionDialog(questions_);
    InstallThreadSynchronizer(std::make_shared<QtThreadSynchronizer>());
  }
  void cleanup() {
    InstallQuestionDialog(nullptr);
    InstallThreadSynchronizer(nullptr);
  }

  void closingAndStartingAgainBringsEveryTabBack() {
    const int current = Settings().TranslatorPair;
    // Gives a pair that differs from the current one whatever that is: 2 leads to 1, anything else
    // to 2.
    const int other = current == 2 ? 1 : 2;
    auto window = NewWindow();
    QCOMPARE(window->TabCount(), 1);
    TfraTranslationWindow* first = window->ActiveWindow();
    Insert(first->redTop, QStringLiteral("The cat sleeps."));
    Insert(first->redBottom, QString::fromUtf8("Kot śpi."));
    // The two kept tabs end up with opposite layouts, so one default given to both could not pass
    // the checks after the restart.
    first->SetHorizontalView(false);
    window->Action("actNowy")->trigger();
    QCOMPARE(window->TabCount(), 2);
    QVERIFY(window->ChangePair(other));
    // A new tab takes the last layout; this one goes back to one above the other.
    QVERIFY(!window->ActiveWindow()->State().Layout.HorizontalView);
    window->ActiveWindow()->SetHorizontalView(true);
    Insert(window->ActiveWindow()->redTop, QString::fromUtf8("Ala ma kota."));
    // An empty tab is not kept.
    window->Action("actNowy")->trigger();
    QCOMPARE(window->TabCount(), 3);
    QVERIFY(window->close());
    QVERIFY(questions_->questions.empty());
    // Three tabs were open but only two hold text, so there are two entries and two files.
    QCOMPARE(StoredDocuments(), 2);
    QCOMPARE(FilesIn(Settings().TempDocumentsFolder()), 2);
    // The first window is destroyed before the next is made, so what the new one shows can only
    // come from what was stored.
    window.reset();

    auto again = NewWindow();
    // One of the restored tabs already has the current pair, so no extra one is added.
    QCOMPARE(again->TabCount(), 2);
    TfraTranslationWindow* one = again->Tab(0);
    TfraTranslationWindow* two = again->Tab(1);
    QCOMPARE(one->redTop->toPlainText(), QStringLiteral("The cat sleeps."));
    QCOMPARE(one->redBottom->toPlainText(), QString::fromUtf8("Kot śpi."));
    QCOMPARE(one->Pair(), current);
    QVERIFY(!one->State().Layout.HorizontalView);
    QCOMPARE(two->redTop->toPlainText(), QString::fromUtf8("Ala ma kota."));
    QCOMPARE(two->Pair(), other);
    QVERIFY(two->State().Layout.HorizontalView);
    // The start takes the stored documents over: once the tabs are open, their files and list
    // entries are gone. From then on the texts exist only in the window until it stores them
    // again.
    QCOMPARE(FilesIn(Settings().TempDocumentsFolder()), 0);
    QCOMPARE(StoredDocuments(), 0);
    // Closed again without changes: the same two come back once more.
    QVERIFY(again->close());
    again.reset();
    auto third = NewWindow();
    QCOMPARE(third->TabCount(), 2);
  }

  // Only a tab of the other pair was stored. The start puts it back first and then adds an empty
  // tab of the current pair, which makes two.
  void restoredTabsOfOtherPairsGetATabOfTheCurrentOne() {
    const int current = Settings().TranslatorPair;
    const int other = current == 2 ? 1 : 2;
    auto window = NewWindow();
    QVERIFY(window->ChangePair(other));
    Insert(window->ActiveWindow()->redTop, QStringLiteral("tekst"));
    QVERIFY(window->close());
    window.reset();
    auto again = NewWindow();
    QCOMPARE(again->TabCount(), 2);
    QCOMPARE(again->Tab(0)->Pair(), other);
    QCOMPARE(again->Tab(1)->Pair(), current);
    QVERIFY(again->Tab(1)->redTop->toPlainText().isEmpty());
  }

  void aCancelledCloseKeepsItsDocumentsAndStoresNothing() {
    // With temporary storage off, a modified tab leads to a question on closing, even though
    // PytajCzyZapisac is off.
    Settings().ZapisujPlikiTymczasowe = false;
    auto window = NewWindow();
    Insert(window->ActiveWindow()->redTop, QStringLiteral("keep me"));
    questions_->answers = {kModalCancel};
    // close() returns false when the window refuses the close event, which is how Cancel shows
    // here.
    QVERIFY(!window->close());
    QCOMPARE(window->TabCount(), 1);
    QCOMPARE(window->ActiveWindow()->redTop->toPlainText(), QStringLiteral("keep me"));
    QCOMPARE(StoredDocuments(), 0);
    // A new answer for a second attempt: No lets the window close without saving the text.
    questions_->answers = {kModalNo};
    QVERIFY(window->close());
  }

  void aCloseCancelledAfterStoringSomeTabsOpensThemAgain() {
    // Storage is on as well, so each tab is asked about and then stored in turn. That is what lets
    // a Cancel come after one tab has already been put away.
    Settings().PytajCzyZapisac = true;
    auto window = NewWindow();
    Insert(window->ActiveWindow()->redTop, QStringLiteral("first"));
    for (const char* text : {"second", "third"}) {
      window->Action("actNowy")->trigger();
      Insert(window->ActiveWindow()->redTop, QString::fromUtf8(text));
    }
    // The first is kept for the next run (No: no file), the second cancels.
    questions_->answers = {kModalNo, kModalCancel};
    QVERIFY(!window->close());
    QCOMPARE(window->TabCount(), 3);
    QStringList texts;
    for (int i = 0; i < window->TabCount(); ++i) texts << window->Tab(i)->redTop->toPlainText();
    // Sorted because the tab that is opened again need not return to its old place; only the set
    // of texts matters.
    texts.sort();
    QCOMPARE(texts, (QStringList{QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")}));
    // The cancelled close has to take back its stored file and its list entry too, or the next
    // start would bring up a second copy of "first".
    QCOMPARE(FilesIn(Settings().TempDocumentsFolder()), 0);
    QVERIFY(Settings().TempDocuments.Count() == 0);
  }

  // Closing tabs asks about modified texts under the same settings that let the whole window close
  // silently, since a closed tab is not kept for the next start.
  void closingTabsAlwaysLeavesOne() {
    auto window = NewWindow();
    window->Action("actZamknijZakladke")->trigger();
    QCOMPARE(window->TabCount(), 1);
    QVERIFY(window->ActiveWindow());
    // Three tabs, the second one modified: Cancel stops "Close all
    // documents" there, and it and the third stay open.
    window->Action("actNowy")->trigger();
    Insert(window->ActiveWindow()->redTop, QStringLiteral("second"));
    window->Action("actNowy")->trigger();
    Insert(window->ActiveWindow()->redTop, QStringLiteral("third"));
    questions_->answers = {kModalCancel};
    window->Action("actZamknijWszystkieZakladki")->trigger();
    // The first tab is empty and goes without a question, so the one question is about "second".
    // The Cancel ends the loop before "third" is reached.
    QCOMPARE(questions_->questions.size(), std::size_t(1));
    QCOMPARE(window->TabCount(), 2);
    QCOMPARE(window->Tab(0)->redTop->toPlainText(), QStringLiteral("second"));
    QCOMPARE(window->Tab(1)->redTop->toPlainText(), QStringLiteral("third"));
    // No to both: one new empty tab is left.
    questions_->answers = {kModalNo, kModalNo};
    window->Action("actZamknijWszystkieZakladki")->trigger();
    QCOMPARE(window->TabCount(), 1);
    QVERIFY(window->ActiveWindow()->redTop->toPlainText().isEmpty());
  }

  void theTabBarRefusesASwitchWhileARunGoesOn() {
    auto window = NewWindow();
    window->Action("actNowy")->trigger();
    QTabBar* bar = window->pgcTrans->tabBar();
    QCOMPARE(window->pgcTrans->currentIndex(), 1);
    IdleRun run;
    // The window keeps a plain pointer to this local object, and its presence alone marks a run as
    // going on.
    window->SetCurrentTranslatorThread(&run);
    // Four ways to change tabs are tried: a left click, a right click, an arrow key on the bar and
    // Ctrl+Tab from the editor. None may move the index or the active window, which have to stay
    // in step.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    QTest::mouseClick(bar, Qt::RightButton, {}, bar->tabRect(0).center());
    QTest::keyClick(bar, Qt::Key_Left);
    QTest::keyClick(window->Tab(1)->redTop, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(window->pgcTrans->currentIndex(), 1);
    QCOMPARE(window->ActiveWindow(), window->Tab(1));
    // Paused, the switch is allowed.
    window->SetPaused(true);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    QCOMPARE(window->pgcTrans->currentIndex(), 0);
    QCOMPARE(window->ActiveWindow(), window->Tab(0));
    // Cleared before the test ends: run is declared after window and so is destroyed first, which
    // would leave the window with a dangling pointer.
    window->SetCurrentTranslatorThread(nullptr);
    // A right press activates the tab under it (the page menu closed at once).
    QTimer::singleShot(0, [] {
      if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    });
    QTest::mouseClick(bar, Qt::RightButton, {}, bar->tabRect(1).center());
    QCOMPARE(window->pgcTrans->currentIndex(), 1);
  }

  void recentFileItems() {
    const fs::path folder = fs::path(VRK_TEST_TMP) / "recent";
    fs::create_directories(folder);
    std::error_code error;
    // The working directory belongs to the whole process, so it is saved here and put back at the
    // end.
    const fs::path saved = fs::current_path();
    // Makes the folder of a.rtf the current one, which is why its item shows the bare name while
    // b.txt keeps its full path.
    fs::current_path(folder);
    auto window = NewWindow();
    Settings().AddRecentFile("/elsewhere/b.txt");
    Settings().AddRecentFile((folder / "a.rtf").string());
    // The newest entry comes first: a.rtf was added last and is item 1, which pushes b.txt to item
    // 2.
    QCOMPARE(window->Action("mniPlik1")->text(), QStringLiteral("&1 a.rtf"));
    QCOMPARE(window->Action("mniPlik2")->text(), QStringLiteral("&2 /elsewhere/b.txt"));
    QVERIFY(window->Action("mniPlik2")->isVisible());
    QVERIFY(!window->Action("mniPlik3")->isVisible());
    QVERIFY(!window->Action("mniPlik3")->isEnabled());
    // Choosing one opens it in the active tab; a missing one leaves the list.
    std::ofstream(folder / "a.rtf") << "{\\rtf1 recent\\par}";
    window->Action("mniPlik1")->trigger();
    QCOMPARE(window->ActiveWindow()->redTop->toPlainText(), QStringLiteral("recent"));
    // /elsewhere/b.txt was never created. Choosing it takes it off the list, which falls from two
    // entries to one, and its item is hidden.
    window->Action("mniPlik2")->trigger();
    QCOMPARE(Settings().RecentFiles.size(), std::size_t(1));
    QVERIFY(!window->Action("mniPlik2")->isVisible());
    fs::current_path(saved);
  }

  void theAutoSaveTimerFollowsTheSettings() {
    auto window = NewWindow();
    TTransUstawienia& settings = Settings();
    settings.Autozapis = true;
    settings.AutozapisTimeMin = 3;
    window->ApplyAutoSave();
    QVERIFY(window->tmrAutozapis->isActive());
    // The setting is in minutes and the timer in milliseconds: 3 * 60 * 1000 = 180000.
    QCOMPARE(window->tmrAutozapis->interval(), 180000);
    settings.Autozapis = false;
    window->ApplyAutoSave();
    QVERIFY(!window->tmrAutozapis->isActive());
  }

  void filesOfTheCommandLineOpenInTabsOfTheirOwn() {
    const fs::path folder = fs::path(VRK_TEST_TMP) / "command-line";
    fs::create_directories(folder);
    std::ofstream(folder / "one.txt") << "one";
    std::ofstream(folder / "two.txt") << "two";
    // NewWindow() is not used here because it shows the window at once, and the documents have to
    // be handed over before that.
    auto window = std::make_unique<TfrmMain>();
    window->SetCommandLineDocuments({(folder / "one.txt").string(), (folder / "two.txt").string()});
    window->show();
    // The files may open only once the event loop runs, so the count is polled. It reaches 3 with
    // the starting tab and one for each file, in the order given, the last one active.
    QTRY_COMPARE(window->TabCount(), 3);
    QCOMPARE(window->Tab(1)->redTop->toPlainText(), QStringLiteral("one"));
    QCOMPARE(window->Tab(2)->redTop->toPlainText(), QStringLiteral("two"));
    QCOMPARE(window->ActiveWindow(), window->Tab(2));
  }
};

QTEST_MAIN(MainWindowDocumentsTest)
#include "main_window_documents_test.moc"
