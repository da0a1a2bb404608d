#include "translator/model/run_progress.h"

#include <gtest/gtest.h>

#include <climits>

namespace vrk {
namespace {

TEST(RunPercent, RoundsThePartDoneAndIsZeroForAnEmptyRange) {
  struct Case {
    int minimum, maximum, position, percent;
  } const cases[] = {
      {0, 200, 0, 0},    {0, 200, 1, 1},     {0, 200, 199, 100}, {0, 3, 1, 33},  {0, 3, 2, 67},
      {50, 150, 50, 0},  {50, 150, 100, 50}, {7, 7, 7, 0},       {0, 0, 0, 0},   {0, INT_MAX, INT_MAX, 100},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RunPercent(c.minimum, c.maximum, c.position), c.percent)
        << c.minimum << ".." << c.maximum << " at " << c.position;
}

TEST(RunClock, EstimatesAfterAReportAndCountsDownOtherwise) {
  RunClock clock;
  // Four seconds for the first quarter of 0..400: twelve to go.
  for (int i = 0; i < 3; ++i) clock.Tick(0, 400, 0);
  EXPECT_EQ(clock.Elapsed, 3);
  EXPECT_EQ(clock.Remaining, 0);  // no report yet: nothing to count down
  clock.NewProgress = true;
  clock.Tick(0, 400, 100);
  EXPECT_EQ(clock.Elapsed, 4);
  EXPECT_EQ(clock.Remaining, 12);
  EXPECT_FALSE(clock.NewProgress);
  clock.Tick(0, 400, 100);
  EXPECT_EQ(clock.Remaining, 11);
  // A range started in the middle counts from its minimum.
  RunClock middle;
  middle.Elapsed = 9;
  middle.NewProgress = true;
  middle.Tick(100, 300, 200);
  EXPECT_EQ(middle.Remaining, 10);
}

TEST(RunClock, AReportAtTheMinimumEstimatesFromTheRangeAndNeverCountsBelowZero) {
  RunClock clock;
  clock.NewProgress = true;
  clock.Tick(10, 13, 10);
  EXPECT_EQ(clock.Remaining, 2);  // 1 s x 3 positions - 1 s
  clock.Tick(10, 13, 10);
  clock.Tick(10, 13, 10);
  clock.Tick(10, 13, 10);
  EXPECT_EQ(clock.Remaining, 0);
  // An empty range gives no time left rather than a negative one.
  RunClock empty;
  empty.NewProgress = true;
  empty.Tick(5, 5, 5);
  EXPECT_EQ(empty.Remaining, 0);
}

TEST(ClockText, MinutesAndSecondsOfTwoDigitsAtLeast) {
  EXPECT_EQ(ClockText(0), "00:00");
  EXPECT_EQ(ClockText(59), "00:59");
  EXPECT_EQ(ClockText(61), "01:01");
  EXPECT_EQ(ClockText(100 * 60 + 5), "100:05");
}

}  // namespace
}  // namespace vrk
