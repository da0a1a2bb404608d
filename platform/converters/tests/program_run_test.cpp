// Running a program: its arguments reach it as they are, its output and exit
// status come back, and the time limit ends it and everything it started.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/converters/program_run.h"

namespace vrk {
namespace {

namespace fs = std::filesystem;

TEST(ProgramRun, ArgumentsArriveAsTheyAreAndOutputComesBack) {
  const ProgramRun run = RunProgram({"/usr/bin/printf", "[%s]", "-n", "two words", "; rm -rf x", "$HOME"},
                                    std::chrono::seconds(10));
  EXPECT_TRUE(run.Succeeded()) << run.Description();
  EXPECT_EQ(run.Output, "[-n][two words][; rm -rf x][$HOME]");
}

TEST(ProgramRun, ExitStatusAndErrorOutput) {
  const ProgramRun run = RunProgram({"/bin/sh", "-c", "echo broken >&2; exit 3"}, std::chrono::seconds(10));
  EXPECT_TRUE(run.Started);
  EXPECT_FALSE(run.Succeeded());
  EXPECT_EQ(run.ExitCode, 3);
  EXPECT_EQ(run.Output, "broken\n");
  EXPECT_EQ(run.Description(), "exit status 3");
}

TEST(ProgramRun, TheTimeLimitKillsTheProgramAndItsChildren) {
  const fs::path marker = fs::path(VRK_TEST_TMP) / "child-survived";
  fs::create_directories(marker.parent_path());
  fs::remove(marker);
  const auto start = std::chrono::steady_clock::now();
  // The child would write the marker after two seconds unless it is killed too.
  const ProgramRun run = RunProgram({"/bin/sh", "-c", "(sleep 2; touch '" + marker.string() + "') & sleep 30"},
                                    std::chrono::milliseconds(300));
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_TRUE(run.TimedOut);
  EXPECT_FALSE(run.Succeeded());
  EXPECT_LT(took, std::chrono::seconds(2));
  std::this_thread::sleep_for(std::chrono::milliseconds(2500));
  EXPECT_FALSE(fs::exists(marker));
}

TEST(ProgramRun, AProgramThatCannotStart) {
  EXPECT_FALSE(RunProgram({"/nonexistent/program"}, std::chrono::seconds(1)).Started);
  // Only absolute paths are run.
  EXPECT_FALSE(RunProgram({"sh", "-c", "true"}, std::chrono::seconds(1)).Started);
  EXPECT_FALSE(RunProgram({}, std::chrono::seconds(1)).Started);
}

TEST(ProgramRun, FindProgramLooksOnlyInAbsoluteFoldersOfPath) {
  const fs::path folder = fs::path(VRK_TEST_TMP) / "path-bin";
  fs::create_directories(folder);
  const fs::path program = folder / "vrk-test-tool";
  std::ofstream(program) << "#!/bin/sh\n";
  fs::permissions(program, fs::perms::owner_all);
  const std::string saved = std::getenv("PATH") ? std::getenv("PATH") : "";
  ::setenv("PATH", ("relative/dir::" + folder.string()).c_str(), 1);
  EXPECT_EQ(FindProgram("vrk-test-tool"), program.string());
  EXPECT_FALSE(FindProgram("vrk-no-such-tool"));
  ::setenv("PATH", "relative/dir", 1);
  EXPECT_FALSE(FindProgram("vrk-test-tool"));
  ::setenv("PATH", saved.c_str(), 1);
  // A name with a folder is taken as it is.
  EXPECT_EQ(FindProgram(program.string()), program.string());
  EXPECT_FALSE(FindProgram((folder / "missing").string()));
}

}  // namespace
}  // namespace vrk
