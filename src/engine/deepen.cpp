// Iterative deepening of the root under the time budget: each iteration searches the
// root list again, ordered by the last values, with a larger depth budget, until 75 % of
// the budget is used, a win or loss is found, or the depth budget reaches 250.
#include "engine/engine.h"
#include "engine/search_hooks.h"
#include "engine/time_budget.h"
#include "rules/board.h"
#include "rules/moves.h"
#include "rules/shared_records.h"

namespace {

int16_t clampWindow(int v) {
  if (v > OPEN_WINDOW) return OPEN_WINDOW;
  if (v < -OPEN_WINDOW) return -OPEN_WINDOW;
  return static_cast<int16_t>(v);
}

// Runs one iteration at the current searchIq, again with the full window when the value
// left the aspiration window. False when the think must end at once.
bool runIteration(bool& chosen) {
  for (;;) {
    iterationAlpha = alpha;
    iterationBeta = beta;
    windowFailed = false;
    if (searchIq > 30) {
      shallowSearch = false;
      firstMoveExtension = true;
    } else {
      shallowSearch = true;
      firstMoveExtension = false;
    }
    lastShownFirstMove = 0;
    fullWidthPly = 1;
    searchMoves();
    if (abortState == AbortState::ESCAPE) return false;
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

void deepenRoot() {
  searchIq = 20;
  elapsedTicks = thinkTicks();
  bool completed = false;   // an iteration of this think has been completed
  for (;;) {
    iterationIq = searchIq;
    searchHooks.iterationStart(searchIq, elapsedTicks);
    alpha = -OPEN_WINDOW;
    beta = OPEN_WINDOW;
    if (searchIq > 50) {
      alpha = clampWindow(lastIterationValue - engineParams.windowSize);
      beta = clampWindow(lastIterationValue + engineParams.windowSize);
    }
    bool chosen = false;
    if (!runIteration(chosen)) {
      if (abortState == AbortState::ESCAPE || chosen) return;
      if (completed) {
        bestValue[1] = lastIterationValue;
        bestFrom[1] = lastIterationFrom;
        bestDir[1] = lastIterationDir;
      } else {
        // Time ran out before the first root move: any root move is legal here.
        bestValue[1] = 0;
        bestFrom[1] = moveStack.moves[1].from;
        bestDir[1] = moveStack.moves[1].offset;
      }
      return;
    }
    lastIterationValue = bestValue[1];
    lastIterationFrom = bestFrom[1];
    lastIterationDir = bestDir[1];
    completed = true;
    elapsedTicks = thinkTicks();
    if (pastSoftStop(measureTimeUsed(elapsedTicks)) || abortState == AbortState::STOP || lastIterationValue > 30000 ||
        lastIterationValue < -30000 || searchIq >= 250) {
      return;
    }
    searchIq = static_cast<int16_t>(searchIq + iterationStep(timeUsedPercent));
  }
}

bool rootMoveChecks() {
  elapsedTicks = thinkTicks();
  if (elapsedTicks > 17 || moveStack.cmove == 1 || moveStack.cmove == moveStack.moveCount) searchHooks.rootProgress(elapsedTicks);
  if (pastBudget(elapsedTicks, lastIterationValue, bestValue[1], position.color)) {
    abortState = AbortState::STOP;
    return true;
  }
  if (bestValue[1] <= iterationAlpha || bestValue[1] >= iterationBeta) {
    windowFailed = true;
    return true;
  }
  return false;
}
