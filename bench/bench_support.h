// What several benchmarks share: the long English text (the English prose
// of the licence texts every Debian system has, /usr/share/common-licenses,
// repeated until it holds at least a given number of words), the engine
// set up as a test build over the program folder, and a run of the driver's
// `vrk translate` with its peak memory.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/foundations/edition_record.h"
#include "engine/foundations/language_table.h"
#include "engine/foundations/program_environment.h"
#include "platform/registry/sqlite_registry_store.h"

extern char** environ;

namespace vrk::bench {

// The edition as a test build whose dictionaries are the program folder's,
// the translator's program kind, and a private registry in a temporary
// folder of the name.
struct ProgramFolderEnvironment {
  explicit ProgramFolderEnvironment(const std::string& storeName)
      : store((std::filesystem::temp_directory_path() / storeName).string()) {
    TVRKAppConst record = ThisEditionConst();
    record.TestBuild = true;
    record.DictionaryFolder = ProgramFolder();
    SetAppConst(record);
    SetProgramKind(kProgramTranslator);
  }
  ScopedPrivateRegistry store;
};

inline long CountWords(const std::string& text) {
  std::istringstream in(text);
  long n = 0;
  for (std::string word; in >> word;) ++n;
  return n;
}

inline std::string LicenceProse(long minimumWords) {
  namespace fs = std::filesystem;
  std::set<fs::path> files;
  for (const auto& entry : fs::directory_iterator("/usr/share/common-licenses"))
    if (entry.is_regular_file()) files.insert(fs::canonical(entry.path()));
  std::string prose;
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    prose += s.str();
  }
  if (CountWords(prose) == 0) throw std::runtime_error("no licence texts in /usr/share/common-licenses");
  std::string all;
  while (CountWords(all) < minimumWords) all += prose;
  return all;
}

// A running `vrk translate --pair PAIR` of the program folder reading a
// text file, its output read through a pipe.
class DriverRun {
 public:
  DriverRun(const std::string& pair, const std::string& path, const std::vector<std::string>& options = {}) {
    int fds[2];
    if (pipe(fds) != 0) throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, path.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    const std::string program = ProgramFolder() + "vrk";
    std::vector<std::string> args = {program, "translate", "--pair", pair};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int failed = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    output_ = fds[0];
    if (failed != 0) throw std::runtime_error("cannot start " + program);
  }
  ~DriverRun() {
    close(output_);
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  DriverRun(const DriverRun&) = delete;
  DriverRun& operator=(const DriverRun&) = delete;

  // Reads until the first byte of output has come; false at the end.
  bool WaitForOutput() {
    char c;
    const ssize_t n = read(output_, &c, 1);
    bytes_ += n > 0 ? n : 0;
    return n > 0;
  }
  // Reads everything and waits for the program to end; its exit status.
  int Finish() {
    char buffer[65536];
    for (ssize_t n; (n = read(output_, buffer, sizeof buffer)) > 0;) bytes_ += n;
    int status = 0;
    rusage usage{};
    wait4(pid_, &status, 0, &usage);
    peakKilobytes_ = usage.ru_maxrss;
    pid_ = -1;
    return status;
  }
  long Bytes() const { return bytes_; }
  // The program's peak resident memory, known after Finish.
  long PeakKilobytes() const { return peakKilobytes_; }

 private:
  pid_t pid_ = -1;
  int output_ = -1;
  long bytes_ = 0;
  long peakKilobytes_ = 0;
};

}  // namespace vrk::bench
