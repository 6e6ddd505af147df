// The turn tree: known counts, and agreement with the game's own move entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "rules/perft.h"
#include "rules_fixture.h"
#include "rules/board_records.h"

using namespace rulestest;

namespace {

// Counts and lists whole turns with perft and forEachTurn, and checks them against fixed numbers
// and against a slower walk through findLegalMove and playGameMove. In that walk gameTree starts a
// turn for each piece of the side to move, and gameStep plays one step or jump, follows a chain to
// its end and then goes one level deeper for the opponent. Both work on the one shared board, so
// each gameStep saves the state before its move and restores it afterwards. The comparison runs on
// positions from random games and on randomly filled boards of several sizes.
TEST(Perft, StandardStartCounts) {
  useVariant(8, 8, 12, 1);
  // White has 7 first turns and Black 7 answers to each, hence 49 at depth 2.
  const int64_t counts[] = {7, 49, 302, 1469, 7361, 36473, 177532};
  std::string before = positionText();
  for (int16_t d = 1; d <= 7; ++d) EXPECT_EQ(perft(board.position, board.geometry, board.moveStack, d), counts[d - 1]) << d;
  EXPECT_EQ(positionText(), before);
  EXPECT_EQ(board.position.color, WHITE);
}

// The same tree walked through the game's own entry points, one step or jump per call,
// as the user or the computer would play it.
struct GameState {
  Board cells;
  Side side;
  // The captureContinues flag is not kept: gameStep reads it straight after its own playGameMove,
  // before a nested call can change it.
  int16_t records, chain;
};

GameState saveGame() {
  GameState s;
  std::copy(std::begin(board.position.board), std::end(board.position.board), s.cells);
  s.side = board.position.color;
  s.records = board.gameRecord.recordCount;
  s.chain = board.position.continuingSquare;
  return s;
}

void restoreGame(const GameState& s) {
  std::copy(std::begin(s.cells), std::end(s.cells), board.position.board);
  board.position.color = s.side;
  // Lowering the count is enough to take back an entry, since the next move played is written just
  // above it.
  board.gameRecord.recordCount = s.records;
  board.position.continuingSquare = s.chain;
}

using Path = std::vector<int16_t>;

// Asks for the piece's legal moves with a to-square of -1 and turns the listed offsets into
// from/to pairs. The pairs are copied out because the recursion calls findLegalMove again and
// overwrites the shared list. A piece that may not move, for instance because another one must
// capture, gives an empty result.
std::vector<std::pair<int16_t, int16_t>> legalSteps(int16_t from) {
  std::vector<std::pair<int16_t, int16_t>> steps;
  if (findLegalMove(board.position, board.geometry, board.moveStack, from, -1) == 0) return steps;
  for (uint16_t k = 1; k <= board.moveStack.moveCount; ++k) {
    if (board.moveStack.moves[k].from == from) steps.push_back({from, static_cast<int16_t>(from + board.moveStack.moves[k].offset)});
  }
  return steps;
}

// Declared ahead because gameStep and gameTree call each other.
int64_t gameTree(int depth, std::vector<Path>* paths);

int64_t gameStep(int16_t from, int16_t to, int depth, Path& path, std::vector<Path>* paths) {
  GameState saved = saveGame();
  EXPECT_EQ(playGameMove(board.position, board.geometry, board.moveStack, board.gameRecord, from, to), 0);
  path.push_back(to);
  int64_t total = 0;
  if (board.position.captureContinues) {
    // The depth is passed on unchanged, as a chain of jumps is still one turn, and the path grows
    // by one square per jump.
    for (auto [f, t] : legalSteps(to)) total += gameStep(f, t, depth, path, paths);
  } else if (depth == 1) {
    total = 1;
    if (paths) paths->push_back(path);
  } else {
    // playGameMove leaves the side to move alone, so the walk switches it; restoreGame switches it
    // back.
    board.position.color = opponent(board.position.color);
    total = gameTree(depth - 1, nullptr);
  }
  path.pop_back();
  restoreGame(saved);
  return total;
}

int64_t gameTree(int depth, std::vector<Path>* paths) {
  int64_t total = 0;
  for (int16_t n = 1; n <= board.geometry.playableCount; ++n) {
    int16_t from = board.geometry.numberToSquare[n];
    // A piece code shares a bit with its side's value, so this skips empty squares and the
    // opponent's pieces.
    if ((board.position.board[from] & board.position.color) == 0) continue;
    for (auto [f, t] : legalSteps(from)) {
      Path path{f};
      total += gameStep(f, t, depth, path, paths);
    }
  }
  return total;
}

// Callback for forEachTurn: context must point to a vector of Path. Copies the first count
// squares, start square included, and ignores the third argument.
void collectTurn(const int16_t* squares, int16_t count, int16_t, void* context) {
  static_cast<std::vector<Path>*>(context)->push_back(Path(squares, squares + count));
}

// Positions from random games, and random boards with many kings for long sequences.
std::vector<std::string> samplePositions(std::mt19937& random, int games) {
  std::vector<std::string> positions;
  for (int g = 0; g < games; ++g) {
    setupBoard(board.variant, board.position, board.geometry, board.gameRecord);
    int plies = static_cast<int>(random() % 40);
    for (int p = 0; p < plies; ++p) {
      std::vector<std::pair<int16_t, int16_t>> steps;
      for (int16_t n = 1; n <= board.geometry.playableCount; ++n) {
        int16_t from = board.geometry.numberToSquare[n];
        if (board.position.board[from] & board.position.color) for (auto s : legalSteps(from)) steps.push_back(s);
      }
      if (steps.empty()) break;
      auto [f, t] = steps[random() % steps.size()];
      playGameMove(board.position, board.geometry, board.moveStack, board.gameRecord, f, t);
      // Chains are played to the end, so that a sampled position lies between two turns. While
      // captureContinues is set the piece has a jump, so next is not empty and the modulo is
      // valid.
      while (board.position.captureContinues) {
        auto next = legalSteps(t);
        auto [f2, t2] = next[random() % next.size()];
        playGameMove(board.position, board.geometry, board.moveStack, board.gameRecord, f2, t2);
        t = t2;
      }
      board.position.color = opponent(board.position.color);
    }
    positions.push_back(positionText() + (board.position.color == WHITE ? 'w' : 'b'));
  }
  for (int g = 0; g < games; ++g) {
    std::string s;
    // Nine characters, five of them dots: about 5 in 9 squares stay empty, and half of the pieces
    // are kings.
    for (int16_t n = 1; n <= board.geometry.playableCount; ++n) s += ".....wbWB"[random() % 9];
    positions.push_back(s + (g % 2 ? 'w' : 'b'));
  }
  return positions;
}

struct VariantCase {
  int16_t width, height, men, corner;
  int depth;
};

TEST(Perft, AgreesWithTheGamesMoveEntry) {
  const VariantCase variants[] = {
      {8, 8, 12, 1, 4}, {8, 8, 12, 0, 3}, {10, 10, 20, 1, 3}, {6, 6, 6, 1, 4}, {5, 7, 6, 0, 4}};
  // A fixed seed, used through plain modulo, gives the same positions on each run.
  std::mt19937 random(20240611);
  for (const VariantCase& v : variants) {
    useVariant(v.width, v.height, v.men, v.corner);
    for (const std::string& p : samplePositions(random, 30)) {
      SCOPED_TRACE(testing::Message() << v.width << "x" << v.height << " " << p);
      setPosition(p, p.back() == 'w' ? WHITE : BLACK);
      board.gameRecord.recordCount = 0;
      // A chain square left from earlier play could tie findLegalMove to a single piece.
      board.position.continuingSquare = 0;
      std::vector<Path> turns, gameTurns;
      forEachTurn(board.position, board.geometry, board.moveStack, collectTurn, &turns);
      EXPECT_EQ(gameTree(1, &gameTurns), static_cast<int64_t>(turns.size()));
      // The two walks need not find the turns in the same order, so both lists are sorted.
      // Duplicates stay in and must match as well.
      std::sort(turns.begin(), turns.end());
      std::sort(gameTurns.begin(), gameTurns.end());
      EXPECT_EQ(turns, gameTurns);
      for (int d = 1; d <= v.depth; ++d) {
        int64_t expected = gameTree(d, nullptr);
        EXPECT_EQ(perft(board.position, board.geometry, board.moveStack, static_cast<int16_t>(d)), expected) << d;
      }
      EXPECT_EQ(positionText() + (board.position.color == WHITE ? 'w' : 'b'), p);
    }
  }
}

TEST(ForEachTurn, ListsSequencesJumpByJump) {
  // The king on (4,4) goes round four men either way: two four-jump turns.
  emptyBoard(8, 8, 1, WHITE);
  put(4, 4, WHITE_KING);
  put(5, 5, BLACK_MAN);
  put(5, 7, BLACK_MAN);
  put(3, 7, BLACK_MAN);
  put(3, 5, BLACK_MAN);
  std::vector<Path> turns;
  forEachTurn(board.position, board.geometry, board.moveStack, collectTurn, &turns);
  // The last jump lands on (4,4), the square the king set out from, which therefore has to count
  // as empty during the turn. Down-right is tried before up-right, which puts the turn through
  // (6,6) first.
  std::vector<Path> expected = {{at(4, 4), at(6, 6), at(4, 8), at(2, 6), at(4, 4)},
                                {at(4, 4), at(2, 6), at(4, 8), at(6, 6), at(4, 4)}};
  EXPECT_EQ(turns, expected);
  EXPECT_EQ(perft(board.position, board.geometry, board.moveStack, 1), 2);
  EXPECT_EQ(perft(board.position, board.geometry, board.moveStack, 2), 0);   // black has nothing left
}

}  // namespace
