// The whole program as its main block runs it, offscreen, over a small
// English-Polish dictionary: files named on the command line join the
// list; a SIGTERM during a run stops it, keeps every finished output and
// saves the list; a SIGTERM before the settings are loaded writes nothing
// back. (The second test must stay last: a quit signal is remembered for
// the rest of the process.)
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QApplication>
#include <QTest>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "documents/dokvik_application.h"
#include "documents/main_window_plik.h"
#include "documents/tests/dokvik_test_support.h"
#include "documents/model/dokvik_startup.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/registry_access.h"
#include "engine/foundations/settings_object.h"
#include "shared-ui/encoding_dialogs.h"
#include "shared-ui/quit_signals.h"
#include "shared-ui/startup_objects.h"

using namespace vrk;

namespace {

namespace fs = std::filesystem;

TfrmMainPlik* MainWindow() {
  for (QWidget* widget : QApplication::topLevelWidgets())
    if (auto* window = qobject_cast<TfrmMainPlik*>(widget); window && window->isVisible()) return window;
  return nullptr;
}

std::string ProgramKey() { return "\\" + AppFunctions().GetProgramRegistryKey(kProgramDocumentTranslator); }

// Every value under a key and its subkeys, as "path name=value" lines.
std::vector<std::string> StoredValues(const std::string& key) {
  std::vector<std::string> lines;
  Registry reg;
  if (!reg.OpenKeyReadOnly(key)) return lines;
  for (const std::string& name : reg.GetValueNames()) {
    std::string value;
    switch (reg.GetDataType(name)) {
      case RegistryDataType::String: value = reg.ReadString(name); break;
      case RegistryDataType::Integer: value = std::to_string(reg.ReadInteger(name)); break;
      default: value = reg.ReadBinaryData(name); break;
    }
    lines.push_back(key + " " + name + "=" + value);
  }
  for (const std::string& sub : reg.GetKeyNames())
    for (std::string& line : StoredValues(key + "\\" + sub)) lines.push_back(std::move(line));
  return lines;
}

}  // namespace

class ProgramRunTest : public QObject {
  Q_OBJECT

  fs::path dir_;

 private slots:
  void initTestCase() {
    QVERIFY(InstallQuitSignalHandlers());
    testing::StartDokvikTestProgram();
    // The program starts from the stored state of a first run.
    Registry().DeleteKey(ProgramKey());
    dir_ = fs::path(VRK_TEST_TMP) / "files";
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }

  // Every window and module of the start has its factory in the program.
  void everyNameOfTheStartHasItsFactory() {
    for (std::string_view name : kDokvikWindows) QVERIFY2(DokvikStartupTable().Factory(name), name.data());
  }

  // The main window's encoding question is the program's code-page dialog:
  // its entry, "Apply to all" and OK come back as the choice.
  void theEncodingQuestionIsTheCodePageDialog() {
    StartupContext context;
    for (const char* name : {"TfrmMainPlik", "TfrmKodowanie"}) QVERIFY(context.Create(DokvikStartupTable(), name));
    auto* window = FindStartupObject<TfrmMainPlik>(context, "TfrmMainPlik");
    QVERIFY(window && window->AskEncoding);
    testing::WhenModal([](QWidget& dialog) {
      auto* box = qobject_cast<TfrmKodowanie*>(&dialog);
      QVERIFY(box);
      box->cmbKodowanie->setCurrentIndex(4);
      box->chbZastosujDoWszystkich->setChecked(true);
      box->btnOK->click();
    });
    const std::optional<EncodingChoice> choice = window->AskEncoding();
    QVERIFY(choice);
    QVERIFY(choice->Change);
    QCOMPARE(choice->Charset, 5);
    QVERIFY(choice->ApplyToAll);
    context.DestroyAll();
  }

  void aSigtermDuringARunKeepsTheFinishedOutputsAndTheList() {
    const fs::path letter = dir_ / "letter.txt", notes = dir_ / "notes.rtf", longText = dir_ / "long.txt";
    fs::copy_file(fs::path(VRK_FIXTURES) / "letter.txt", letter);
    fs::copy_file(fs::path(VRK_FIXTURES) / "notes.rtf", notes);
    {
      std::ofstream out(longText);
      for (int i = 0; i < 3000; ++i) out << "The big dog and a red cat.\n";
    }
    // Started with the three files, the program translates them all (the
    // translated ones leave the list, the default); the signal comes while
    // the second is in hand.
    testing::When([] { return MainWindow() != nullptr; },
                  [] { MainWindow()->Action("actTlumaczWszystkie")->trigger(); });
    testing::When([&] { return fs::exists(dir_ / "letter_tlum.txt") && MainWindow() && MainWindow()->Translating(); },
                  [] { std::raise(SIGTERM); });
    const std::vector<std::string> arguments = {letter.string(), longText.string(), notes.string()};
    QCOMPARE(RunDokvik(arguments, DokvikStartupTable()), 0);

    QCOMPARE(testing::ReadFile(dir_ / "letter_tlum.txt"), testing::Golden("letter_tlum.txt"));
    QVERIFY(!fs::exists(dir_ / "long_tlum.txt"));
    QVERIFY(!fs::exists(dir_ / "notes_tlum.rtf"));
    TListaPlikow stored;
    stored.LoadFromRegistry(AppFunctions().GetProgramRegistryKey(kProgramDocumentTranslator));
    QCOMPARE(stored.Count(), 2);
    QCOMPARE(stored.GetItem(0)->Nazwa, longText.string());
    QCOMPARE(stored.GetItem(1)->Nazwa, notes.string());
    QVERIFY(!stored.GetItem(0)->Przetlumaczony);
    QVERIFY(!stored.GetItem(1)->Przetlumaczony);
  }

  void aSigtermBeforeTheSettingsAreLoadedWritesNothingBack() {
    const std::vector<std::string> before = StoredValues(ProgramKey());
    QVERIFY(!before.empty());
    std::raise(SIGTERM);
    QCOMPARE(RunDokvik({}, DokvikStartupTable()), 0);
    QCOMPARE(StoredValues(ProgramKey()), before);
  }
};

QTEST_MAIN(ProgramRunTest)
#include "program_run_test.moc"
