// Iterative deepening of the root under the time budget: each iteration searches the
// root list again, ordered by the last values, with a larger depth budget, until 75 % of
// the budget is used, a win or loss is found, or the depth budget reaches 250.
#include "engine/engine.h"
#include "rules/board.h"
#include "rules/moves.h"

namespace {

int16_t clampWindow(int v) {
  if (v > OPEN_WINDOW) return OPEN_WINDOW;
  if (v < -OPEN_WINDOW) return -OPEN_WINDOW;
  return static_cast<int16_t>(v);
}

}  // namespace

// Runs one iteration at the current searchIq, again with the full window when the value
// left the aspiration window. False when the think must end at once.
bool Search::runIteration(bool& chosen) {
  for (;;) {
    searchState.iterationAlpha = searchState.alpha;
    searchState.iterationBeta = searchState.beta;
    searchState.windowFailed = false;
    if (searchState.searchIq > 30) {
      searchState.shallowSearch = false;
      searchState.firstMoveExtension = true;
    } else {
      searchState.shallowSearch = true;
      searchState.firstMoveExtension = false;
    }
    searchState.lastShownFirstMove = 0;
    searchState.fullWidthPly = 1;
    searchMoves();
    if (searchState.abortState == AbortState::ESCAPE) return false;
    if (searchState.timeUp) {
      chosen = searchState.bestFrom[1] >= 1;   // a root move of this iteration was completed
      return false;
    }
    if (searchState.windowFailed && (searchState.bestValue[1] <= searchState.iterationAlpha || searchState.bestValue[1] >= searchState.iterationBeta)) {
      searchState.alpha = -OPEN_WINDOW;
      searchState.beta = OPEN_WINDOW;
      continue;
    }
    return true;
  }
}

void Search::deepenRoot() {
  searchState.searchIq = 20;
  timeBudget.elapsedTicks = thinkTicks();
  bool completed = false;   // an iteration of this think has been completed
  for (;;) {
    searchState.iterationIq = searchState.searchIq;
    searchHooks.iterationStart(searchState.searchIq, timeBudget.elapsedTicks);
    searchState.alpha = -OPEN_WINDOW;
    searchState.beta = OPEN_WINDOW;
    if (searchState.searchIq > 50) {
      searchState.alpha = clampWindow(searchState.lastIterationValue - engineParams.windowSize);
      searchState.beta = clampWindow(searchState.lastIterationValue + engineParams.windowSize);
    }
    bool chosen = false;
    if (!runIteration(chosen)) {
      if (searchState.abortState == AbortState::ESCAPE || chosen) return;
      if (completed) {
        searchState.bestValue[1] = searchState.lastIterationValue;
        searchState.bestFrom[1] = searchState.lastIterationFrom;
        searchState.bestDir[1] = searchState.lastIterationDir;
      } else {
        // Time ran out before the first root move: any root move is legal here.
        searchState.bestValue[1] = 0;
        searchState.bestFrom[1] = moveStack.moves[1].from;
        searchState.bestDir[1] = moveStack.moves[1].offset;
      }
      return;
    }
    searchState.lastIterationValue = searchState.bestValue[1];
    searchState.lastIterationFrom = searchState.bestFrom[1];
    searchState.lastIterationDir = searchState.bestDir[1];
    completed = true;
    timeBudget.elapsedTicks = thinkTicks();
    if (pastSoftStop(measureTimeUsed(timeBudget.elapsedTicks)) || searchState.abortState == AbortState::STOP || searchState.lastIterationValue > 30000 ||
        searchState.lastIterationValue < -30000 || searchState.searchIq >= 250) {
      return;
    }
    searchState.searchIq = static_cast<int16_t>(searchState.searchIq + iterationStep(timeBudget.timeUsedPercent));
  }
}

bool Search::rootMoveChecks() {
  timeBudget.elapsedTicks = thinkTicks();
  if (timeBudget.elapsedTicks > 17 || moveStack.cmove == 1 || moveStack.cmove == moveStack.moveCount) searchHooks.rootProgress(*this, timeBudget.elapsedTicks);
  if (pastBudget(timeBudget.elapsedTicks, searchState.lastIterationValue, searchState.bestValue[1], position.color)) {
    searchState.abortState = AbortState::STOP;
    return true;
  }
  if (searchState.bestValue[1] <= searchState.iterationAlpha || searchState.bestValue[1] >= searchState.iterationBeta) {
    searchState.windowFailed = true;
    return true;
  }
  return false;
}
