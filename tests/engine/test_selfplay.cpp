// Short games of the engine against itself through the game's own move play: after every
// think the position is restored and the chosen step or jump is legal.
#include <gtest/gtest.h>
#include "engine/engine.h"
#include "engine_fixture.h"
#include "game/switches.h"
#include "rules/moves.h"

namespace {

struct GameCase {
  int16_t width, height, corner;
  GameMode mode;
  int16_t iq;
};

bool kingRaceOver() {
  return search.gameVariant.mode == KING_RACE && evalTables.pieceCount[WHITE_KING] + evalTables.pieceCount[BLACK_KING] > 0;
}

// One think and its move; false when the side to move has none (or the race is over).
bool playOneJumpOrStep(int16_t iq) {
  search.countPieces();
  if (!position.captureContinues) buildPieceLists(position, geometry);   // as the think rebuilds them
  const Snapshot before = takeSnapshot();
  engineParams.level = 0;
  engineParams.iqLevel = iq;
  search.prepareThink();
  thinkHere(ThinkRequest{engineParams.level, engineParams.iqLevel, game.computerMoveCount, game.computerSeconds});
  expectRestored(before);
  if (moveStack.moveCount == 0 || kingRaceOver()) return false;
  EXPECT_GE(searchState.bestFrom[1], 1);
  if (searchState.bestFrom[1] < 1) return false;
  const int16_t from = searchState.bestFrom[1];
  EXPECT_EQ(playGameMove(position, geometry, moveStack, gameRecord, from, static_cast<int16_t>(from + searchState.bestDir[1])), 0);
  return true;
}

}  // namespace

TEST(SelfPlay, LegalMovesAndRestoredPositionsInEveryMode) {
  const GameCase games[] = {
      {8, 8, 1, NORMAL, 60},  {8, 8, 0, KAMIKAZI, 50}, {6, 6, 1, KING_RACE, 60},
      {10, 10, 1, NORMAL, 40}, {5, 7, 0, KAMIKAZI, 60}, {9, 4, 1, NORMAL, 60},
  };
  for (const GameCase& g : games) {
    startEngine(g.width, g.height, g.corner, g.mode);
    int turns = 0;
    for (; turns < 60; ++turns) {
      position.captureContinues = 0;
      bool moved = playOneJumpOrStep(g.iq);
      while (moved && position.captureContinues && !position.promotedCount) moved = playOneJumpOrStep(g.iq);
      if (!moved || testing::Test::HasFailure()) break;
      position.color = opponent(position.color);
    }
    EXPECT_GT(turns, 3) << g.width << "x" << g.height << " mode " << g.mode;
    if (testing::Test::HasFailure()) break;
  }
}
