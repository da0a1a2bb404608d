#include "process_ending.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace vrk {
namespace {

std::string ExecutableOf(int pid) {
  const std::string link = "/proc/" + std::to_string(pid) + "/exe";
  std::string target(4096, '\0');
  const ssize_t n = ::readlink(link.c_str(), target.data(), target.size());
  if (n <= 0 || static_cast<std::size_t>(n) >= target.size()) return {};
  target.resize(static_cast<std::size_t>(n));
  return target;
}

std::vector<int> ProcessIds() {
  std::vector<int> ids;
  std::unique_ptr<DIR, int (*)(DIR*)> proc(::opendir("/proc"), ::closedir);
  if (!proc) return ids;
  while (const dirent* entry = ::readdir(proc.get())) {
    char* end = nullptr;
    const long id = std::strtol(entry->d_name, &end, 10);
    if (end != entry->d_name && *end == '\0' && id > 0) ids.push_back(static_cast<int>(id));
  }
  return ids;
}

// A handle on the process that stays with it even when its id is reused.
int OpenProcess(int pid) { return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0)); }

bool Signal(int pidfd, int signal) { return ::syscall(SYS_pidfd_send_signal, pidfd, signal, nullptr, 0) == 0; }

// The process behind the handle ended within the time.
bool Ended(int pidfd, int milliseconds) {
  pollfd wait{pidfd, POLLIN, 0};
  return ::poll(&wait, 1, milliseconds) == 1;
}

}  // namespace

int EndProcessesOfProgram(const std::string& program) {
  std::error_code ec;
  const std::string wanted = std::filesystem::weakly_canonical(program, ec).string();
  if (ec || wanted.empty()) return 0;
  const int self = static_cast<int>(::getpid());
  int count = 0;
  for (const int pid : ProcessIds()) {
    if (pid == self || ExecutableOf(pid) != wanted) continue;
    const int pidfd = OpenProcess(pid);
    if (pidfd < 0) continue;
    // Asked again through the handle: the id may have been reused meanwhile.
    if (ExecutableOf(pid) == wanted && Signal(pidfd, SIGTERM)) {
      ++count;
      if (!Ended(pidfd, 1000)) Signal(pidfd, SIGKILL);
    }
    ::close(pidfd);
  }
  return count;
}

}  // namespace vrk
