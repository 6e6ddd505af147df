// Iterative deepening of the root under the time budget: each iteration searches the
// root list again, ordered by the last values, with a larger depth budget, until 75 % of
// the budget is used, a win or loss is found, or the depth budget reaches 250.
#include "engine/engine.h"
#include <initializer_list>
#include "engine/think_display.h"
#include "platform/clock.h"
#include "rules/board.h"
#include "rules/moves.h"

int32_t elapsedTicks;
int16_t lastIterationValue;
int16_t lastIterationFrom;
int16_t lastIterationDir;
int16_t iterationAlpha = -OPEN_WINDOW;
int16_t iterationBeta = OPEN_WINDOW;
int16_t windowFailed;
int16_t timeUsedPercent;
uint16_t lastShownFirstMove;
int16_t iterationIq;

namespace {

int16_t clampWindow(int v) {
  if (v > OPEN_WINDOW) return OPEN_WINDOW;
  if (v < -OPEN_WINDOW) return -OPEN_WINDOW;
  return static_cast<int16_t>(v);
}

// Runs one iteration at the current iqLevel, again with the full window when the value
// left the aspiration window. False when the think must end at once.
bool runIteration(bool& chosen) {
  for (;;) {
    iterationAlpha = alpha;
    iterationBeta = beta;
    windowFailed = 0;
    if (engineParams.iqLevel > 30) {
      shallowSearch = 0;
      firstMoveExtension = 1;
    } else {
      shallowSearch = 1;
      firstMoveExtension = 0;
    }
    lastShownFirstMove = 0;
    fullWidthPly = 1;
    searchMoves();
    if (abortState == 1) return false;
    if (timeUp) {
      chosen = bestFrom[1] >= 1;   // a root move of this iteration was completed
      return false;
    }
    if (windowFailed && (bestValue[1] <= iterationAlpha || bestValue[1] >= iterationBeta)) {
      alpha = -OPEN_WINDOW;
      beta = OPEN_WINDOW;
      continue;
    }
    return true;
  }
}

}  // namespace

int16_t iterationStep(int16_t percent) {
  int16_t step = 7;
  if (percent < 50) step += 2;
  if (percent < 40) step += 1;
  for (int16_t limit : {30, 25, 20, 15, 10, 5}) {
    if (percent < limit) step += 2;
  }
  return step;
}

void deepenRoot() {
  engineParams.iqLevel = 20;
  elapsedTicks = ticksSince(thinkStart);
  bool completed = false;   // an iteration of this think has been completed
  for (;;) {
    iterationIq = engineParams.iqLevel;
    showIterationStart(engineParams.iqLevel, elapsedTicks);
    alpha = -OPEN_WINDOW;
    beta = OPEN_WINDOW;
    if (engineParams.iqLevel > 50) {
      alpha = clampWindow(lastIterationValue - engineParams.windowSize);
      beta = clampWindow(lastIterationValue + engineParams.windowSize);
    }
    bool chosen = false;
    if (!runIteration(chosen)) {
      if (abortState == 1 || chosen) return;
      if (completed) {
        bestValue[1] = lastIterationValue;
        bestFrom[1] = lastIterationFrom;
        bestDir[1] = lastIterationDir;
      } else {
        // Time ran out before the first root move: any root move is legal here.
        bestValue[1] = 0;
        bestFrom[1] = brd[1];
        bestDir[1] = dir[1];
      }
      return;
    }
    lastIterationValue = bestValue[1];
    lastIterationFrom = bestFrom[1];
    lastIterationDir = bestDir[1];
    completed = true;
    elapsedTicks = ticksSince(thinkStart);
    timeUsedPercent = static_cast<int16_t>(elapsedTicks * 100 / budgetTicks);
    if (timeUsedPercent > 74 || abortState == 2 || lastIterationValue > 30000 ||
        lastIterationValue < -30000 || engineParams.iqLevel >= 250) {
      return;
    }
    engineParams.iqLevel = static_cast<int16_t>(engineParams.iqLevel + iterationStep(timeUsedPercent));
  }
}

bool rootMoveChecks() {
  elapsedTicks = ticksSince(thinkStart);
  if (elapsedTicks > 17 || cmove == 1 || cmove == moveCount) showRootProgress(elapsedTicks);
  if (budgetTicks != 0 && elapsedTicks > budgetTicks) {
    // Extra time when the value is falling for the side to move: 1/18 of the budget for
    // each unit of d, about 20 points of fall.
    int d = (lastIterationValue - bestValue[1]) >> 1;
    if (color == BLACK) d = -d;
    if (d < 0) d = 0;
    d /= 10;
    if (d > 2) d += 1;
    if (d > 29) d = 29;
    if (elapsedTicks > budgetTicks * (d + 18) / 18) {
      abortState = 2;
      return true;
    }
  }
  if (bestValue[1] <= iterationAlpha || bestValue[1] >= iterationBeta) {
    windowFailed = 1;
    return true;
  }
  return false;
}
