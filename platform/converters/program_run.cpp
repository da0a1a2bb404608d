/*
 * Finds programs and runs them without a shell, collecting the end of their output under a time
 * limit. RunProgram starts the child in its own process group with both output streams on one
 * pipe, then alternates between reading the pipe and checking whether the child has ended. At the
 * deadline it kills the group; either way it reaps the child, drains what the pipe still holds and
 * translates the wait status into a ProgramRun. It takes only an absolute path, which is the form
 * FindProgram returns.
 */
#include "program_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>

extern char** environ;

namespace vrk {

namespace {

// The end of a program's output that is kept.
constexpr std::size_t kOutputTail = 8192;

void KeepTail(std::string& output, const char* data, std::size_t count) {
  output.append(data, count);
  // With 8000 bytes kept and 4096 added, the oldest 3904 are dropped to get back to 8192.
  if (output.size() > kOutputTail) output.erase(0, output.size() - kOutputTail);
}

bool IsExecutableFile(const std::filesystem::path& path) {
  std::error_code error;
  // The regular-file test is needed because a folder can also pass the X_OK check.
  return std::filesystem::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::string ProgramRun::Description() const {
  if (!Started) return "could not be started";
  // Must come before the last two cases: a killed run has Exited false and Signal 0, and would
  // read as "signal 0".
  if (TimedOut) return "did not finish in time";
  if (Exited) return "exit status " + std::to_string(ExitCode);
  return "signal " + std::to_string(Signal);
}

std::optional<std::string> FindProgram(const std::string& program) {
  if (program.empty()) return std::nullopt;
  if (program.find('/') != std::string::npos) {
    std::error_code error;
    const std::filesystem::path path = std::filesystem::absolute(program, error);
    if (error || !IsExecutableFile(path)) return std::nullopt;
    return path.lexically_normal().string();
  }
  const char* path = std::getenv("PATH");
  if (path == nullptr) return std::nullopt;
  const std::string folders = path;
  // For "/usr/bin:/bin" the starts are 0 and 9; the next, 14, is past the length of 13 and ends
  // the search.
  for (std::size_t start = 0; start <= folders.size();) {
    std::size_t end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    const std::string folder = folders.substr(start, end - start);
    // An empty entry or a relative folder would make the program depend on
    // the working folder: only absolute folders are searched.
    if (!folder.empty() && folder.front() == '/') {
      const std::filesystem::path candidate = std::filesystem::path(folder) / program;
      if (IsExecutableFile(candidate)) return candidate.lexically_normal().string();
    }
    start = end + 1;
  }
  return std::nullopt;
}

ProgramRun RunProgram(const std::vector<std::string>& arguments, std::chrono::milliseconds limit) {
  ProgramRun run;
  // posix_spawn does not search PATH, so anything but an absolute path is returned as not started.
  if (arguments.empty() || arguments.front().empty() || arguments.front().front() != '/') return run;

  int output[2];
  // O_CLOEXEC keeps both pipe ends out of the child; the copies placed on its descriptors 1 and 2
  // do not carry the flag and stay open.
  if (::pipe2(output, O_CLOEXEC) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawnattr_init(&attributes);
  ::posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  ::posix_spawn_file_actions_adddup2(&actions, output[1], 1);
  ::posix_spawn_file_actions_adddup2(&actions, output[1], 2);
  ::posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  ::posix_spawnattr_setpgroup(&attributes, 0);
  // Blocked and ignored signals pass to a new program, so the child gets an empty mask and default
  // handling of these three whatever the caller has set. Group 0 above means a new group numbered
  // like the child, which the kill of -pid relies on.
  sigset_t none, defaults;
  sigemptyset(&none);
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  sigaddset(&defaults, SIGINT);
  sigaddset(&defaults, SIGTERM);
  ::posix_spawnattr_setsigmask(&attributes, &none);
  ::posix_spawnattr_setsigdefault(&attributes, &defaults);

  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  // The pointers refer to the caller's strings, which outlive the spawn call.
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  const int spawned = ::posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ);
  ::posix_spawn_file_actions_destroy(&actions);
  ::posix_spawnattr_destroy(&attributes);
  ::close(output[1]);
  // The parent's write end is closed by now; while it stayed open, reading could never reach the
  // end of the output.
  if (spawned != 0) {
    ::close(output[0]);
    return run;
  }
  run.Started = true;

  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  bool ended = false;
  bool outputOpen = true;
  char buffer[4096];
  while (!ended) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      // The whole group: LibreOffice runs its work in a child process.
      ::kill(-pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      run.TimedOut = true;
      break;
    }
    if (outputOpen) {
      pollfd wait{output[0], POLLIN, 0};
      // Waits at most 50 ms at a time, so that the end of a silent program and the deadline are
      // noticed soon.
      const int ready = ::poll(&wait, 1, static_cast<int>(std::min<long long>(left.count(), 50)));
      if (ready > 0) {
        const ssize_t n = ::read(output[0], buffer, sizeof buffer);
        if (n > 0)
          KeepTail(run.Output, buffer, static_cast<std::size_t>(n));
        else if (n == 0 || errno != EINTR)
          outputOpen = false;
      }
    } else {
      ::usleep(20000);
    }
    // WNOHANG returns 0 while the child still runs. Its end is decided here and not by the closing
    // of the pipe, which may come earlier or later.
    const pid_t reaped = ::waitpid(pid, &status, WNOHANG);
    if (reaped == pid) ended = true;
  }
  // What is left in the pipe; a grandchild that keeps it open is not waited for.
  for (;;) {
    pollfd wait{output[0], POLLIN, 0};
    // A zero timeout takes only what is already there.
    if (::poll(&wait, 1, 0) <= 0) break;
    const ssize_t n = ::read(output[0], buffer, sizeof buffer);
    if (n <= 0) break;
    KeepTail(run.Output, buffer, static_cast<std::size_t>(n));
  }
  ::close(output[0]);
  // After a timeout the status would only show our own SIGKILL, so Exited and Signal keep their
  // defaults.
  if (!run.TimedOut) {
    if (WIFEXITED(status)) {
      run.Exited = true;
      run.ExitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
      run.Signal = WTERMSIG(status);
    }
  }
  return run;
}

}  // namespace vrk
