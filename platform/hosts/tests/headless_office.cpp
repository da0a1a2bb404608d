/*
 * Runs soffice as the leader of its own process group and talks to it through short-lived Python
 * processes, whose printed JSON is the answer. The constructor polls with the "wait" command until
 * the office replies; it reports trouble through failure_, so callers must check Failure() before
 * they use the object. A group_ of -1 means that there is nothing to stop.
 */
#include "headless_office.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <thread>
#include <vector>

extern char** environ;

namespace vrk::testing {

namespace {

constexpr const char* kPython = "/usr/bin/python3";
constexpr const char* kSoffice = "/usr/bin/soffice";

// Runs a program to its end and returns what it wrote to its output.
std::string Capture(std::vector<std::string> arguments, int* status = nullptr) {
  int fds[2];
  // The caller's status stays untouched here, which is why OfficeMissingReason starts it at -1.
  if (::pipe(fds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // File actions run in the order added: the write end must become standard output before its
  // first descriptor is closed.
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addclose(&actions, fds[1]);
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  // The parent's write end is closed by now; were it still open, the read below would not see the
  // end of the output.
  std::string output;
  char buffer[4096];
  ssize_t got;
  while (spawned == 0 && (got = ::read(fds[0], buffer, sizeof buffer)) > 0) output.append(buffer, static_cast<std::size_t>(got));
  ::close(fds[0]);
  int result = -1;
  // Waiting comes after reading, as a child that fills the pipe blocks until someone reads it and
  // would not exit.
  if (spawned == 0) ::waitpid(pid, &result, 0);
  if (status) *status = result;
  return output;
}

std::string FixtureTool() { return std::string(VRK_FIXTURES) + "/../tools/office_fixture.py"; }

}  // namespace

std::string OfficeMissingReason() {
  if (::access(kSoffice, X_OK) != 0) return "LibreOffice is not installed (no /usr/bin/soffice)";
  int status = -1;
  Capture({kPython, "-c", "import uno"}, &status);
  if (status != 0) return "python3-uno is not installed";
  return {};
}

HeadlessOffice::HeadlessOffice(const std::string& testName) {
  // Folder and pipe names take the test's letters and digits.
  std::string name;
  // The cast matters because isalnum is undefined for negative char values. A name such as
  // "Calc/Sums.1" becomes "CalcSums1".
  for (char c : testName)
    if (std::isalnum(static_cast<unsigned char>(c)) && name.size() < 40) name += c;
  folder_ = std::string(VRK_TEST_TMP) + "/office-" + name + "-" + std::to_string(::getpid());
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_);
  pipe_ = "vrk_test_" + name + "_" + std::to_string(::getpid());

  // With a shared profile, soffice would hand over to an office already running and exit, so the
  // test gets its own.
  std::vector<std::string> arguments{kSoffice,      "--headless",  "--invisible", "--norestore",
                                     "--nologo",    "--nodefault", "--nolockcheck",
                                     "-env:UserInstallation=file://" + folder_ + "/profile",
                                     "--accept=pipe,name=" + pipe_ + ";urp;StarOffice.ComponentContext"};
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // Group 0 makes the child lead a new group whose id is its pid, so Stop can signal the processes
  // it starts as well.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  const std::string log = folder_ + "/soffice.log";
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, kSoffice, &actions, &attributes, argv.data(), environ) != 0) {
    failure_ = "soffice could not be started";
    return;
  }
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  group_ = pid;

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < deadline) {
    const nlohmann::json ready = Fixture("wait");
    if (!ready.contains("error")) {
      calc_ = ready.value("calc", false);
      impress_ = ready.value("impress", false);
      // Without Writer the office counts as failed; missing Calc or Impress just clears a flag.
      if (!ready.value("writer", false)) failure_ = "LibreOffice Writer is not installed";
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
  }
  failure_ = "the headless office did not take connections within 60 s (see " + log + ")";
}

HeadlessOffice::~HeadlessOffice() {
  // The office keeps its profile in the folder, so it has to end before the folder is removed.
  Stop();
  std::filesystem::remove_all(folder_);
}

void HeadlessOffice::Stop() {
  if (group_ < 0) return;
  ::kill(-group_, SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // The group is gone when no process of it can be signalled.
  while (::kill(-group_, 0) == 0 && std::chrono::steady_clock::now() < deadline) {
    // The ended leader stays in the group as a zombie until it is reaped, and the loop would then
    // run its full 10 seconds.
    while (::waitpid(group_, nullptr, WNOHANG) > 0) {
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ::kill(-group_, SIGKILL);
  while (::waitpid(group_, nullptr, 0) > 0) {
  }
  // Makes a second Stop, such as the destructor's after an explicit one, do nothing instead of
  // signalling an id that may be in use again.
  group_ = -1;
}

nlohmann::json HeadlessOffice::Fixture(const std::string& command, const nlohmann::json& arguments) {
  const std::string output = Capture({kPython, FixtureTool(), "--pipe", pipe_, command, arguments.dump()});
  nlohmann::json result = nlohmann::json::parse(output, nullptr, false);
  // Empty output, as from a tool that did not start, does not parse either and ends up here, so
  // callers get an object in each case.
  if (result.is_discarded() || !result.is_object()) return {{"error", "the fixture tool wrote: " + output}};
  return result;
}

}  // namespace vrk::testing
