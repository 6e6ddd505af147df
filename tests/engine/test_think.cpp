// The think as the computer turn runs it: the time budget, the restored position after
// every kind of ending, legal choices in every variant and mode, and forced wins.
#include <gtest/gtest.h>
#include <vector>
#include "engine/engine.h"
#include "engine_fixture.h"
#include "game/switches.h"
#include "platform/clock.h"
#include "platform/headless/headless.h"
#include "rules/moves.h"

TEST(TimeBudget, FromLevelAndTheTimeSavedSoFar) {
  startEngine();
  const struct {
    int32_t level;
    int16_t moves;
    int32_t seconds;
    int32_t budget;
    int32_t hard;
  } cases[] = {
      {4, 0, 0, 72, 180},     // the first move gets the level in full
      {4, 5, 20, 65, 162},    // on schedule: 0.9 of the level
      {4, 10, 10, 145, 362},  // 30 seconds saved: clamped to twice the level
      {4, 10, 50, 50, 125},   // 10 seconds over: raised to 0.7 of the level
      {0, 3, 0, 0, 0},        // the easy mode has no budget
  };
  for (const auto& c : cases) {
    engineParams.level = c.level;
    game.computerMoveCount = c.moves;
    game.computerSeconds = c.seconds;
    search.computeTimeBudget(game.computerMoveCount, game.computerSeconds);
    EXPECT_EQ(timeBudget.budgetTicks, c.budget) << c.level << " " << c.moves << " " << c.seconds;
    EXPECT_EQ(timeBudget.hardLimitTicks, c.hard) << c.level << " " << c.moves << " " << c.seconds;
  }
}

TEST(TimeBudget, ProbeMarginWiderWithoutKings) {
  startEngine();
  search.countPieces();
  search.computeTimeBudget(game.computerMoveCount, game.computerSeconds);
  EXPECT_EQ(transTableState.probeMargin, 33);
  placePieces({{1, 1, BLACK_KING}, {6, 6, WHITE_MAN}}, WHITE);
  search.computeTimeBudget(game.computerMoveCount, game.computerSeconds);
  EXPECT_EQ(transTableState.probeMargin, 22);
}

TEST(TimeBudget, IterationStepGrowsAsLessOfTheBudgetIsUsed) {
  const struct {
    int16_t percent;
    int16_t step;
  } cases[] = {{74, 7}, {50, 7}, {49, 9}, {39, 10}, {29, 12}, {24, 14}, {3, 22}, {0, 22}};
  for (const auto& c : cases) EXPECT_EQ(iterationStep(c.percent), c.step) << c.percent;
}

// The stops between iterations and between root moves, at their edges: the soft stop at
// 75 % of the budget, and past the budget 1/18 of it more for each 20 points the value fell.
TEST(TimeBudget, SoftStopAndExtraTimeWhileTheValueFalls) {
  startEngine();
  EXPECT_FALSE(pastSoftStop(74));
  EXPECT_TRUE(pastSoftStop(75));
  timeBudget.budgetTicks = 180;
  const struct {
    int32_t elapsed;
    int16_t lastValue, value;
    Side side;
    bool stop;
  } cases[] = {
      {180, 0, 0, WHITE, false},      // the budget itself is not past it
      {181, 0, 0, WHITE, true},
      {181, 0, 40, WHITE, true},      // a rising value gets no extra time
      {200, 40, 0, WHITE, false},     // a fall of 40: two steps of 20, 2/18 more
      {201, 40, 0, WHITE, true},
      {200, 0, 40, BLACK, false},     // for black a rise of WHITE's value is the fall
      {201, 0, 40, BLACK, true},
      {181, 40, 0, BLACK, true},
      {220, 60, 0, WHITE, false},     // past two steps one more is added: 4/18
      {221, 60, 0, WHITE, true},
      {470, 2000, 0, WHITE, false},   // a collapse: at most 29/18 more
      {471, 2000, 0, WHITE, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(search.pastBudget(c.elapsed, c.lastValue, c.value, c.side), c.stop)
        << c.elapsed << " " << c.lastValue << " " << c.value << " " << c.side;
  }
  timeBudget.budgetTicks = 0;   // untimed: never past it
  EXPECT_FALSE(search.pastBudget(100000, 2000, 0, WHITE));
}

// The hard limit counts the think's ticks, also when the clock passed midnight.
TEST(TimeBudget, HardLimitCountsAcrossMidnight) {
  for (int32_t startTicks : {0, TICKS_PER_DAY - 3}) {
    startEngine();
    headlessReset(startTicks);
    timeBudget.hardLimitTicks = 5;
    search.startThinkClock();
    EXPECT_FALSE(search.pastHardLimit()) << startTicks;
    delayTicks(5);
    EXPECT_FALSE(search.pastHardLimit()) << startTicks;
    delayTicks(2);
    EXPECT_TRUE(search.pastHardLimit()) << startTicks;
    EXPECT_GE(search.thinkTicks(), 6) << startTicks;
  }
}

struct VariantCase {
  const char* name;
  int16_t width, height, corner;
  GameMode mode;
  int16_t men;
  const char* squares;   // empty: the start position
  Side side;
  int16_t iq;
};

// Openings, middle games with captures pending, endings with kings, in all three modes.
const VariantCase VARIANTS[] = {
    {"standard start", 8, 8, 1, NORMAL, 12, "", WHITE, 60},
    {"standard capture", 8, 8, 1, NORMAL, 12, "bbbbbbbb.b.b.b.b.w.w.w..w.wwwwww", BLACK, 60},
    {"standard middle game", 8, 8, 1, NORMAL, 12, "bbbbbb.bbb.b.b.....w.w.ww.wwwwww", WHITE, 90},
    {"kings ending", 8, 8, 1, NORMAL, 12, "...B.......b.........W.W......w.", WHITE, 80},
    {"10x10 start", 10, 10, 1, NORMAL, 20, "", WHITE, 50},
    {"6x6 kamikazi", 6, 6, 1, KAMIKAZI, 6, "", WHITE, 70},
    {"7x9 corner 0 kingrace", 7, 9, 0, KING_RACE, 10, "", WHITE, 70},
    {"5x5 kamikazi kings", 5, 5, 1, KAMIKAZI, 6, "B....b....w.W", BLACK, 70},
};

// The case's name in test listings, rather than the bytes of the whole struct.
void PrintTo(const VariantCase& c, std::ostream* os) { *os << c.name; }

TEST(ThinkInvariantsNames, ACaseIsListedByItsName) {
  EXPECT_EQ(::testing::PrintToString(VARIANTS[6]), "7x9 corner 0 kingrace");
}

class ThinkInvariants : public ::testing::TestWithParam<VariantCase> {};

TEST_P(ThinkInvariants, UntimedSearchRestoresThePositionAndChoosesALegalMove) {
  const VariantCase& c = GetParam();
  startEngine(c.width, c.height, c.corner, c.mode, c.men);
  placePosition(c.squares, c.side);
  const Snapshot before = takeSnapshot();
  runThink(0, c.iq);
  expectRestored(before);
  ASSERT_GT(moveStack.moveCount, 0);
  expectLegalChoice();
  EXPECT_GT(searchState.positionCount, 0);
}

TEST_P(ThinkInvariants, TimedSearchRestoresThePositionAndChoosesALegalMove) {
  const VariantCase& c = GetParam();
  startEngine(c.width, c.height, c.corner, c.mode, c.men);
  placePosition(c.squares, c.side);
  const Snapshot before = takeSnapshot();
  runThink(1, 20);
  expectRestored(before);
  expectLegalChoice();
  EXPECT_EQ(searchState.abortState == AbortState::ESCAPE, false);
}

INSTANTIATE_TEST_SUITE_P(Variants, ThinkInvariants, ::testing::ValuesIn(VARIANTS),
                         [](const auto& variant) {
                           std::string name = variant.param.name;
                           for (char& ch : name) {
                             if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

TEST(ThinkEndings, EscAbandonsTheMove) {
  startEngine();
  const Snapshot before = takeSnapshot();
  headlessQueueKey(27);
  runThink(4, 20);
  expectRestored(before);
  EXPECT_EQ(searchState.abortState, AbortState::ESCAPE);
  EXPECT_EQ(searchState.bestFrom[1], -1);
  EXPECT_EQ(headlessQueuedKeys(), 0);
}

TEST(ThinkEndings, CtrlFStopsWithTheBestMoveSoFar) {
  startEngine();
  const Snapshot before = takeSnapshot();
  headlessQueueKey(6);
  runThink(4, 20);
  expectRestored(before);
  EXPECT_EQ(searchState.abortState, AbortState::STOP);
  EXPECT_EQ(engineParams.iqLevel, 0);
  expectLegalChoice();
}

TEST(ThinkEndings, HardLimitBeforeAnyRootMoveStillGivesALegalMove) {
  startEngine();
  placePosition("bbbbbbbbbbbb........wwwwwwwwwwww", WHITE);
  searchState.lastIterationFrom = 999;   // a stale result of an earlier think
  searchState.lastIterationDir = 1;
  const Snapshot before = takeSnapshot();
  engineParams.level = 4;
  search.prepareThink();
  timeBudget.thinkStart = readTicks() - 1000;   // long past the hard limit at the root already
  thinkHere(ThinkRequest{engineParams.level, engineParams.iqLevel, game.computerMoveCount, game.computerSeconds});
  expectRestored(before);
  EXPECT_TRUE(searchState.timeUp);
  expectLegalChoice();
}

TEST(ThinkEndings, SoftLimitEndsATimedThink) {
  // Also when the clock passes midnight during the think.
  for (int32_t startTicks : {0, TICKS_PER_DAY - 5, TICKS_PER_DAY - 15}) {
    startEngine();
    headlessReset(startTicks);
    const Snapshot before = takeSnapshot();
    const int32_t start = readTicks();
    runThink(1, 20);
    expectRestored(before);
    expectLegalChoice();
    // About one second (18 ticks) of the virtual clock: past 75 % of it, not past the hard limit.
    const int32_t used = (readTicks() - start + TICKS_PER_DAY) % TICKS_PER_DAY;
    EXPECT_GE(used, 18 * 3 / 4) << startTicks;
    EXPECT_LE(used, 50) << startTicks;
    EXPECT_GT(engineParams.iqLevel, 20) << startTicks;
  }
}

TEST(ThinkEndings, EasyModeNeitherPollsNorDeepens) {
  startEngine();
  headlessQueueKey(27);
  runThink(0, 20);
  EXPECT_EQ(headlessQueuedKeys(), 1);
  EXPECT_EQ(engineParams.iqLevel, 20);
  EXPECT_EQ(searchState.abortState, AbortState::NONE);
  expectLegalChoice();
}

TEST(ThinkEndings, SingleMoveIsAnsweredWithoutSearch) {
  startEngine();
  placePieces({{3, 3, WHITE_MAN}, {4, 4, BLACK_MAN}, {8, 8, BLACK_MAN}}, WHITE);
  runThink(4, 20);
  EXPECT_EQ(searchState.positionCount, 0);
  EXPECT_EQ(searchState.bestValue[1], 0);
  EXPECT_EQ(searchState.bestFrom[1], at(3, 3));
  EXPECT_EQ(searchState.bestDir[1], 2 * geometry.stepDownRight);
}

// The think lists a continuing capture's root itself, on its own stack: the same jumps in
// the same order as the rules leave at the bottom of the stack after the jump.
TEST(ThinkEndings, ContinuingCaptureRootListIsTheOneThePlayLeaves) {
  startEngine();
  // The white man on (1,1) jumps to (3,3) and must go on: to (5,5) or (5,1). The king on
  // (1,5) could jump (2,6), which the side's whole list would prefer (a king capturing),
  // but only the man may move now.
  placePieces({{1, 1, WHITE_MAN}, {2, 2, BLACK_MAN}, {4, 4, BLACK_MAN}, {4, 2, BLACK_MAN},
               {8, 8, BLACK_MAN}, {1, 5, WHITE_KING}, {2, 6, BLACK_MAN}},
              WHITE);
  ASSERT_EQ(playGameMove(position, geometry, moveStack, gameRecord, at(1, 1), at(3, 3)), 0);
  ASSERT_EQ(position.captureContinues, 1);
  ASSERT_EQ(moveStack.moveCount, 2);
  const std::vector<StackedMove> left(moveStack.moves + 1, moveStack.moves + 1 + moveStack.moveCount);
  for (StackedMove& cell : moveStack.moveCells) cell = StackedMove{};
  moveStack.moveCount = 0;
  search.listRootMoves();
  ASSERT_EQ(moveStack.moveCount, left.size());
  EXPECT_EQ(moveStack.captureFound, 1);
  for (uint16_t k = 1; k <= moveStack.moveCount; ++k) {
    const StackedMove& listed = moveStack.moves[k];
    const StackedMove& played = left[k - 1u];
    EXPECT_EQ(listed.from, played.from) << k;
    EXPECT_EQ(listed.offset, played.offset) << k;
    EXPECT_EQ(listed.index, played.index) << k;
  }
}

TEST(ThinkEndings, ContinuingCaptureRootsAtTheJumpsLeft) {
  startEngine();
  // The white man on (1,1) jumps to (3,3) and must go on: to (5,5) or (5,1).
  placePieces({{1, 1, WHITE_MAN}, {2, 2, BLACK_MAN}, {4, 4, BLACK_MAN}, {4, 2, BLACK_MAN},
               {8, 8, BLACK_MAN}, {1, 7, WHITE_MAN}},
              WHITE);
  ASSERT_EQ(playGameMove(position, geometry, moveStack, gameRecord, at(1, 1), at(3, 3)), 0);
  ASSERT_EQ(position.captureContinues, 1);
  search.countPieces();
  const Snapshot before = takeSnapshot();
  runThink(0, 40);
  expectRestored(before);
  EXPECT_EQ(searchState.bestFrom[1], at(3, 3));
  expectLegalChoice();
}

TEST(Tactics, SacrificeForATwoPieceShot) {
  // 4,4 to 5,3 gives a man; BLACK must take it, and the man on 3,5 takes both black men.
  for (int32_t level : {0, 4}) {
    startEngine();
    placePieces({{4, 4, WHITE_MAN}, {3, 5, WHITE_MAN}, {2, 6, WHITE_MAN}, {4, 2, WHITE_MAN},
                 {6, 2, BLACK_MAN}, {6, 4, BLACK_MAN}},
                WHITE);
    runThink(level, 20);
    EXPECT_EQ(searchState.bestFrom[1], at(4, 4)) << level;
    EXPECT_EQ(searchState.bestDir[1], geometry.stepDownLeft) << level;
    EXPECT_EQ(searchState.bestValue[1], 32000 - 4) << level;
    // A forced win ends the deepening after the first iteration.
    if (level != 0) {
      EXPECT_EQ(engineParams.iqLevel, 20);
    }
  }
}

TEST(Tactics, KingRaceCrownsFirst) {
  startEngine(8, 8, 1, KING_RACE);
  placePieces({{7, 3, WHITE_MAN}, {3, 3, WHITE_MAN}, {2, 6, BLACK_MAN}, {6, 8, BLACK_MAN}}, WHITE);
  runThink(0, 20);
  EXPECT_EQ(searchState.bestValue[1], 32000 - 2);
  EXPECT_EQ(searchState.bestFrom[1], at(7, 3));
}

namespace {

ThinkResult thinkAt(const Position& searched, int16_t iq) {
  search.prepareThink();
  return search.think(searched, geometry, search.gameVariant, ThinkRequest{0, iq, 0, 0});
}

}  // namespace

// The result is the move the think chose: legal in the position it was given (a copy, not
// the game's), the first move of its best line, and deeper for a deeper request.
TEST(ThinkResult, IsTheMoveOfThePositionAskedAndItsLine) {
  startEngine();
  placePosition("bbbbbbbb.bbb.b......wwwwwwwwwwww", WHITE);
  const Position asked = position;
  placePosition("", BLACK);
  const ThinkResult shallow = thinkAt(asked, 20);
  ASSERT_GT(shallow.moveCount, 1);
  EXPECT_FALSE(shallow.abandoned);
  EXPECT_EQ(position.color, WHITE);
  const int16_t to = static_cast<int16_t>(shallow.from + shallow.offset);
  EXPECT_NE(findLegalMove(position, geometry, moveStack, shallow.from, to), 0) << shallow.from << " to " << to;
  EXPECT_EQ(shallow.bestLine[1], static_cast<uint16_t>(to * 256 + shallow.from));
  EXPECT_EQ(shallow.iqReached, 20);
  const ThinkResult deep = thinkAt(asked, 60);
  EXPECT_EQ(deep.iqReached, 60);
  EXPECT_GT(deep.positions, shallow.positions);
  EXPECT_GT(deep.maxPly, shallow.maxPly);
}
