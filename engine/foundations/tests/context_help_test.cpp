/*
 * Runs ShowHelp against fake services and checks which route a help request takes: the
 * application's WinHelp file, HTML Help, or the desktop opening the file. FakeHelp and FakeOpener
 * write to one shared list, so a single comparison shows both the route chosen and that no second
 * one was used. The fixture creates real help files, because a missing file is reported instead of
 * opened, and installs both fakes before each test and removes them afterwards.
 */
#include "engine/foundations/context_help.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/foundations/desktop_services.h"

namespace vrk {
namespace {

namespace fs = std::filesystem;

// Help services that log what they were asked to show.
class FakeHelp : public HelpServices {
 public:
  std::string applicationFile;
  bool htmlHelp = false;
  int activeContext = 0;
  std::vector<std::string> shown;

  std::string ApplicationHelpFile() override { return applicationFile; }
  void ShowWinHelp(const std::string& file, int context) override {
    shown.push_back("winhelp " + fs::path(file).filename().string() + " " + std::to_string(context));
  }
  bool HtmlHelpAvailable() override { return htmlHelp; }
  int HtmlHelp(std::uintptr_t window, const std::string& file, int command, std::uintptr_t data) override {
    shown.push_back("htmlhelp " + std::to_string(window) + " " + fs::path(file).filename().string() + " " +
                    std::to_string(command) + " " + std::to_string(data));
    return 1;
  }
  int ActiveControlContext() override { return activeContext; }
  void ReportMissingHelp(const std::string& file, int context) override {
    shown.push_back("missing " + fs::path(file).filename().string() + " " + std::to_string(context));
  }
};

class FakeOpener : public DesktopOpener {
 public:
  // Points into the shown list of the fixture's FakeHelp, which the opener does not own. TearDown
  // uninstalls the opener while help_ still exists, so the pointer does not outlive the list.
  std::vector<std::string>* log;
  explicit FakeOpener(std::vector<std::string>* l) : log(l) {}
  bool OpenDocument(const std::string& target) override {
    log->push_back("open " + fs::path(target).filename().string());
    return true;
  }
  bool RunProgram(const std::string&, const std::vector<std::string>&) override { return false; }
};

class ContextHelpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::path(VRK_TEST_TMP) / "help";
    fs::create_directories(dir_);
    // The temporary stream is closed at the end of the statement, so both files are complete on
    // disk before a test looks for them.
    for (const char* name : {"Trans_pl.chm", "TRANS.HLP"}) std::ofstream(dir_ / name) << "help";
    chm_ = (dir_ / "Trans_pl.chm").string();
    InstallHelpServices(help_);
    InstallDesktopOpener(std::make_shared<FakeOpener>(&help_->shown));
  }
  void TearDown() override {
    InstallHelpServices(nullptr);
    InstallDesktopOpener(nullptr);
  }

  fs::path dir_;
  std::string chm_;
  std::shared_ptr<FakeHelp> help_ = std::make_shared<FakeHelp>();
};

TEST_F(ContextHelpTest, ChoosesAmongTheThreeRoutes) {
  // The rows fix the limits: context 999 opens the file and 1000 goes to HTML Help, while WinHelp
  // needs a context above 0. With useActiveControl the control's context replaces the passed one,
  // 1500 for 7, and a control context of 0 becomes 1.
  struct Case {
    const char* applicationFile;
    bool htmlHelp;
    int activeContext;
    int context;
    bool useActiveControl;
    const char* expected;
  } cases[] = {
      {"TRANS.HLP", true, 0, 5, false, "winhelp TRANS.HLP 5"},  // the application's WinHelp file wins
      {"", true, 0, 1200, false, "htmlhelp 0 Trans_pl.chm 15 1200"},
      {"", true, 0, 999, false, "open Trans_pl.chm"},
      {"", true, 0, 1000, false, "htmlhelp 0 Trans_pl.chm 15 1000"},
      {"", false, 0, 1200, false, "open Trans_pl.chm"},  // no HTML Help: the desktop opens the file
      {"", true, 1500, 7, true, "htmlhelp 0 Trans_pl.chm 15 1500"},
      {"", true, 0, 7, true, "open Trans_pl.chm"},  // no context anywhere: context 1
      {"TRANS.HLP", true, 0, 7, true, "winhelp TRANS.HLP 1"},
      {"TRANS.HLP", true, 0, 0, false, "open Trans_pl.chm"},  // WinHelp only for contexts above 0
  };
  for (const auto& c : cases) {
    help_->applicationFile = *c.applicationFile ? (dir_ / c.applicationFile).string() : "";
    help_->htmlHelp = c.htmlHelp;
    help_->activeContext = c.activeContext;
    help_->shown.clear();
    ShowHelp(chm_, c.context, c.useActiveControl);
    EXPECT_EQ(help_->shown, std::vector<std::string>{c.expected}) << c.applicationFile << " " << c.context;
  }
}

TEST_F(ContextHelpTest, AMissingHelpFileIsReportedNotOpened) {
  help_->htmlHelp = true;
  ShowHelp((dir_ / "Netiv_en.chm").string(), 1200, false);
  ShowHelp((dir_ / "Netiv_en.chm").string(), 3, false);
  help_->applicationFile = (dir_ / "GONE.hlp").string();
  // The application's file wins even when it is missing: it is reported, and the existing chm_ is
  // not used instead.
  ShowHelp(chm_, 5, false);
  EXPECT_EQ(help_->shown, (std::vector<std::string>{"missing Netiv_en.chm 1200", "missing Netiv_en.chm 3",
                                                    "missing GONE.hlp 5"}));
  EXPECT_EQ(MissingHelpText("/opt/vrk/Trans_pl.chm", 1),
            "Help is not available: the help file /opt/vrk/Trans_pl.chm is missing.");
  EXPECT_EQ(MissingHelpText("/opt/vrk/Trans_pl.chm", 0),
            "Pomoc nie jest dostępna: brak pliku pomocy /opt/vrk/Trans_pl.chm.");
}

TEST_F(ContextHelpTest, HtmlHelpCallsGoNowhereWithoutAViewer) {
  EXPECT_FALSE(HtmlHelpAvailable());
  // Without a viewer the call returns 0 and does not reach the services, so the list stays empty.
  // With one, the 1 returned by the fake comes through.
  EXPECT_EQ(CallHtmlHelp(0, chm_, HH_HELP_CONTEXT, 1200), 0);
  EXPECT_TRUE(help_->shown.empty());
  help_->htmlHelp = true;
  EXPECT_TRUE(HtmlHelpAvailable());
  EXPECT_EQ(CallHtmlHelp(7, chm_, HH_HELP_CONTEXT, 1200), 1);
}

}  // namespace
}  // namespace vrk
