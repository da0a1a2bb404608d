/*
 * Runs the program's start against a table of creation steps in which fake factories replace the
 * real windows. The factories, the recording host, the speech step and an observer of the settings
 * write into one shared log, so a test can compare the whole order of the start: windows made,
 * settings loaded, event loop entered. The program kind, read from the command line, decides which
 * window is made first and becomes the main one. The fixture installs a private registry before a
 * start runs, because that start loads the settings. Splitting the command line into settings
 * arguments and documents is tested on its own as well.
 */
#include "translator/model/tarvik_startup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/foundations/edition_record.h"
#include "engine/foundations/program_environment.h"
#include "engine/foundations/settings_object.h"
#include "platform/registry/sqlite_registry_store.h"

namespace vrk {
namespace {

// Records every step of the start in one log.
class RecordingHost final : public TarvikStartupHost {
 public:
  explicit RecordingHost(std::vector<std::string>& log) : log_(log) {}
  void Created(std::string_view name, StartupObject&, bool main) override {
    log_.push_back(std::string(main ? "main " : "made ") + std::string(name));
  }
  std::unique_ptr<StartupObject> MakeStandIn(std::string_view name, StartupContext&) override {
    log_.push_back("stand-in " + std::string(name));
    return std::make_unique<StartupObject>();
  }
  void ShowIntro(StartupObject&) override { log_.push_back("show intro"); }
  void HideIntro(StartupObject&) override { log_.push_back("hide intro"); }
  // Returns at once with 0, which RunTarvikStartup is expected to hand back as its own result. The
  // logged name shows which window the start took as the main one.
  int RunEventLoop(StartupObject&, StartupContext& context) override {
    log_.push_back("loop " + context.MainWindowName);
    return 0;
  }

 private:
  std::vector<std::string>& log_;
};

class TarvikStartupTest : public ::testing::Test {
 protected:
  // The settings object outlives a single test, so both flags are reset: Started has to become
  // true through the test's own run, and a hidden start in one test must not suppress the intro in
  // the next.
  void SetUp() override {
    SetAppConst(ThisEditionConst());
    std::filesystem::create_directories(VRK_TEST_TMP);
    registry_ = std::make_unique<ScopedPrivateRegistry>(VRK_TEST_TMP);
    Settings().StartedHidden = false;
    Settings().Started = false;
  }
  void TearDown() override { registry_.reset(); }

  // A fake factory for each name given; each notes its creation.
  void Fake(StartupTable& table, std::initializer_list<std::string_view> names) {
    for (std::string_view name : names)
      table.Register(name, [this, n = std::string(name)](StartupContext&) {
        log.push_back("create " + n);
        return std::make_unique<StartupObject>();
      });
  }
  // Runs the start; the load observer notes when the settings were loaded.
  int Run(const StartupTable& table, std::vector<std::string> arguments) {
    Settings().AddLoadObserver([this] { log.push_back("load"); });
    RecordingHost host(log);
    const int code = RunTarvikStartup(table, host, context, arguments);
    // Takes back the observer added above, on the condition that it is still the last one. Left in
    // place, it would log "load" once more in each later run and point to a destroyed fixture
    // after the test.
    Settings().LoadObservers.pop_back();
    return code;
  }

  std::vector<std::string> log;
  StartupContext context;
  std::unique_ptr<ScopedPrivateRegistry> registry_;
};

TEST_F(TarvikStartupTest, TheTableHoldsTheFortyWindowsInOrder) {
  EXPECT_EQ(kTarvikWindows.size(), 40u);
  EXPECT_EQ(kTarvikWindows.front(), "TfrmIntro");
  EXPECT_EQ(kTarvikWindows.back(), "TfrmSUEksportImport");
  EXPECT_EQ(kTarvikWindows[4], "TfrmPytanie");
  EXPECT_EQ(kTarvikWindows[32], "TdmTrans");
  const StartupTable table = MakeTarvikStartupTable();
  EXPECT_EQ(table.Names().size(), 42u);
  // An unknown name is refused at once, so a misspelt window in Fake fails the test instead of
  // being skipped.
  EXPECT_THROW(MakeTarvikStartupTable().Register("TfrmNieMa", {}), std::logic_error);
}

TEST_F(TarvikStartupTest, TranslatorKindMakesEverythingInOrderAndLoadsBeforeTheLoop) {
  StartupTable table = MakeTarvikStartupTable();
  // The order given here has no effect: the log has to follow the table and the kind, with
  // TfrmMain and TfrmSlownikZew ahead of TfrmIntro. Windows without a factory leave no line.
  Fake(table, {"TfrmSUEksportImport", "TfrmSlownikZew", "TfrmIntro", "TdmTrans", "TfrmMain", "TfrmPytanie"});
  table.RegisterAction(kSpeechObjectsStep, [this](StartupContext&) { log.push_back("speech"); });
  EXPECT_EQ(Run(table, {}), 0);
  EXPECT_EQ(ProgramKind(), kProgramTranslator);
  EXPECT_TRUE(Settings().Started);
  const std::vector<std::string> expected = {
      "create TfrmMain",   "main TfrmMain",
      "create TfrmSlownikZew", "made TfrmSlownikZew",
      "create TfrmIntro",  "made TfrmIntro",
      "create TfrmPytanie", "made TfrmPytanie",
      "create TdmTrans",   "made TdmTrans",
      "create TfrmSUEksportImport", "made TfrmSUEksportImport",
      "show intro",        "speech",
      "load",              "hide intro",
      "loop TfrmMain",
  };
  EXPECT_EQ(log, expected);
}

TEST_F(TarvikStartupTest, ViewerKindPutsTheViewerFirstAndStandsInForAMissingOne) {
  struct Case {
    std::vector<std::string> arguments;
    bool viewerFactory;
    std::vector<std::string> expected;
  };
  const Case cases[] = {
      {{"/lexivenpl"}, true,
       {"create TfrmSlownikZew", "main TfrmSlownikZew", "create TfrmMain", "made TfrmMain", "create TfrmIntro",
        "made TfrmIntro", "show intro", "load", "hide intro", "loop TfrmSlownikZew"}},
      // Without a viewer window yet: a stand-in is the main window.
      {{"/LEXIVplen"}, false,
       {"stand-in TfrmSlownikZew", "main TfrmSlownikZew", "create TfrmMain", "made TfrmMain", "create TfrmIntro",
        "made TfrmIntro", "show intro", "load", "hide intro", "loop TfrmSlownikZew"}},
      // Started hidden: no intro window.
      {{"/lexivenpl", "/m"}, true,
       {"create TfrmSlownikZew", "main TfrmSlownikZew", "create TfrmMain", "made TfrmMain", "create TfrmIntro",
        "made TfrmIntro", "load", "hide intro", "loop TfrmSlownikZew"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.front() + (c.arguments.size() > 1 ? " " + c.arguments[1] : ""));
    log.clear();
    // One context serves all cases, so the objects of the previous run are destroyed before the
    // next start.
    context.DestroyAll();
    StartupTable table = MakeTarvikStartupTable();
    Fake(table, {"TfrmMain", "TfrmIntro"});
    if (c.viewerFactory) Fake(table, {"TfrmSlownikZew"});
    EXPECT_EQ(Run(table, c.arguments), 0);
    EXPECT_EQ(ProgramKind(), kProgramDictionaryViewer);
    EXPECT_EQ(log, c.expected);
  }
}

TEST_F(TarvikStartupTest, MissingWindowsAreSkippedAndAFailingSpeechStepIsIgnored) {
  StartupTable table = MakeTarvikStartupTable();
  table.RegisterAction(kSpeechObjectsStep, [](StartupContext&) { throw std::runtime_error("no speech engine"); });
  EXPECT_EQ(Run(table, {}), 0);
  const std::vector<std::string> expected = {"stand-in TfrmMain", "main TfrmMain", "load", "loop TfrmMain"};
  EXPECT_EQ(log, expected);
  EXPECT_EQ(context.CreatedNames(), std::vector<std::string>{"TfrmMain"});
}

TEST_F(TarvikStartupTest, FilesOnTheCommandLineAreDocumentsNeverSwitches) {
  const std::filesystem::path folder = std::filesystem::path(VRK_TEST_TMP) / "documents";
  std::filesystem::create_directories(folder);
  const std::string file = (folder / "list.txt").string();
  // The file has to exist, since a path that names none is kept as an argument. The temporary
  // stream closes at the end of this statement, so the file is complete before the split.
  std::ofstream(file) << "text\n";
  struct Case {
    std::vector<std::string> arguments;
    std::vector<std::string> settings;
    std::vector<std::string> documents;
  };
  // A document still takes up its place among the settings arguments: a file followed by "/m"
  // gives two entries, and "/m" stays second.
  const Case cases[] = {
      {{file}, {""}, {file}},
      {{"/lexivenpl", file}, {"/lexivenpl", ""}, {file}},
      {{file, "/m"}, {"", "/m"}, {file}},
      // A folder is no document, and no switch either.
      {{folder.string()}, {""}, {}},
      {{"/trans-no-such-file", ""}, {"/trans-no-such-file", ""}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.front());
    const TarvikCommandLine line = SplitCommandLine(c.arguments);
    EXPECT_EQ(line.settingsArguments, c.settings);
    EXPECT_EQ(line.documents, c.documents);
  }
  // The documents reach the windows; a file first keeps the translator kind.
  StartupTable table = MakeTarvikStartupTable();
  EXPECT_EQ(Run(table, {file, "/lexivenpl"}), 0);
  EXPECT_EQ(ProgramKind(), kProgramTranslator);
  EXPECT_EQ(context.Documents, std::vector<std::string>{file});
}

}  // namespace
}  // namespace vrk
