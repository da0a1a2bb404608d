/*
 * Tests the driver's argument parser from a table, then its list and update commands against one
 * model in the sandbox. The second test depends on its order: the listing shows what the first
 * update installed, and the later updates start from that state. Exit statuses 0, 1 and 2 stand
 * for success, a failed host and an unknown line name.
 */
#include "configurator/model/konfig_driver.h"

#include <sstream>

#include "configurator/model/konfig_update.h"
#include "konfig_sandbox.h"

namespace vrk {
namespace {

using KonfigDriverTest = testing::KonfigSandbox;

TEST(KonfigCommandLine, ReadsTheDriverCommands) {
  struct Case {
    std::vector<std::string> arguments;
    KonfigCommand command;
    std::string from;
    std::vector<std::pair<std::string, bool>> boxes;
    bool wrong;
  };
  const std::vector<Case> cases = {
      {{}, KonfigCommand::Window, "", {}, false},
      {{"--list"}, KonfigCommand::List, "", {}, false},
      {{"--update", "Chromium=1", "mozilla firefox=0"}, KonfigCommand::Update, "",
       {{"Chromium", true}, {"mozilla firefox", false}}, false},
      {{"--from", "/opt/x", "--update", "LibreOffice 4=1"}, KonfigCommand::Update, "/opt/x", {{"LibreOffice 4", true}},
       false},
      {{"--update"}, KonfigCommand::Update, "", {}, true},
      {{"--update", "Chromium=2"}, KonfigCommand::Update, "", {}, true},
      {{"--update", "=1"}, KonfigCommand::Update, "", {}, true},
      {{"--from"}, KonfigCommand::Window, "", {}, true},
      {{"--from", "/opt/x", "--list"}, KonfigCommand::List, "/opt/x", {}, false},
      {{"--from", "/opt/x"}, KonfigCommand::Window, "/opt/x", {}, false},
      {{"--list", "x"}, KonfigCommand::Window, "", {}, true},
      {{"--bogus"}, KonfigCommand::Window, "", {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    const KonfigCommandLine line = ParseKonfigCommandLine(c.arguments);
    EXPECT_EQ(line.Command, c.command);
    EXPECT_EQ(line.From, c.from);
    // Command and From are compared even for wrong arguments: "--update" alone still reads as
    // Update, while "--list x" falls back to Window. The boxes are compared only for valid ones.
    EXPECT_EQ(!line.Error.empty(), c.wrong);
    if (!c.wrong) {
      EXPECT_EQ(line.Boxes, c.boxes);
    }
  }
}

TEST_F(KonfigDriverTest, ListsTheLinesAndUpdatesTheNamedOnes) {
  TKonfigModel model(kEditionHostMask, Paths());
  std::ostringstream out, err;
  // Names match without regard to case, and the messages carry the line's own spelling.
  EXPECT_EQ(RunKonfigUpdate(model, {{"CHROMIUM", true}, {"mozilla firefox", true}}, 0, out, err), 0);
  EXPECT_EQ(out.str(),
            "Pomyślnie dokonano aktualizacji dodatku dla Chromium.\n"
            "Pomyślnie dokonano aktualizacji dodatku dla Mozilla Firefox.\n");
  std::ostringstream list;
  EXPECT_EQ(RunKonfigList(model, list), 0);
  EXPECT_EQ(list.str(), "1\tChromium\n0\tLibreOffice (nie znaleziono)\n0\tThunderbird\n1\tMozilla Firefox\n");

  std::ostringstream failed, none;
  // Without its package the Thunderbird install fails. The output holds that one message, so the
  // checked Chromium and Firefox lines, not named here, were left alone.
  std::filesystem::remove(Install() / "mailvik.xpi");
  EXPECT_EQ(RunKonfigUpdate(model, {{"thunderbird", true}}, 1, failed, err), 1);
  EXPECT_EQ(failed.str(), "An error occured during updating plug-in for Thunderbird.\n");
  // An unknown name writes nothing to the output stream; the complaint goes to err.
  EXPECT_EQ(RunKonfigUpdate(model, {{"Outlook", true}}, 1, none, err), 2);
  EXPECT_EQ(none.str(), "");
  EXPECT_NE(err.str().find("no host line Outlook"), std::string::npos);
}

}  // namespace
}  // namespace vrk
