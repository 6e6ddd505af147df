// Two searches, each with its own table, thinking at once on two threads: each gives
// exactly what it gives alone.
#include <gtest/gtest.h>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>
#include "engine/engine.h"
#include "engine_fixture.h"
#include "platform/keyboard.h"
#include "rules/position_text.h"

namespace {

constexpr int32_t TABLE_ELEMENTS = 50000;
constexpr int16_t THINK_IQ = 120;

// What one think is given: the variant, its geometry and the position.
struct Asked {
  GameVariant variant;
  Geometry geometry;
  Position position;
};

std::unique_ptr<Asked> askedOf(int16_t width, int16_t height, GameMode mode, const char* squares, Side side) {
  auto asked = std::make_unique<Asked>();
  asked->variant.width = width;
  asked->variant.height = height;
  asked->variant.mode = mode;
  asked->variant.menPerSide = defaultMenPerSide(width, height);
  GameRecord record{};
  setupBoard(asked->variant, asked->position, asked->geometry, record);
  std::string error;
  if (squares[0] != 0) {
    EXPECT_TRUE(readPositionText(asked->position, asked->geometry, squares, error)) << error;
  }
  asked->position.color = side;
  buildPieceLists(asked->position, asked->geometry);
  return asked;
}

// A search of its own, with a fresh table, thinks once; the varied play draws from the
// request's generator, whose state comes back in the result.
ThinkResult thinkWithOwnSearch(const Asked& asked) {
  std::vector<uint16_t> block(static_cast<size_t>(TABLE_ELEMENTS) * 6, 0);
  TransTable table;
  adoptClearTable(table, block.data(), TABLE_ELEMENTS);
  auto own = std::make_unique<Search>(table);
  own->searchHooks.pollKey = [] { return int16_t{KEY_NONE}; };
  own->prepareThink();
  ThinkRequest request{0, THINK_IQ, 0, 0};
  request.randomState = 4321;
  return own->think(asked.position, asked.geometry, asked.variant, request);
}

void expectSameThink(const ThinkResult& alone, const ThinkResult& together, const char* name) {
  EXPECT_EQ(together.moveCount, alone.moveCount) << name;
  EXPECT_EQ(together.from, alone.from) << name;
  EXPECT_EQ(together.offset, alone.offset) << name;
  EXPECT_EQ(together.value, alone.value) << name;
  EXPECT_EQ(together.positions, alone.positions) << name;
  EXPECT_EQ(together.nodes, alone.nodes) << name;
  EXPECT_EQ(together.maxPly, alone.maxPly) << name;
  EXPECT_EQ(together.randomState, alone.randomState) << name;
  EXPECT_EQ(std::memcmp(together.bestLine, alone.bestLine, sizeof alone.bestLine), 0) << name;
}

}  // namespace

TEST(TwoSearches, ThinkingAtOnceEachGivesWhatItGivesAlone) {
  startEngine();   // the key tables and the noise, filled once before any search
  const auto standard = askedOf(8, 8, NORMAL, "bbbbbbbb.bbb.b......wwwwwwwwwwww", WHITE);
  const auto large = askedOf(10, 10, KAMIKAZI, "", BLACK);
  const ThinkResult alone[2] = {thinkWithOwnSearch(*standard), thinkWithOwnSearch(*large)};
  ASSERT_GT(alone[0].moveCount, 1);
  ASSERT_GT(alone[1].moveCount, 1);
  EXPECT_NE(alone[0].nodes, alone[1].nodes);   // two different trees
  EXPECT_GT(alone[0].bestLine[2], 0);          // a line longer than its first move

  ThinkResult together[2];
  std::thread first([&] { together[0] = thinkWithOwnSearch(*standard); });
  std::thread second([&] { together[1] = thinkWithOwnSearch(*large); });
  first.join();
  second.join();
  expectSameThink(alone[0], together[0], "8 by 8");
  expectSameThink(alone[1], together[1], "10 by 10 kamikazi");
}
