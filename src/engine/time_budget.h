// The think's time: the budget for one computer move, the soft stop between iterations,
// the extra time while the value falls and the hard limit inside the tree. Times are
// clock ticks, 18.2 a second.
#pragma once
#include <cstdint>
#include "platform/clock.h"

// The current think's clock.
struct TimeBudget {
  int32_t budgetTicks;                   // the move's budget, 0 in the easy level (no time control)
  int32_t hardLimitTicks;                // the search stops inside the tree past this
  int32_t thinkStart;                    // the clock when the think began

  void reset() { *this = TimeBudget{}; }
};
extern TimeBudget timeBudget;

inline int32_t& budgetTicks = timeBudget.budgetTicks;
inline int32_t& hardLimitTicks = timeBudget.hardLimitTicks;
inline int32_t& thinkStart = timeBudget.thinkStart;

// The budget and the hard limit for the next computer move from the level and the moves
// and seconds the computer has spent this game, and the table's probe margin.
void computeTimeBudget(int16_t movesMade, int32_t secondsSpent);

// No new iteration begins once this much of the budget (in per cent) is used.
constexpr int16_t SOFT_STOP_PERCENT = 75;
inline bool pastSoftStop(int16_t percentUsed) { return percentUsed >= SOFT_STOP_PERCENT; }

// Between root moves: the budget is spent, allowing extra time while the root value falls
// for the side to move. `lastValue` is the last iteration's, `value` this one's so far.
bool pastBudget(int32_t elapsed, int16_t lastValue, int16_t value, int16_t side);

// Inside the tree, at the nodes that read the clock.
inline bool pastHardLimit() { return ticksSince(thinkStart) > hardLimitTicks; }
