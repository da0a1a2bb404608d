#include "translator/model/run_progress.h"

#include <cmath>
#include <cstdio>

namespace vrk {

int RunPercent(int minimum, int maximum, int position) {
  const double span = static_cast<double>(maximum) - minimum;
  if (span == 0) return 0;
  return static_cast<int>(std::lround((static_cast<double>(position) - minimum) * 100.0 / span));
}

void RunClock::Tick(int minimum, int maximum, int position) {
  ++Elapsed;
  if (NewProgress) {
    const double span = static_cast<double>(maximum) - minimum;
    const double done = static_cast<double>(position) - minimum;
    // Before any progress the estimate is the elapsed time for each
    // position of the range.
    const double estimate = done > 0 ? std::round(static_cast<double>(Elapsed) * span / done) - Elapsed
                                     : static_cast<double>(Elapsed) * span - Elapsed;
    // A failed or negative estimate (an empty range) shows no time left.
    Remaining = std::isfinite(estimate) && estimate > 0 && estimate < 9.2e18 ? static_cast<std::int64_t>(estimate) : 0;
    NewProgress = false;
  } else if (Remaining > 0) {
    --Remaining;
  }
}

std::string ClockText(std::int64_t seconds) {
  char text[48];
  std::snprintf(text, sizeof text, "%.2lld:%.2lld", static_cast<long long>(seconds / 60),
                static_cast<long long>(seconds % 60));
  return text;
}

}  // namespace vrk
