// "+" and "-": the level stays within 0..10, level 0 sets the IQ back to 20, and every
// change starts the computer's time accounting afresh.
#include <gtest/gtest.h>

#include "engine/params.h"
#include "game/commands.h"
#include "game/game_search.h"
#include "game/switches.h"

namespace {

struct Case {
  int32_t level;
  int16_t delta;
  int32_t expectedLevel;
  int16_t expectedIq;   // the IQ setting was 77 before the key
};

TEST(ChangeLevel, LimitsIqResetAndTimeAccounting) {
  const Case cases[] = {
      {4, 1, 5, 77}, {4, -1, 3, 77}, {10, 1, 10, 77}, {9, 1, 10, 77},
      {1, -1, 0, 20}, {0, -1, 0, 20}, {0, 1, 1, 77},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " delta " << c.delta);
    gameSearch.engineParams.level = c.level;
    gameSearch.engineParams.iqLevel = 77;
    game.computerSeconds = 31;
    game.computerMoveCount = 6;
    changeLevel(c.delta);
    EXPECT_EQ(gameSearch.engineParams.level, c.expectedLevel);
    EXPECT_EQ(gameSearch.engineParams.iqLevel, c.expectedIq);
    EXPECT_EQ(game.computerSeconds, 0);
    EXPECT_EQ(game.computerMoveCount, 0);
  }
  gameSearch.engineParams = EngineParams{};
}

}  // namespace
