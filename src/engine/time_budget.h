// The think's time, all of it: the clock of the think, the budget for one computer move,
// the soft stop between iterations and the rise of the depth budget after each, the extra
// time while the value falls, and the hard limit inside the tree. Times are clock ticks,
// 18.2 a second; every elapsed time counts on across midnight.
#pragma once
#include <cstdint>
#include "rules/board.h"

// The current think's clock, a record of the search's (engine/engine.h), whose members
// read and set it.
struct TimeBudget {
  int32_t budgetTicks;                   // the move's budget, 0 in the easy level (no time control)
  int32_t hardLimitTicks;                // the search stops inside the tree past this
  int32_t thinkStart;                    // the clock when the think began
  int32_t elapsedTicks;                  // the think's time at the last root check
  int16_t timeUsedPercent;               // the budget's share used when the last iteration ended

  void reset() { *this = TimeBudget{}; }
};

// No new iteration begins once this much of the budget (in per cent) is used.
constexpr int16_t SOFT_STOP_PERCENT = 75;
inline bool pastSoftStop(int16_t percentUsed) { return percentUsed >= SOFT_STOP_PERCENT; }

// The rise of searchIq from one iteration to the next after `percent` of the budget was
// used: 7, and more the less was used, up to 22.
int16_t iterationStep(int16_t percent);

