#include "engine/time_budget.h"
#include <initializer_list>
#include "engine/engine.h"
#include "rules/board.h"

void Search::computeTimeBudget(int16_t movesMade, int32_t secondsSpent) {
  const int32_t level = engineParams.level;
  timeBudget.budgetTicks = level * 182 / 10;
  transTableState.probeMargin = engineParams.hashTableDepth;
  if (evalTables.pieceCount[WHITE_KING] == 0 && evalTables.pieceCount[BLACK_KING] == 0) {
    transTableState.probeMargin = static_cast<int16_t>(transTableState.probeMargin + transTableState.probeMargin / 2);
  }
  if (movesMade != 0 && level != 0) {
    // 0.9 level seconds plus a fifth of the time saved so far, in tenths of a second.
    int32_t s = 2 * (movesMade * level - secondsSpent) + 9 * level;
    if (s < 7 * level) s = 7 * level;
    if (s > 20 * level) s = 20 * level;
    timeBudget.budgetTicks = s * 182 / 100;
  }
  timeBudget.hardLimitTicks = timeBudget.budgetTicks * 5 / 2;
}

bool Search::pastBudget(int32_t elapsed, int16_t lastValue, int16_t value, Side side) const {
  if (!timeControlled() || elapsed <= timeBudget.budgetTicks) return false;
  // Extra time when the value is falling for the side to move: 1/18 of the budget for
  // each unit of d, about 20 points of fall.
  int d = (lastValue - value) >> 1;
  if (side == BLACK) d = -d;
  if (d < 0) d = 0;
  d /= 10;
  if (d > 2) d += 1;
  if (d > 29) d = 29;
  return elapsed > timeBudget.budgetTicks * (d + 18) / 18;
}

int16_t iterationStep(int16_t percent) {
  int16_t step = 7;
  if (percent < 50) step += 2;
  if (percent < 40) step += 1;
  for (int limit : {30, 25, 20, 15, 10, 5}) {
    if (percent < limit) step += 2;
  }
  return step;
}
