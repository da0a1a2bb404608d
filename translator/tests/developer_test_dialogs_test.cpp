// The developers' windows: absent from a release build, made in a test
// build; the main window's test menu opens the test options; the range
// markers' OK rule; the test switches kept only on OK; the
// unknown-word counter's file in a test build only, and the words the
// dictionaries know removed from it, the last one of a table too; the
// pronunciation jobs' files.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/foundations/application_service_fakes.h"
#include "engine/foundations/edition_record.h"
#include "engine/foundations/engine_text.h"
#include "shared-ui/startup_objects.h"
#include "shared-ui/trans_data_module.h"
#include "shared-ui/tests/ui_test_support.h"
#include "translator/developer_test_dialogs.h"
#include "translator/main_window.h"
#include "translator/model/tarvik_startup.h"
#include "translator/unknown_words_dialog.h"
#include "viewer_test_dictionaries.h"

using namespace vrk;

namespace {

namespace fs = std::filesystem;

// Starts from the edition's own record each time, so a call also undoes other changes a test made
// to the record, such as an added feature bit.
void UseBuild(bool testBuild) {
  TVRKAppConst record = ThisEditionConst();
  record.TestBuild = testBuild;
  SetAppConst(record);
}

// A counter of two tables of engine words.
void FillCounter(const std::vector<std::vector<std::string>>& tables) {
  // The counter is shared by the whole program, so what an earlier test left is cleared first. A
  // new table goes to the end, which is why the words are added to index Count() - 1.
  TFrekwencja& counter = UnknownWordFrequency();
  counter.Clear();
  for (const auto& words : tables) {
    counter.AddTable();
    for (const std::string& word : words) counter.Tables(counter.Count() - 1)->AddWord(word);
  }
}

// The lines of a file written with CR LF.
std::vector<std::string> Lines(const fs::path& file) {
  // Binary mode keeps the CR on every platform. getline then cuts at the LF, so "a\r\nb\r\n" is
  // read as "a\r" and "b\r" and gives the two lines "a" and "b", with no empty line after the last
  // LF.
  std::ifstream in(file, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// Gives each different word once, without its count: a table filled with kot, kot, pies reads back
// as kot, pies.
std::vector<std::string> Words(int table) {
  std::vector<std::string> words;
  const TFrekwencjaListaNowa* t = UnknownWordFrequency().Tables(table);
  for (int i = 0; i < t->Count(); ++i) words.push_back(t->Words(i));
  return words;
}

}  // namespace

// Qt Test runs the private slots in the order they are declared. The settings, the edition record
// and the word counter are shared by the process, so each test sets the values it depends on
// before it uses them.
class DeveloperTestDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { testing::StartUiTestProgram(); }
  // Runs after each test, also one that a failed check left early, so a test build does not carry
  // over into the next test.
  void cleanup() { UseBuild(false); }

  void TheToolsExistOnlyInATestBuild() {
    for (bool testBuild : {false, true}) {
      UseBuild(testBuild);
      StartupContext context;
      // The same four names are tried in both builds. Create has to give null for each of them in
      // the release build and an object in the test build, so the expected result is the build
      // flag itself.
      for (const char* name : {"TfrmTesty", "TfrmTester", "TfrmTestyFrekwencja", "TfrmSlownikListaHasel"})
        QCOMPARE(context.Create(TarvikStartupTable(), name) != nullptr, testBuild);
      context.DestroyAll();
    }
  }

  void TheTestMenuOpensTheTestOptions() {
    TVRKAppConst record = ThisEditionConst();
    record.TestBuild = true;
    // The menu test needs a feature bit besides the test build flag, so it sets the record itself
    // and does not call UseBuild.
    record.EditionTestFeatures.set(0);
    SetAppConst(record);
    StartupContext context;
    context.Create(TarvikStartupTable(), "TfrmMain");
    context.Create(TarvikStartupTable(), "TfrmTesty");
    auto* main = FindStartupObject<TfrmMain>(context, "TfrmMain");
    auto* options = FindStartupObject<TfrmTesty>(context, "TfrmTesty");
    QVERIFY(main && options);
    QAction* item = nullptr;
    // The item is found by its caption, so a changed caption leaves the pointer null and fails the
    // check below.
    for (QAction* action : main->Menu("mniTesty")->actions())
      if (action->text() == QStringLiteral("Opcje testowe ...")) item = action;
    QVERIFY(item && item->isEnabled());
    bool shown = false;
    // Queued before the trigger, because the trigger does not return while the dialog is open. The
    // dialog's own event loop runs the timer, which notes that the window is visible and rejects
    // it so that the trigger can return. If no dialog opens, the timer has not run by the time of
    // the check and the flag is still false.
    QTimer::singleShot(0, options, [options, &shown] {
      shown = options->isVisible();
      options->reject();
    });
    item->trigger();
    QVERIFY(shown);
    context.DestroyAll();
  }

  void TheMarkersAllowOkOnlyWhenTheyMakeARange() {
    TfrmTester tester;
    struct Case {
      const char* start;
      const char* end;
      bool enterEnds;
      bool ok;
    };
    // A start marker is needed in every case. The end marker may be empty only when Enter ends the
    // range: "<<" with nothing is refused without the box and accepted with it. Equal markers are
    // refused even then, and they are compared without outer spaces, so " ## " equals "##".
    const Case cases[] = {
        {"<<", ">>", false, true},  {"", ">>", true, false},   {"<<", "", false, false},
        {"<<", "", true, true},     {"##", "##", true, false}, {" ## ", "##", true, false},
    };
    for (const Case& c : cases) {
      tester.chbEnterZnakDo->setChecked(c.enterEnds);
      tester.edtZnakOd->setText(QString::fromLatin1(c.start));
      tester.edtZnakDo->setText(QString::fromLatin1(c.end));
      QVERIFY2(tester.btnOK->isEnabled() == c.ok, c.start);
    }
    // The marker is handed out trimmed too: "  [ " gives "[".
    tester.edtZnakOd->setText(QStringLiteral("  [ "));
    QCOMPARE(tester.StartMarker(), QStringLiteral("["));
  }

  void TheTestSwitchesAreKeptOnlyOnOk() {
    UseBuild(true);
    TfrmTesty testy;
    // Set after the dialog was made, so the ticked item seen below shows that the values are read
    // when the dialog opens and not in its constructor.
    Settings().TestoweOpcjeKoduPokazVtDoc = true;
    Settings().TestFlags = 0;
    // The handler has to be in place before exec, which blocks until a button is clicked.
    testing::WhenModal([](QWidget& modal) {
      auto& list = testing::Child<QListWidget>(modal, "clbPokazWKodzie");
      QCOMPARE(list.item(7)->text(), QStringLiteral("VtDoc"));
      QCOMPARE(list.item(7)->checkState(), Qt::Checked);
      // The list positions stand for separate settings: item 7 shows the VtDoc switch, and ticking
      // item 8 must set the PnDoc one.
      list.item(8)->setCheckState(Qt::Checked);
      testing::Child<QCheckBox>(modal, "chbTlumaczSpecjalnie").setChecked(true);
      testing::Child<QLineEdit>(modal, "edtKomentarze").setText(QStringLiteral("  a|b  "));
      testing::Child<QPushButton>(modal, "btnOK").click();
    });
    testy.exec();
    QVERIFY(Settings().TestoweOpcjeKoduPokazPnDoc);
    // The flags were 0, so the box for special translation alone accounts for the 8. The braces
    // give the type of the field, since QCOMPARE wants both sides alike.
    QCOMPARE(Settings().TestFlags, std::uint8_t{8});
    QCOMPARE(Settings().TestoweKomentarze, std::string("a|b"));
    // The second round clears the same box but cancels, so the 8 stored by the first round has to
    // remain.
    testing::WhenModal([](QWidget& modal) {
      testing::Child<QCheckBox>(modal, "chbTlumaczSpecjalnie").setChecked(false);
      testing::Child<QPushButton>(modal, "btnAnuluj").click();
    });
    testy.exec();
    QCOMPARE(Settings().TestFlags, std::uint8_t{8});
  }

  void TheCounterFileIsReadOnlyInATestBuild() {
    const fs::path dir = fs::path(VRK_TEST_TMP) / "frequency";
    fs::create_directories(dir);
    // The slash is part of the setting, as file names are appended to it.
    Settings().DataFolder = dir.string() + "/";
    UseBuild(true);
    TfrmTestyFrekwencja window;
    FillCounter({{"kot", "kot", "pies"}});
    window.chbSledzFrekwencje->setChecked(true);
    window.SaveFrequencyFile();
    QVERIFY(fs::exists(TfrmTestyFrekwencja::FrequencyFile()));
    QCOMPARE(Settings().TestFlags & 16, 16);

    UseBuild(false);
    // The counter now differs from the file. If a release build read the file, kot and pies would
    // replace the single word, and the box would not stay clear after the flags were set to 0.
    FillCounter({{"other"}});
    Settings().TestFlags = 0;
    window.LoadFrequencyFile();
    QVERIFY(!window.chbSledzFrekwencje->isChecked());
    QCOMPARE(Words(0), std::vector<std::string>{"other"});

    UseBuild(true);
    // The same call in a test build replaces the counter with the file's content, so "other" is
    // gone.
    window.LoadFrequencyFile();
    QCOMPARE(Words(0), (std::vector<std::string>{"kot", "pies"}));
    window.show();
    window.cmbFreq->setCurrentIndex(0);
    // One row for each different word: three words were added, but kot came twice, so there are
    // two rows and the first shows a count of 2.
    QCOMPARE(window.sgrFreq->rowCount(), 2);
    QCOMPARE(window.sgrFreq->item(0, 0)->text(), QStringLiteral("kot"));
    QCOMPARE(window.sgrFreq->item(0, 1)->text(), QStringLiteral("2"));
  }

  void WordsTheDictionariesKnowAreRemovedFromEveryTable() {
    const fs::path dir = fs::path(VRK_TEST_TMP) / "dictionaries";
    // A dictionary left by an earlier run would change which words are known.
    fs::remove_all(dir);
    fs::create_directories(dir);
    testing::BuildDictionary(dir, "engpol5.sg", kKindMain, {"cat_#1 kot *11", "house_#1 dom *11"});
    testing::UseTestBuildFolder(dir);
    Settings().LoadDictionaries(kLangEnglish, kLangPolish, true, false);
    TfrmTestyFrekwencja window;
    // The last word of the second table is known: it goes too.
    FillCounter({{"cat", "dragon"}, {"gnome", "house"}});
    // One call has to clean both tables. The known words sit at opposite ends, cat first in one
    // table and house last in the other, so both a removal at the front and one at the very end
    // are tried.
    window.RemoveKnownWords(1);
    QCOMPARE(Words(0), std::vector<std::string>{"dragon"});
    QCOMPARE(Words(1), std::vector<std::string>{"gnome"});
  }

  void ThePronunciationJobsWriteALineForEveryEntryAndEveryLine() {
    const fs::path dir = fs::path(VRK_TEST_TMP) / "pronunciation";
    fs::remove_all(dir);
    fs::create_directories(dir);
    testing::BuildDictionary(dir, "engpol5.sg", kKindMain, {"cat_#1 kot *11", "house_#1 dom *11"});
    testing::UseTestBuildFolder(dir);
    Settings().LoadDictionaries(kLangEnglish, kLangPolish, true, false);
    // Questions are answered by the script, so no real dialog can stop the test.
    InstallQuestionDialog(std::make_shared<ScriptedQuestionDialog>());
    TfrmTesty testy;
    std::vector<QString> files{QString::fromStdString((dir / "export.txt").string())};
    // Stands in for the file dialog: each call takes the next path from the list and reports
    // acceptance. The list must hold as many paths as the job opens dialogs, because front() on an
    // empty vector is undefined.
    testy.runFileDialog = [&files](TransFileDialog& dialog) {
      dialog.FileName = files.front();
      files.erase(files.begin());
      return true;
    };
    testy.ExportPronunciation();
    const std::vector<std::string> exported = Lines(dir / "export.txt");
    QCOMPARE(exported.size(), std::size_t{2});
    QVERIFY(exported[1].find(" _ house {") != std::string::npos);

    // The check asks twice, first for the file to read and then for the one to write, so the order
    // of the two paths matters. Its input is the export made above.
    files = {QString::fromStdString((dir / "export.txt").string()), QString::fromStdString((dir / "check.txt").string())};
    testy.CheckPronunciation();
    const std::vector<std::string> checked = Lines(dir / "check.txt");
    QCOMPARE(checked.size(), std::size_t{2});
    for (std::size_t i = 0; i < checked.size(); ++i) {
      // The check keeps each line of its input whole and adds its result after a space, so line i
      // of one file belongs to line i of the other.
      QVERIFY(checked[i].starts_with(exported[i] + " "));
      QVERIFY(checked[i].find("\xA7") != std::string::npos);
    }
    InstallQuestionDialog(nullptr);
  }
};

QTEST_MAIN(DeveloperTestDialogsTest)
#include "developer_test_dialogs_test.moc"
