// The think's time, all of it: the clock of the think, the budget for one computer move,
// the soft stop between iterations and the rise of the depth budget after each, the extra
// time while the value falls, and the hard limit inside the tree. Times are clock ticks,
// 18.2 a second; every elapsed time counts on across midnight.
#pragma once
#include <cstdint>
#include "platform/clock.h"
#include "rules/board.h"

// The current think's clock.
struct TimeBudget {
  int32_t budgetTicks;                   // the move's budget, 0 in the easy level (no time control)
  int32_t hardLimitTicks;                // the search stops inside the tree past this
  int32_t thinkStart;                    // the clock when the think began
  int32_t elapsedTicks;                  // the think's time at the last root check
  int16_t timeUsedPercent;               // the budget's share used when the last iteration ended

  void reset() { *this = TimeBudget{}; }
};
extern TimeBudget timeBudget;


// The budget and the hard limit for the next computer move from the level and the moves
// and seconds the computer has spent this game, and the table's probe margin.
void computeTimeBudget(int16_t movesMade, int32_t secondsSpent);

// The think's clock starts now.
inline void startThinkClock() { timeBudget.thinkStart = readTicks(); }
// Ticks since the think began.
inline int32_t thinkTicks() { return ticksSince(timeBudget.thinkStart); }
// Whole seconds since the think began, as the game counts them.
inline int32_t thinkSeconds() { return thinkTicks() * 10 / 182; }

// Whether the think is timed (a level above 0); an untimed think searches its depth budget.
inline bool timeControlled() { return timeBudget.budgetTicks != 0; }
inline bool hardLimitSet() { return timeBudget.hardLimitTicks != 0; }

// At the end of an iteration: the share of the budget used, in per cent, recorded in
// timeUsedPercent.
inline int16_t measureTimeUsed(int32_t elapsed) {
  timeBudget.timeUsedPercent = static_cast<int16_t>(elapsed * 100 / timeBudget.budgetTicks);
  return timeBudget.timeUsedPercent;
}

// No new iteration begins once this much of the budget (in per cent) is used.
constexpr int16_t SOFT_STOP_PERCENT = 75;
inline bool pastSoftStop(int16_t percentUsed) { return percentUsed >= SOFT_STOP_PERCENT; }

// The rise of searchIq from one iteration to the next after `percent` of the budget was
// used: 7, and more the less was used, up to 22.
int16_t iterationStep(int16_t percent);

// Between root moves: the budget is spent, allowing extra time while the root value falls
// for the side to move. `lastValue` is the last iteration's, `value` this one's so far.
bool pastBudget(int32_t elapsed, int16_t lastValue, int16_t value, Side side);

// Inside the tree, at the nodes that read the clock.
inline bool pastHardLimit() { return thinkTicks() > timeBudget.hardLimitTicks; }
