// Start-up: the table size from the free memory and the out-of-memory end.
#include <gtest/gtest.h>
#include "engine/transtable.h"
#include "game/game_search.h"
#include "game/startup.h"
#include "platform/headless/headless.h"
#include "platform/memory.h"
#include "rules/random.h"

namespace {

// Checks the step from free memory to table size, the start-up that acts on it, and the random
// generator. The free bytes must be set after headlessReset and before startUp, which leaves its
// table in gameTable. The plain cases fit (bytes - 4000) / 1200 * 100 with division towards zero:
// 5200 gives 100, 5199 gives 0 and 100 gives -300.
TEST(Startup, ElementsFromFreeBytes) {
  struct { int32_t bytes, elements; } cases[] = {
      {400000, 33000}, {5200, 100}, {5199, 0}, {4000, 0}, {3900, 0}, {100, -300}, {FREE_BYTES_CAP, 3276700}};
  for (auto c : cases) EXPECT_EQ(transElementsFor(c.bytes), c.elements) << c.bytes;
}

TEST(Startup, GrantsTheTableAndPrintsTheLine) {
  headlessReset(1234);
  headlessSetFreeBytes(400000);
  startUp();
  EXPECT_EQ(freeBytes, 400000);
  EXPECT_EQ(gameTable.elements, 33000);
  ASSERT_NE(gameTable.block, nullptr);
  // Six bytes an element make 198000 bytes, so this is the last one.
  gameTable.block[33000 * 6 - 1] = 1;   // the whole table is addressable
  EXPECT_EQ(headlessGridText().substr(0, 41), "400000 Bytes free, 33000 Trans elements.\n");
  EXPECT_GE(headlessFrames(), 82);  // 25 ticks of pause
}

TEST(StartupDeathTest, TooLittleMemoryEndsWithStatusOne) {
  // 5199 is the largest amount that yields no elements.
  for (int32_t bytes : {5199, 3000, 0}) {
    // The statement runs in a child process, so its exit does not end the test program.
    EXPECT_EXIT(
        {
          headlessReset();
          headlessSetFreeBytes(bytes);
          startUp();
        },
        ::testing::ExitedWithCode(1), "")
        << bytes;
  }
}

TEST(Random, PinnedSequence) {
  seedRandom(1);
  EXPECT_EQ(drawRandom(), 346);     // (22695477 + 1) >> 16 & 0x7FFF
  EXPECT_EQ(randomState, 22695478u);
  seedRandom(0x12345);              // a 16-bit seed
  EXPECT_EQ(randomState, 0x2345u);
  seedRandom(1);
  for (int i = 0; i < 10000; ++i) drawRandom();
  EXPECT_EQ(randomState, 3007658545u);   // the 10,000th state
  EXPECT_EQ(drawRandom(), 23369);
}

TEST(Random, CallersGeneratorLeavesTheGamesAlone) {
  seedRandom(1);
  uint32_t own = 99;
  seedRandom(own, 0x12345);
  EXPECT_EQ(own, 0x2345u);
  // Seeded as the game's generator is, so both must draw the same numbers in step.
  uint32_t same = 1;
  for (int i = 0; i < 10000; ++i) {
    const int16_t drawn = drawRandom(same);
    ASSERT_EQ(drawn, drawRandom()) << i;
  }
  EXPECT_EQ(same, 3007658545u);
  EXPECT_EQ(randomState, 3007658545u);
  drawRandom(own);
  EXPECT_EQ(randomState, 3007658545u) << "a caller's draw moved the game's generator";
  // Unsigned arithmetic wraps at 32 bits, as the generator's state does.
  EXPECT_EQ(own, 0x2345u * 22695477u + 1u);
}

}  // namespace
