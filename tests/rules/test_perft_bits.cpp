// The bit-set turn tree against the list walk of the game's own generators, on every
// board size and corner, and against the published counts of the standard start.
#include <gtest/gtest.h>

#include <bit>
#include <random>
#include <string>
#include <vector>

#include "rules/bitboard_layout.h"
#include "rules/perft_bits.h"
#include "rules/perft_divide.h"
#include "rules_fixture.h"
#include "rules/board_records.h"

using namespace rulestest;

namespace {

struct Size {
  int16_t width, height, corner;
};

std::vector<Size> everySize() {
  std::vector<Size> sizes;
  for (int16_t w = 4; w <= 10; ++w) {
    for (int16_t h = 4; h <= 10; ++h) {
      for (int16_t c = 0; c <= 1; ++c) sizes.push_back({w, h, c});
    }
  }
  return sizes;
}

void useSize(const Size& s) { useVariant(s.width, s.height, defaultMenPerSide(s.width, s.height), s.corner); }

// Each playable square has its own bit, and each diagonal neighbour is one fixed shift
// away; a shift off the board lands on no playable square.
TEST(BitLayout, FitsEveryBoardWithOneShiftPerDiagonal) {
  for (const Size& s : everySize()) {
    useSize(s);
    SCOPED_TRACE(testing::Message() << s.width << "x" << s.height << " corner " << s.corner);
    buildBitLayout(board.geometry);
    ASSERT_TRUE(board.geometry.bits.occupancyUsable);
    EXPECT_EQ(std::popcount(board.geometry.bits.playableSquares), board.geometry.playableCount);
    for (int16_t n = 1; n <= board.geometry.playableCount; ++n) {
      const int16_t sq = board.geometry.numberToSquare[n];
      const SquareSet bit = board.geometry.bits.squareBit[sq];
      ASSERT_EQ(std::popcount(bit), 1);
      EXPECT_EQ(board.geometry.bits.squareOfBit[std::countr_zero(bit)], sq);
      const struct { int16_t step; SquareSet shifted; } ways[] = {
          {board.geometry.stepDownLeft, bit << board.geometry.bits.shortShift}, {board.geometry.stepDownRight, bit << board.geometry.bits.longShift},
          {board.geometry.stepUpLeft, bit >> board.geometry.bits.longShift},    {board.geometry.stepUpRight, bit >> board.geometry.bits.shortShift}};
      for (const auto& way : ways) {
        const int16_t next = static_cast<int16_t>(sq + way.step);
        const bool onBoard = board.position.board[next] != OFFBOARD;
        EXPECT_EQ(onBoard ? board.geometry.bits.squareBit[next] : SquareSet{0}, way.shifted & board.geometry.bits.playableSquares) << n;
      }
      const int16_t row = static_cast<int16_t>(sq / board.geometry.stride);
      EXPECT_EQ((board.geometry.bits.whiteCrownSquares & bit) != 0, row == s.height) << n;
      EXPECT_EQ((board.geometry.bits.blackCrownSquares & bit) != 0, row == 1) << n;
    }
  }
}

TEST(PerftBits, PublishedCountsOfTheStandardStart) {
  useVariant(8, 8, 12, 1);
  const int64_t counts[] = {7, 49, 302, 1469, 7361, 36473, 177532, 828783, 3860875, 17761384};
  const std::string before = positionText();
  for (int16_t d = 1; d <= 10; ++d) EXPECT_EQ(perftByBits(board.position, board.geometry, d), counts[d - 1]) << d;
  EXPECT_EQ(perftByBits(board.position, board.geometry, 0), 1);
  EXPECT_EQ(positionText(), before);
  EXPECT_EQ(board.position.color, WHITE);
}

std::string positionWithSide() { return positionText() + (board.position.color == WHITE ? 'w' : 'b'); }

void collectTurn(const int16_t* squares, int16_t count, int16_t capture, void* context) {
  auto& turns = *static_cast<std::vector<std::vector<int16_t>>*>(context);
  turns.emplace_back(squares, squares + count);
  turns.back().push_back(capture);
}

// A game of random turns from the start position: the middle games the tree meets.
std::string randomGame(std::mt19937& random, int plies) {
  setupBoard(board.variant, board.position, board.geometry, board.gameRecord);
  for (int p = 0; p < plies; ++p) {
    std::vector<std::vector<int16_t>> turns;
    forEachTurn(board.position, board.geometry, board.moveStack, collectTurn, &turns);
    if (turns.empty()) break;
    std::vector<int16_t> turn = turns[random() % turns.size()];
    const int16_t capture = turn.back();
    turn.pop_back();
    playTurnSquares(board.position, board.geometry, turn.data(), static_cast<int16_t>(turn.size()), capture);
    board.position.color = opponent(board.position.color);
  }
  return positionWithSide();
}

// A board strewn with pieces, many of them kings, for long and branching sequences.
std::string randomBoard(std::mt19937& random, char side) {
  std::string s;
  for (int16_t n = 1; n <= board.geometry.playableCount; ++n) s += "....wbWB"[random() % 8];
  return s + side;
}

void setPositionWithSide(const std::string& p) {
  setPosition(p, p.back() == 'w' ? WHITE : BLACK);
}

// Both walks at every depth until the tree grows past the budget.
void expectWalksAgree(const std::string& p, int64_t budget) {
  SCOPED_TRACE(p);
  setPositionWithSide(p);
  for (int16_t d = 1; d <= 8; ++d) {
    const int64_t lists = perftByLists(board.position, board.geometry, board.moveStack, d);
    ASSERT_GE(lists, 0) << d;
    EXPECT_EQ(perftByBits(board.position, board.geometry, d), lists) << "depth " << d;
    EXPECT_EQ(positionWithSide(), p);
    if (lists > budget || lists == 0) break;
  }
}

TEST(PerftBits, AgreesWithTheListWalkOnEveryBoard) {
  std::mt19937 random(20261222);
  constexpr int64_t BUDGET = 3000;
  for (const Size& s : everySize()) {
    useSize(s);
    SCOPED_TRACE(testing::Message() << s.width << "x" << s.height << " corner " << s.corner);
    std::vector<std::string> positions;
    const std::string start = positionText();
    positions.push_back(start + 'w');
    positions.push_back(start + 'b');
    for (int g = 0; g < 4; ++g) positions.push_back(randomGame(random, 8 + static_cast<int>(random() % 40)));
    for (int g = 0; g < 4; ++g) positions.push_back(randomBoard(random, g % 2 ? 'w' : 'b'));
    for (const std::string& p : positions) expectWalksAgree(p, BUDGET);
  }
}

// Capture-rich middle games on the standard board, deeper.
TEST(PerftBits, AgreesWithTheListWalkDeepInMiddleGames) {
  std::mt19937 random(7);
  useVariant(8, 8, 12, 1);
  for (int g = 0; g < 12; ++g) {
    const std::string p = randomGame(random, 10 + static_cast<int>(random() % 30));
    expectWalksAgree(p, 200000);
  }
}

// Positions where a king's sequence comes back to the square it left, where taking a
// king first decides, and where a man is crowned by a jump.
TEST(PerftBits, AgreesOnKingSequencesAndCrowningJumps) {
  struct Placed {
    int16_t row, column, code;
  };
  const std::vector<std::vector<Placed>> cases = {
      // A white king round four black men: two four-jump turns back to its square.
      {{4, 4, WHITE_KING}, {5, 5, BLACK_MAN}, {5, 7, BLACK_MAN}, {3, 7, BLACK_MAN}, {3, 5, BLACK_MAN}},
      // The king can take a man then a king, or a king then a man: the king first wins.
      {{4, 4, WHITE_KING}, {5, 5, BLACK_MAN}, {7, 7, BLACK_KING}, {3, 3, BLACK_KING}, {1, 1, EMPTY},
       {3, 5, BLACK_MAN}, {6, 2, WHITE_MAN}},
      // A white man that jumps onto the last row stops there though another jump waits.
      {{6, 2, WHITE_MAN}, {7, 3, BLACK_MAN}, {7, 5, BLACK_MAN}, {5, 5, BLACK_KING}, {2, 8, BLACK_MAN}},
      // Kings of both sides among men, many ways to take.
      {{3, 3, WHITE_KING}, {4, 4, BLACK_MAN}, {4, 6, BLACK_KING}, {6, 6, BLACK_MAN}, {6, 4, BLACK_MAN},
       {2, 6, BLACK_MAN}, {5, 3, WHITE_MAN}, {7, 7, WHITE_KING}, {8, 2, BLACK_KING}}};
  for (const auto& placed : cases) {
    for (Side side : {WHITE, BLACK}) {
      emptyBoard(8, 8, 1, side);
      for (const Placed& q : placed) put(q.row, q.column, q.code);
      expectWalksAgree(positionWithSide(), 100000);
    }
  }
}

struct Divided {
  std::vector<std::vector<int16_t>> turns;
  std::vector<int64_t> leaves;
};

void collectDivided(const int16_t* squares, int16_t count, int16_t capture, int64_t leaves, void* context) {
  auto& d = *static_cast<Divided*>(context);
  collectTurn(squares, count, capture, &d.turns);
  d.leaves.push_back(leaves);
}

// The divided counts come in the game's turn order and add up to the whole count, on
// both walks, including turns that capture.
TEST(PerftDivide, ListsEveryRootTurnInGenerationOrder) {
  std::mt19937 random(99);
  useVariant(8, 8, 12, 1);
  std::vector<std::string> positions = {positionText() + 'w'};
  while (positions.size() < 4) {
    const std::string p = randomGame(random, 6 + static_cast<int>(random() % 20));
    setPositionWithSide(p);
    if (perftByLists(board.position, board.geometry, board.moveStack, 1) > 0) positions.push_back(p);
  }
  for (const std::string& p : positions) {
    SCOPED_TRACE(p);
    setPositionWithSide(p);
    std::vector<std::vector<int16_t>> turns;
    forEachTurn(board.position, board.geometry, board.moveStack, collectTurn, &turns);
    Divided bits, lists;
    perftDivide(board.position, board.geometry, board.moveStack, 4, PerftWalk::BITS, collectDivided, &bits);
    perftDivide(board.position, board.geometry, board.moveStack, 4, PerftWalk::LISTS, collectDivided, &lists);
    EXPECT_EQ(bits.turns, turns);
    EXPECT_EQ(lists.turns, turns);
    EXPECT_EQ(bits.leaves, lists.leaves);
    int64_t sum = 0;
    for (int64_t n : bits.leaves) sum += n;
    EXPECT_EQ(sum, perftByLists(board.position, board.geometry, board.moveStack, 4));
    EXPECT_EQ(positionWithSide(), p);
  }
}

}  // namespace
