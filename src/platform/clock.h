// The tick clock (18.2 ticks a second, counted from midnight) and frame-paced waits.
#pragma once
#include <cstdint>

constexpr int32_t TICKS_PER_DAY = 1573040;
constexpr int32_t TICKS_PER_TEN_SECONDS = 182;
// The whole seconds that a count of ticks makes.
constexpr int32_t wholeSeconds(int32_t ticks) { return ticks * 10 / TICKS_PER_TEN_SECONDS; }

extern bool retraceAvailable;   // display frames can be waited for

int32_t readTicks();
int32_t ticksSince(int32_t start);   // ticks from start to now, also across midnight
int32_t delayTicks(int16_t n);     // busy-waits n ticks, also across midnight
void detectRetrace();
void waitRetrace();                // returns at the start of the next display frame
void waitFrames(int16_t n);
