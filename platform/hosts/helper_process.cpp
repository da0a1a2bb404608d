/*
 * Starts a program with pipes on its three standard streams and drives them without blocking: a
 * read or write tries the system call first and, when the pipe is not ready, sleeps in poll until
 * the deadline. Standard error is drained while Read waits and again when the output ends, so that
 * its tail can explain a failure. The exit status is collected once, by EndDescription or Kill,
 * and reaped_ records that. A closed descriptor is held as -1, which the loops test. Nothing is
 * locked here, so calls on one object must not overlap.
 */
#include "platform/hosts/helper_process.h"

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "platform/hosts/host_objects.h"

// POSIX leaves it to the program to declare this variable; the child is given the caller's
// environment through it.
extern char** environ;

namespace vrk {

namespace {

constexpr std::size_t kErrorTailBytes = 4096;

[[noreturn]] void Closed(const std::string& why) { throw HostError(HostErrorKind::kClosed, why); }

// The time left as poll wants it. A passed deadline gives 0, which makes poll look once without
// waiting; a negative value would wait forever. The cap of 1 << 30 ms, about 12 days, keeps the
// value within an int.
int MillisecondsUntil(HelperProcess::Deadline deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  return left.count() <= 0 ? 0 : static_cast<int>(std::min<long long>(left.count(), 1 << 30));
}

// Setting -1 makes a second call harmless; closing the old number again could hit a descriptor
// opened since.
void CloseFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// Writes to a pipe whose reader may be gone: SIGPIPE is held back for this
// thread and a pending one is taken, so the program is not ended by it.
ssize_t WriteWithoutSigpipe(int fd, const char* data, std::size_t size) {
  sigset_t pipeSignal, previous;
  sigemptyset(&pipeSignal);
  sigaddset(&pipeSignal, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
  const ssize_t written = ::write(fd, data, size);
  const int error = errno;
  if (written < 0 && error == EPIPE) {
    const timespec noWait{0, 0};
    // The signal raised by the failed write is still pending; unless it is taken here, it would
    // strike as soon as the old mask is back.
    while (sigtimedwait(&pipeSignal, nullptr, &noWait) > 0) {
    }
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  // The calls above may have changed errno, and Write decides by it.
  errno = error;
  return written;
}

}  // namespace

HelperProcess::HelperProcess(std::vector<std::string> arguments) {
  int in[2], out[2], err[2];
  if (::pipe2(in, O_CLOEXEC) != 0) Closed(std::string("cannot make a pipe: ") + std::strerror(errno));
  if (::pipe2(out, O_CLOEXEC) != 0) {
    ::close(in[0]);
    ::close(in[1]);
    Closed(std::string("cannot make a pipe: ") + std::strerror(errno));
  }
  if (::pipe2(err, O_CLOEXEC) != 0) {
    for (int fd : {in[0], in[1], out[0], out[1]}) ::close(fd);
    Closed(std::string("cannot make a pipe: ") + std::strerror(errno));
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copies made by dup2 lack the close-on-exec flag and stay open in the child, while all the
  // original pipe ends close there.
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const int spawned = arguments.empty() ? EINVAL
                                        : posix_spawn(&pid_, arguments[0].c_str(), &actions, nullptr, argv.data(),
                                                      environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop the child's ends: while it held out[1] itself, reading the output would
  // never come to an end.
  for (int fd : {in[0], out[1], err[1]}) ::close(fd);
  input_ = in[1];
  output_ = out[0];
  errors_ = err[0];
  if (spawned != 0) {
    pid_ = -1;
    CloseFd(input_);
    CloseFd(output_);
    CloseFd(errors_);
    Closed("cannot start " + (arguments.empty() ? std::string("a helper") : arguments[0]) + ": " +
           std::strerror(spawned));
  }
  // Without O_NONBLOCK a read or write could block past the deadline; with it, poll does all the
  // waiting.
  for (int fd : {input_, output_, errors_}) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

HelperProcess::~HelperProcess() {
  CloseFd(input_);
  // A helper reads its input to the end and then leaves; give it a moment.
  for (int i = 0; i < 50 && EndDescription().empty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // After up to 50 waits of 10 ms, half a second, a program still running is killed; one already
  // reaped is left alone.
  Kill();
  CloseFd(output_);
  CloseFd(errors_);
}

bool HelperProcess::Write(std::string_view bytes, Deadline deadline) {
  while (!bytes.empty()) {
    if (input_ < 0) Closed("the helper's input is closed");
    const ssize_t written = WriteWithoutSigpipe(input_, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
      continue;
    }
    if (written < 0 && errno == EINTR) continue;
    // EAGAIN means a full pipe and leads to the poll below; any other error counts as the end of
    // the helper.
    if (written < 0 && errno != EAGAIN) Closed("the helper has ended");
    pollfd waitFor{input_, POLLOUT, 0};
    const int ready = ::poll(&waitFor, 1, MillisecondsUntil(deadline));
    // Part of the bytes may have been written by now, so after false the stream is no longer at a
    // message boundary.
    if (ready == 0) return false;
    if (ready < 0 && errno != EINTR) Closed(std::string("cannot wait for the helper: ") + std::strerror(errno));
    if (ready > 0 && (waitFor.revents & (POLLERR | POLLHUP)) != 0) Closed("the helper has ended");
  }
  return true;
}

HelperProcess::ReadResult HelperProcess::Read(std::string& sink, Deadline deadline) {
  char buffer[65536];
  while (output_ >= 0) {
    const ssize_t got = ::read(output_, buffer, sizeof buffer);
    if (got > 0) {
      sink.append(buffer, static_cast<std::size_t>(got));
      return ReadResult::kData;
    }
    if (got == 0) {
      // Takes the last error text before the caller asks for ErrorOutput.
      DrainErrors();
      return ReadResult::kEnded;
    }
    if (errno == EINTR) continue;
    if (errno != EAGAIN) return ReadResult::kEnded;
    // Watching standard error as well keeps a talkative helper from filling that pipe and stalling
    // before it answers.
    pollfd waitFor[2] = {{output_, POLLIN, 0}, {errors_, POLLIN, 0}};
    const int ready = ::poll(waitFor, errors_ >= 0 ? 2 : 1, MillisecondsUntil(deadline));
    if (ready == 0) return ReadResult::kTimedOut;
    if (ready < 0 && errno != EINTR) Closed(std::string("cannot wait for the helper: ") + std::strerror(errno));
    if (errors_ >= 0 && (waitFor[1].revents & (POLLIN | POLLHUP)) != 0) DrainErrors();
  }
  return ReadResult::kEnded;
}

void HelperProcess::DrainErrors() {
  char buffer[4096];
  while (errors_ >= 0) {
    const ssize_t got = ::read(errors_, buffer, sizeof buffer);
    if (got > 0) {
      errorTail_.append(buffer, static_cast<std::size_t>(got));
      // Cuts from the front: with 4000 bytes kept and 200 more read, the oldest 104 go.
      if (errorTail_.size() > kErrorTailBytes) errorTail_.erase(0, errorTail_.size() - kErrorTailBytes);
    } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
      // A pipe at its end would report POLLHUP on each poll and keep Read spinning; closed, it is
      // no longer watched.
      CloseFd(errors_);
    } else if (errno == EAGAIN) {
      return;
    }
  }
}

void HelperProcess::Kill() {
  // Once reaped, the pid may belong to another process, which must not be hit.
  if (pid_ < 0 || reaped_) return;
  ::kill(pid_, SIGKILL);
  while (::waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
  }
  reaped_ = true;
}

std::string HelperProcess::EndDescription() {
  if (pid_ < 0) return "not started";
  if (!reaped_) {
    const pid_t done = ::waitpid(pid_, &status_, WNOHANG);
    if (done == 0) return {};
    reaped_ = true;
  }
  if (WIFEXITED(status_)) return "exit status " + std::to_string(WEXITSTATUS(status_));
  if (WIFSIGNALED(status_)) return "signal " + std::to_string(WTERMSIG(status_));
  return "ended";
}

std::string HelperProcess::ErrorOutput() const {
  const std::size_t first = errorTail_.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  const std::size_t last = errorTail_.find_last_not_of(" \t\r\n");
  return errorTail_.substr(first, last - first + 1);
}

}  // namespace vrk
