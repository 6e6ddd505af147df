// Key tables, noise, slots and the table's replacement and hit rules.
#include <gtest/gtest.h>
#include <cstdint>
#include <numeric>
#include <vector>
#include "engine/engine.h"
#include "engine_fixture.h"
#include "game/switches.h"
#include "rules/moves.h"
#include "rules/random.h"

TEST(KeyTables, FixedFromSeedOneAndNoiseContinuesTheSequence) {
  engineParams = EngineParams{};   // the start-up noise setting, whatever a test set before
  fillKeyTables();
  buildEvalNoise(engineParams.evalRndOffset);
  EXPECT_EQ(indexKeyTable[0], 0);
  EXPECT_EQ(checkKeyTable[0], 0u);
  EXPECT_EQ(indexKeyTable[1], 692);
  EXPECT_EQ(checkKeyTable[1], 719716612u);
  EXPECT_EQ(indexKeyTable[143], 35020);
  EXPECT_EQ(checkKeyTable[143], 1126375788u);
  EXPECT_EQ(indexKeyTable[299], 37126);
  EXPECT_EQ(checkKeyTable[299], 1912059586u);
  const int16_t firstNoise[12] = {0, 30, -2, 0, 0, -20, -5, 0, 12, -2, -12, -24};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(evalNoise[i], firstNoise[i]) << i;
  int sum = 0;
  for (int16_t x : evalNoise) {
    EXPECT_GE(x, -36);
    EXPECT_LE(x, 36);
    sum += x;
  }
  EXPECT_EQ(sum, 546);
  // A second start-up, after the generator was used for something else, gives the same.
  seedRandom(999);
  drawRandom();
  fillKeyTables();
  buildEvalNoise(engineParams.evalRndOffset);
  EXPECT_EQ(checkKeyTable[299], 1912059586u);
  EXPECT_EQ(evalNoise[11], -24);
}

class TransTableTest : public ::testing::Test {
 protected:
  void SetUp() override {
    startEngine();
    search.clearTransTable();
    searchState.searchIq = 100;
    searchState.iqUsed = 40;   // 60 units left
    searchState.alpha = -100;
    searchState.beta = 100;
    searchState.nodeValue = 0;
  }
};

TEST_F(TransTableTest, SidesUseNeighbouringSlotsOfOppositeParity) {
  position.color = WHITE;
  search.computeKeys();
  const int32_t whiteSlot = transTableState.indexKey;
  const uint32_t whiteCheck = transTableState.checkKey;
  position.color = BLACK;
  search.computeKeys();
  EXPECT_EQ(whiteSlot % 2, 1);
  EXPECT_EQ(transTableState.indexKey, whiteSlot - 1);
  EXPECT_EQ(transTableState.checkKey, whiteCheck);
  EXPECT_LT(whiteSlot, search.transTable.elements);
  EXPECT_EQ(search.transTable.elements % 100, 0);
}

TEST_F(TransTableTest, KeysIgnoreKindAndColourAndHoles) {
  placePosition("w..............................b", WHITE);
  search.computeKeys();
  const int32_t slot = transTableState.indexKey;
  const uint32_t check = transTableState.checkKey;
  placePosition("B..............................W", WHITE);
  search.computeKeys();
  EXPECT_EQ(transTableState.indexKey, slot);
  EXPECT_EQ(transTableState.checkKey, check);
  // A captured piece's hole adds nothing.
  position.whiteList.squares[position.whiteList.count] = 0;
  ++position.whiteList.count;
  search.computeKeys();
  EXPECT_EQ(transTableState.checkKey, check);
  --position.whiteList.count;
}

TEST_F(TransTableTest, StoreAndProbeRules) {
  position.color = WHITE;
  searchState.nodeValue = 77;
  search.storePosition();
  // Nothing hits right after a clear: every record has depth 0.
  search.clearTransTable();
  EXPECT_FALSE(search.probePosition());

  // depthLeft 35 survives a store of 24 and gives way to one of 25.
  searchState.iqUsed = 65;   // 35 left
  searchState.nodeValue = 35;
  search.storePosition();
  searchState.iqUsed = 76;   // 24 left
  searchState.nodeValue = 24;
  search.storePosition();
  searchState.iqUsed = 65;
  ASSERT_TRUE(search.probePosition());
  EXPECT_EQ(searchState.nodeValue, 35);
  searchState.iqUsed = 75;   // 25 left
  searchState.nodeValue = 25;
  search.storePosition();
  ASSERT_TRUE(search.probePosition());
  EXPECT_EQ(searchState.nodeValue, 25);

  // Exactly as deep as the probing node: examined; one unit short: ignored.
  searchState.iqUsed = 75;
  EXPECT_TRUE(search.probePosition());
  searchState.iqUsed = 74;
  EXPECT_FALSE(search.probePosition());

  // The stored window must contain the current one.
  searchState.iqUsed = 75;
  searchState.alpha = -50;
  searchState.beta = 50;
  EXPECT_TRUE(search.probePosition());
  searchState.alpha = -101;
  EXPECT_FALSE(search.probePosition());
  searchState.alpha = -50;
  searchState.beta = 101;
  EXPECT_FALSE(search.probePosition());

  // The other side to move misses the record.
  searchState.beta = 50;
  position.color = BLACK;
  EXPECT_FALSE(search.probePosition());
}

TEST_F(TransTableTest, SameSlotOtherPositionIsRejectedByTheCheckKey) {
  position.color = WHITE;
  searchState.nodeValue = 5;
  search.storePosition();
  const int32_t slot = transTableState.indexKey;
  // Find another white man square whose position lands in the same slot.
  const uint32_t saved = transTableState.checkKey;
  position.whiteList.squares[0] = 0;
  search.computeKeys();
  ASSERT_NE(transTableState.checkKey, saved);
  TransEntry& e = search.transTable.entries()[transTableState.indexKey];
  e = search.transTable.entries()[slot];   // the stored record seen from a different position
  markTransSlot(search.transTable, transTableState.indexKey);
  EXPECT_FALSE(search.probePosition());
  buildPieceLists(position, geometry);
}

namespace {

// A think that stores all over the table, then a clear: every record must read depth 0
// as after a clear of the whole table, though the clear visits only the blocks written.
void expectClearedAfterASearch() {
  engineParams.level = 0;
  engineParams.iqLevel = 110;
  search.prepareThink();
  thinkHere(ThinkRequest{engineParams.level, engineParams.iqLevel, game.computerMoveCount, game.computerSeconds});
  int32_t written = 0;
  for (int32_t i = 0; i < search.transTable.elements; ++i) written += search.transTable.entries()[i].depthLeft != 0;
  ASSERT_GT(written, 100);
  search.clearTransTable();
  for (int32_t i = 0; i < search.transTable.elements; ++i) ASSERT_EQ(search.transTable.entries()[i].depthLeft, 0) << i;
}

}  // namespace

TEST_F(TransTableTest, ClearAfterASearchLeavesEveryRecordEmpty) { expectClearedAfterASearch(); }

// A zeroed block taken as already clear: the think's first clear then writes nothing, and
// the marks it was given must still lead the next clear to every record the search wrote.
TEST_F(TransTableTest, ZeroedBlockTakenAsClearIsClearedAfterASearch) {
  constexpr int32_t ELEMENTS = 300000;   // more records than the marks have bits: blocks of 8
  std::vector<uint16_t> block(static_cast<size_t>(ELEMENTS) * 6, 0);
  adoptClearTable(search.transTable, block.data(), ELEMENTS);
  expectClearedAfterASearch();
  search.transTable.block = nullptr;   // the block goes with the test
}
