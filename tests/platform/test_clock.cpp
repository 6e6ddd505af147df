// The tick clock and the frame waits over the virtual clock.
#include <gtest/gtest.h>
#include "platform/clock.h"
#include "platform/headless/headless.h"

namespace {

// retraceAvailable is a global that outlives a test, so TearDown puts back the 1 the other tests
// count on.
struct ClockTest : ::testing::Test {
  void SetUp() override { headlessReset(); }
  void TearDown() override { retraceAvailable = 1; }
};

TEST_F(ClockTest, TicksRunAtEighteenPointTwoASecond) {
  // Each wait is one frame of a 60 Hz clock, so 600 of them make ten seconds, or 10 * 18.2 = 182
  // ticks.
  for (int i = 0; i < 60 * 10; ++i) waitRetrace();
  EXPECT_EQ(readTicks(), 182);
}

TEST_F(ClockTest, DelayEndsAcrossMidnight) {
  headlessReset(TICKS_PER_DAY - 5);
  int32_t end = delayTicks(10);
  EXPECT_EQ(end, 5);
  EXPECT_EQ(readTicks(), 5);
}

TEST_F(ClockTest, TicksSinceCountsOnPastMidnight) {
  headlessReset(TICKS_PER_DAY - 3);
  const int32_t start = readTicks();
  delayTicks(10);
  EXPECT_LT(readTicks(), start);
  // The reading wraps from TICKS_PER_DAY - 3 to 7, so a plain subtraction would go negative; a
  // day's ticks must be added back to reach 10.
  EXPECT_EQ(ticksSince(start), 10);
  EXPECT_EQ(ticksSince(readTicks()), 0);
}

TEST_F(ClockTest, DelayOfZeroOrLessReturnsAtOnce) {
  delayTicks(0);
  delayTicks(-7);
  EXPECT_EQ(headlessFrames(), 0);
}

TEST_F(ClockTest, TheFrameClockIsSeenAsARetrace) {
  detectRetrace();
  EXPECT_EQ(retraceAvailable, 1);
  waitFrames(3);
  EXPECT_EQ(headlessFrames(), 4);   // one for the detection, three waited
}

TEST_F(ClockTest, WithoutRetraceFramesBecomeHalfTicks) {
  retraceAvailable = 0;
  // Frames are halved and rounded down to ticks here, so one frame costs nothing while the four
  // below cost two ticks.
  waitFrames(1);
  waitRetrace();
  EXPECT_EQ(headlessFrames(), 0);
  int32_t start = readTicks();
  waitFrames(4);
  EXPECT_EQ(readTicks() - start, 2);
}

}  // namespace
