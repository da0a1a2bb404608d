// Running another program to its end: no shell, every argument one word as
// given, standard input from /dev/null, standard output and error kept (their
// last few kilobytes, to explain a failure), and a time limit after which the
// program and every process it started in its group are killed.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace vrk {

// How a run of a program ended.
struct ProgramRun {
  bool Started = false;    // the program could be started at all
  bool TimedOut = false;   // it was killed at the time limit
  bool Exited = false;     // it ended by itself (not by a signal)
  int ExitCode = -1;       // its exit status when it exited
  int Signal = 0;          // the signal that ended it otherwise
  std::string Output;      // the end of what it wrote on its standard output and error

  bool Succeeded() const { return Started && !TimedOut && Exited && ExitCode == 0; }
  // "exit status 2", "signal 9", "timed out after 120 s", "could not be started".
  std::string Description() const;
};

// Runs arguments[0] (an absolute path) with the rest as its arguments, in a
// process group of its own, in the caller's environment and working folder,
// and waits at most `limit` for it to end. Never throws but std::bad_alloc.
ProgramRun RunProgram(const std::vector<std::string>& arguments, std::chrono::milliseconds limit);

// The absolute path of a program: a name holding a '/' is taken as it is
// (made absolute); a bare name is looked up in the folders of PATH. Nothing
// when no such executable file exists.
std::optional<std::string> FindProgram(const std::string& program);

}  // namespace vrk
