// The generators and the capture valuation checked against a plain model of the Italian
// rules written from scratch here: list order, capture obligation, who may take whom, the
// values of whole sequences and the jumps kept, on random positions of several boards.
// The generators may be made faster in any way; this must keep holding.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "rules_fixture.h"
#include "rules/board_records.h"

using namespace rulestest;

namespace {

struct ModelMove {
  int16_t from;
  int16_t offset;
  int16_t index;   // the piece's position in its side's list
  bool operator==(const ModelMove&) const = default;
};

// The side's pieces as the lists hold them: kings, then men, each by rising number.
std::vector<int16_t> modelPieces(Side side) {
  std::vector<int16_t> squares;
  const int16_t kinds[2] = {static_cast<int16_t>(side + 1), side};
  for (int16_t kind : kinds)
    for (int16_t n = 1; n <= board.geometry.playableCount; ++n)
      if (board.position.board[board.geometry.numberToSquare[n]] == kind) squares.push_back(board.geometry.numberToSquare[n]);
  return squares;
}

// A man steps and takes forward only, first to the left; a king tries its forward pair
// first, then the backward pair.
std::vector<int16_t> modelDirections(Side side, int16_t code) {
  std::vector<int16_t> forward = side == WHITE ? std::vector<int16_t>{board.geometry.stepDownLeft, board.geometry.stepDownRight}
                                               : std::vector<int16_t>{board.geometry.stepUpLeft, board.geometry.stepUpRight};
  if (code == side) return forward;
  std::vector<int16_t> backward = side == WHITE ? std::vector<int16_t>{board.geometry.stepUpLeft, board.geometry.stepUpRight}
                                                : std::vector<int16_t>{board.geometry.stepDownLeft, board.geometry.stepDownRight};
  forward.insert(forward.end(), backward.begin(), backward.end());
  return forward;
}

bool modelMayTake(int16_t moverCode, int16_t victim, Side side) {
  const int16_t other = opponent(side);
  if (moverCode & 1) return victim == other || victim == other + 1;
  return victim == other;   // a man never takes a king
}

std::vector<ModelMove> modelJumpsFrom(Side side, int16_t square, int16_t index) {
  std::vector<ModelMove> jumps;
  const int16_t code = board.position.board[square];
  for (int16_t step : modelDirections(side, code))
    if (modelMayTake(code, board.position.board[square + step], side) && board.position.board[square + 2 * step] == EMPTY)
      jumps.push_back({square, static_cast<int16_t>(2 * step), index});
  return jumps;
}

// All jumps of the side if there is one (and `capture` set), else all plain moves.
std::vector<ModelMove> modelMoves(Side side, bool& capture) {
  std::vector<ModelMove> jumps, steps;
  const std::vector<int16_t> pieces = modelPieces(side);
  for (size_t i = 0; i < pieces.size(); ++i) {
    const int16_t index = static_cast<int16_t>(i);
    for (const ModelMove& j : modelJumpsFrom(side, pieces[i], index)) jumps.push_back(j);
    for (int16_t step : modelDirections(side, board.position.board[pieces[i]]))
      if (board.position.board[pieces[i] + step] == EMPTY) steps.push_back({pieces[i], step, index});
  }
  // The list interleaves per piece; the jumps alone keep that order.
  capture = !jumps.empty();
  return capture ? jumps : steps;
}

// The best value of the sequences that begin with jump m: 40 a man, 42 a king, 20 when a
// king starts, 1 when the first piece taken is a king. A taken piece stays in the way.
int16_t modelSequenceValue(Side side, const ModelMove& m, bool first) {
  const int16_t to = static_cast<int16_t>(m.from + m.offset);
  const int16_t over = static_cast<int16_t>(m.from + m.offset / 2);
  const int16_t mover = board.position.board[m.from], victim = board.position.board[over];
  int16_t value = (victim & 1) ? 42 : 40;
  if (first && (mover & 1)) value += 20;
  if (first && (victim & 1)) value += 1;
  board.position.board[m.from] = EMPTY;
  board.position.board[over] = OFFBOARD;
  board.position.board[to] = mover;
  int16_t best = 0;
  for (const ModelMove& next : modelJumpsFrom(side, to, m.index))
    best = std::max(best, modelSequenceValue(side, next, false));
  board.position.board[to] = EMPTY;
  board.position.board[over] = victim;
  board.position.board[m.from] = mover;
  return static_cast<int16_t>(value + best);
}

std::vector<ModelMove> generatedList() {
  std::vector<ModelMove> moves;
  for (uint16_t k = 1; k <= board.moveStack.moveCount; ++k) moves.push_back({board.moveStack.moves[k].from, board.moveStack.moves[k].offset, board.moveStack.moves[k].index});
  return moves;
}

std::string randomPosition(std::mt19937& random, const char* mix) {
  const size_t kinds = std::char_traits<char>::length(mix);
  std::string s;
  for (int16_t n = 1; n <= board.geometry.playableCount; ++n) s += mix[random() % kinds];
  return s;
}

struct BoardCase {
  int16_t width, height, corner;
};

TEST(ReferenceModel, GenerationOrderAndCapturePriorityOnRandomPositions) {
  const BoardCase boards[] = {{8, 8, 1}, {8, 8, 0}, {10, 10, 1}, {5, 7, 0}, {4, 4, 1}};
  // Sparse boards with many kings give long sequences; crowded ones many plain moves.
  const char* mixes[] = {"......wbWB", "...wwbb", "........wWbB"};
  std::mt19937 random(1997);
  int capturing = 0, chooserCut = 0;
  for (const BoardCase& b : boards) {
    emptyBoard(b.width, b.height, b.corner, WHITE);
    for (int round = 0; round < 600; ++round) {
      const std::string p = randomPosition(random, mixes[round % 3]);
      const Side side = round % 2 ? BLACK : WHITE;
      setPosition(p, side);
      SCOPED_TRACE(testing::Message() << b.width << "x" << b.height << " corner " << b.corner
                                      << " " << p << (side == WHITE ? " white" : " black"));
      bool mustTake = false;
      const std::vector<ModelMove> expected = modelMoves(side, mustTake);

      board.moveStack.rewind();
      buildPieceLists(board.position, board.geometry);
      board.moveStack.cply = 0;
      board.moveStack.captureFound = 0;
      generateMoves(board.position, board.geometry, board.moveStack, side);
      ASSERT_EQ(generatedList(), expected);
      ASSERT_EQ(board.moveStack.captureFound, mustTake ? 1 : 0);
      board.moveStack.rewind();
      generateCaptures(board.position, board.geometry, board.moveStack, side);
      ASSERT_EQ(board.moveStack.captureFound, 1);
      ASSERT_EQ(generatedList(), mustTake ? expected : std::vector<ModelMove>{});
      if (!mustTake) continue;
      ++capturing;

      // Every jump valued over its whole sequences; the best ones kept in list order.
      std::vector<int16_t> values;
      for (const ModelMove& m : expected) values.push_back(modelSequenceValue(side, m, true));
      const int16_t best = *std::max_element(values.begin(), values.end());
      std::vector<ModelMove> kept;
      for (size_t k = 0; k < expected.size(); ++k)
        if (values[k] == best) kept.push_back(expected[k]);
      if (kept.size() < expected.size()) ++chooserCut;
      const std::string before = positionText();
      keepMaximumCaptures(board.position, board.geometry, board.moveStack);
      ASSERT_EQ(positionText(), before) << "the valuation left the board changed";
      ASSERT_EQ(generatedList(), kept);
      if (expected.size() >= 2) {
        ASSERT_EQ(board.moveStack.bestSequenceValue, best) << "values carry the ply offset 0 here";
      }

      // The game's legality check agrees on every listed jump.
      for (size_t k = 0; k < expected.size(); ++k) {
        const ModelMove& m = expected[k];
        const bool legal = values[k] == best;
        ASSERT_EQ(findLegalMove(board.position, board.geometry, board.moveStack, m.from, static_cast<int16_t>(m.from + m.offset)) != 0, legal)
            << "jump " << m.from << " by " << m.offset;
      }
    }
  }
  // The positions reached the interesting cases often enough to mean something.
  EXPECT_GT(capturing, 500);
  EXPECT_GT(chooserCut, 100);
}

}  // namespace
