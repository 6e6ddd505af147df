// The tick clock and the frame waits. A 60 Hz frame clock of the backend stands in for
// the vertical retrace.
#include "platform/clock.h"
#include "platform/host.h"

int16_t retraceAvailable = 1;

int32_t readTicks() { return hostTicksSinceMidnight(); }

int32_t ticksSince(int32_t start) {
  const int32_t passed = readTicks() - start;
  return passed < 0 ? passed + TICKS_PER_DAY : passed;   // the count restarted at midnight
}

int32_t delayTicks(int16_t n) {
  int32_t start = readTicks();
  int32_t now = start;
  if (n <= 0) return now;
  for (;;) {
    now = readTicks();
    int32_t passed = now - start;
    if (passed < 0) passed += TICKS_PER_DAY;   // the count restarted at midnight
    if (passed >= n) return now;
    hostIdleFrame();
  }
}

void detectRetrace() {
  int64_t frame = hostFrameCount();
  int32_t start = readTicks();
  while (hostFrameCount() == frame) {
    if (ticksSince(start) >= 3) { retraceAvailable = 0; return; }
    hostIdleFrame();
  }
  retraceAvailable = 1;
}

void waitRetrace() {
  if (!retraceAvailable) return;
  int64_t frame = hostFrameCount();
  while (hostFrameCount() == frame) hostIdleFrame();
}

void waitFrames(int16_t n) {
  if (!retraceAvailable) {
    delayTicks(int16_t(n / 2));
    return;
  }
  for (int16_t i = 0; i < n; ++i) waitRetrace();
}
