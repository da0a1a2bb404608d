// The arithmetic of a translation run's display: the per cent shown in the
// window caption, the clock's elapsed and remaining seconds, and their
// "mm:ss" text. Qt-free.
#pragma once

#include <cstdint>
#include <string>

namespace vrk {

// round((position - minimum) * 100 / (maximum - minimum)); 0 when the range
// is empty.
int RunPercent(int minimum, int maximum, int position);

// The run's clock, one Tick a second while the run goes unpaused.
struct RunClock {
  std::int64_t Elapsed = 0;
  std::int64_t Remaining = 0;
  // A progress report came since the last tick.
  bool NewProgress = false;

  void Reset() { *this = RunClock{}; }
  // One second more. After a report the remaining time is estimated from
  // the part of the range done so far; otherwise it counts down to 0.
  void Tick(int minimum, int maximum, int position);
};

// "%.2d:%.2d" of the minutes and seconds ("75:09", "00:00").
std::string ClockText(std::int64_t seconds);

}  // namespace vrk
