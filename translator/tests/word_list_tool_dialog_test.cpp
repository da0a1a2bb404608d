// The word-list tool over the stand-alone viewer of a test build: a list
// with a missing word collects the found entries as the viewer shows them
// and an "Uwaga" line for the other; the counts; the rendered dump from the
// first entry on; the tests menu only in a test build with test feature 0.
#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/dictionaries/dictionary_kinds.h"
#include "engine/foundations/application_service_fakes.h"
#include "shared-ui/edit_helpers.h"
#include "shared-ui/rich_edit.h"
#include "shared-ui/tests/ui_test_support.h"
#include "shared-ui/trans_data_module.h"
#include "translator/dictionary_viewer_window.h"
#include "translator/word_list_tool_dialog.h"
#include "viewer_test_dictionaries.h"

using namespace vrk;

namespace {

namespace fs = std::filesystem;

// The pair number whose source is English and target Polish, which is the direction of the one
// dictionary built below.
constexpr int kEnglishPolish = 1;

// Rebuilds the folder from nothing and returns it, so that a test can look there for the files the
// tool writes.
fs::path UseDictionaries(bool testMenus) {
  const fs::path dir = fs::path(VRK_TEST_TMP) / "dictionaries";
  fs::remove_all(dir);
  fs::create_directories(dir);
  // Three headwords, the number the counting test expects; "go" also carries a phrase, which must
  // not raise that count.
  testing::BuildDictionary(dir, "engpol5.sg", kKindMain,
                           {"cat_#1 kot *11", "go_#8 iść *8 ×go home_ iść do domu", "house_#1 dom *11"});
  testing::UseTestViewerFolder(dir, testMenus);
  return dir;
}

}  // namespace

class WordListToolDialogTest : public QObject {
  Q_OBJECT

  std::shared_ptr<ScriptedQuestionDialog> questions_;

 private slots:
  void initTestCase() { testing::StartUiTestProgram(kProgramDictionaryViewer); }
  void init() {
    InstallEditorServices(std::make_shared<QtEditorServices>());
    questions_ = std::make_shared<ScriptedQuestionDialog>();
    InstallQuestionDialog(questions_);
  }
  // Takes the fakes out again and puts back the edition record that UseTestViewerFolder changed.
  void cleanup() {
    InstallQuestionDialog(nullptr);
    InstallEditorServices(nullptr);
    SetAppConst(ThisEditionConst());
  }

  void AMissingWordGetsAWarningAndTheRestIsCollected() {
    UseDictionaries(true);
    TfrmSlownikListaHasel tool;
    // The viewer asks for other windows by name; this answers with the tool for its own name and
    // null for the rest. The tool is declared first, so it outlives the viewer that may point to
    // it.
    TfrmSlownikZew viewer([&tool](std::string_view name) -> QObject* {
      return name == "TfrmSlownikListaHasel" ? &tool : nullptr;
    });
    viewer.SetPair(kEnglishPolish);
    tool.UseViewer(viewer);
    // The list is not in alphabetical order, so the positions checked below show that the result
    // follows the list and not the dictionary.
    tool.memLista->setPlainText(QStringLiteral("house\ndragon\ncat"));
    tool.CollectEntries();
    const QString result = tool.redLista->toPlainText();
    const int house = result.indexOf(QStringLiteral("house"));
    const int warning = result.indexOf(QStringLiteral("Uwaga: nie znaleziono \"dragon\""));
    const int cat = result.indexOf(QStringLiteral("cat"));
    // indexOf gives -1 for a missing text. With house at 0 or more and each next position greater
    // than the one before, the three are both present and in order.
    QVERIFY2(house >= 0 && warning > house && cat > warning, qPrintable(result));
    QVERIFY(result.contains(QStringLiteral("dom")));
    QVERIFY(Settings().WyswietlajZwroty);  // restored after the run

    // Emptied first, so the count line can only come from CountEntries.
    tool.redLista->SetText(u"");
    tool.CountEntries();
    QVERIFY2(tool.redLista->toPlainText().contains(QStringLiteral("Liczba haseł: 3")),
             qPrintable(tool.redLista->toPlainText()));
    QCOMPARE(tool.btnLicz->text(), QStringLiteral("Licz"));
  }

  void TheRenderedDumpStartsAtTheFirstEntry() {
    const fs::path dir = UseDictionaries(true);
    TfrmSlownikListaHasel tool;
    TfrmSlownikZew viewer;
    viewer.SetPair(kEnglishPolish);
    tool.UseViewer(viewer);
    const QString file = QString::fromStdString((dir / "all.rtf").string());
    // Stands in for the file dialog: it fills in the name and returns true as an accepted dialog
    // does, so nothing waits for a user.
    tool.runFileDialog = [&file](TransFileDialog& dialog) {
      dialog.FileName = file;
      return true;
    };
    tool.DumpRenderedEntries();
    // The chosen name is all.rtf, but the dump numbers its files before the extension, so the
    // first is all1.rtf.
    std::ifstream in(dir / "all1.rtf", std::ios::binary);
    const std::string rtf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    RichEdit read;
    QVERIFY(read.LoadRtf(rtf));
    QVERIFY2(read.toPlainText().startsWith(QStringLiteral("---cat")), qPrintable(read.toPlainText()));
    QVERIFY(read.toPlainText().contains(QStringLiteral("---house")));
    // Three entries fit into one file, so no second one may appear.
    QVERIFY(!fs::exists(dir / "all2.rtf"));
  }

  void TheTestsMenuNeedsATestBuildWithItsFeature() {
    for (bool shown : {true, false}) {
      // The feature is set before the viewer is made, and a new viewer is made for either value.
      UseDictionaries(shown);
      TfrmSlownikZew viewer;
      // The menu must exist in both cases; the feature decides only whether it is visible.
      auto* tests = viewer.findChild<QMenu*>(QStringLiteral("mnuTesty"));
      QVERIFY(tests);
      QCOMPARE(tests->menuAction()->isVisible(), shown);
    }
  }
};

QTEST_MAIN(WordListToolDialogTest)
#include "word_list_tool_dialog_test.moc"
