// A helper program run as a child process and spoken to over pipes: its
// standard input and output carry the messages, its standard error is kept
// (the last few kilobytes) to explain a failure. Every wait on it ends at a
// deadline; no shell is involved.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace vrk {

// A running helper program.
class HelperProcess {
 public:
  using Deadline = std::chrono::steady_clock::time_point;

  // Starts the program (arguments[0], an absolute path) with the caller's
  // environment; throws HostError kClosed when it cannot be started.
  explicit HelperProcess(std::vector<std::string> arguments);
  // Closes its input, gives it a moment to end, then kills it.
  ~HelperProcess();
  HelperProcess(const HelperProcess&) = delete;
  HelperProcess& operator=(const HelperProcess&) = delete;

  // Writes all of the bytes to its input; false when the deadline passes
  // first. Throws HostError kClosed when it has ended.
  bool Write(std::string_view bytes, Deadline deadline);
  // What a read came to.
  enum class ReadResult { kData, kEnded, kTimedOut };
  // Appends what it wrote to its output, waiting up to the deadline for at
  // least one byte.
  ReadResult Read(std::string& sink, Deadline deadline);

  // Ends it at once (SIGKILL) and reaps it.
  void Kill();
  // How it ended ("exit status 2", "signal 9"), reaping it when it has; an
  // empty text while it runs.
  std::string EndDescription();
  // The end of what it wrote to its standard error, trimmed.
  std::string ErrorOutput() const;

 private:
  // Reads its standard error while it is there to read, keeping the end.
  void DrainErrors();

  pid_t pid_ = -1;
  int input_ = -1;
  int output_ = -1;
  int errors_ = -1;
  int status_ = 0;
  bool reaped_ = false;
  std::string errorTail_;
};

}  // namespace vrk
