#include "engine_fixture.h"
#include <cstring>
#include <vector>
#include "engine/engine.h"
#include "engine/occupancy.h"
#include "game/switches.h"
#include "platform/headless/headless.h"
#include "rules/corners.h"
#include "rules/moves.h"
#include "rules/position_text.h"
#include "rules/random.h"
#include "rules/record.h"

namespace {
constexpr int32_t TEST_ELEMENTS = 100000;
std::vector<uint16_t> tableBlock(static_cast<size_t>(TEST_ELEMENTS) * 6 + 64);
}  // namespace

void startEngine(int16_t width, int16_t height, int16_t corner, int16_t mode, int16_t men) {
  headlessReset();
  // Every record the engine works on starts as at program start.
  position.reset();
  geometry.reset();
  corners.reset();
  moveStack.reset();
  gameRecord.reset();
  searchState.reset();
  timeBudget.reset();
  evalTables.reset();
  bitSets.reset();
  transTableState.reset();
  engineParams = EngineParams{};
  fillKeyTables();
  buildEvalNoise();
  seedRandom(12345);
  transTable = tableBlock.data();
  transElements = TEST_ELEMENTS;
  gameVariant.width = width;
  gameVariant.height = height;
  gameVariant.corner = corner;
  gameVariant.mode = mode;
  gameVariant.menPerSide = men > 0 ? men : defaultMenPerSide(width, height);
  setupBoard();
  buildPieceLists();
  countPieces();
  captureContinues = 0;
  cply = 0;   // a search stopped by a test's death or limit may have left it deep
  game.computerMoveCount = 0;
  game.computerSeconds = 0;
  game.bestLineOn = 1;
}

void placePosition(const char* squares, int16_t side) {
  setupBoard();
  std::string error;
  if (squares[0] != 0) {
    ASSERT_TRUE(readPositionText(squares, error)) << error;
  }
  color = side;
  buildPieceLists();
  countPieces();
}

void placePieces(std::initializer_list<Piece> pieces, int16_t side) {
  setupBoard();
  for (int16_t i = 0; i < BOARD_CELLS; ++i) {
    if (board[i] != OFFBOARD) board[i] = EMPTY;
  }
  for (const Piece& p : pieces) board[at(p.row, p.column)] = p.code;
  color = side;
  buildPieceLists();
  countPieces();
}

int16_t at(int16_t row, int16_t column) { return squareIndex(column, row); }

Snapshot takeSnapshot() {
  Snapshot s{};
  std::memcpy(s.cells.data(), board, sizeof board);
  s.white = whiteList;
  s.black = blackList;
  for (int i = 0; i < 6; ++i) s.counts[static_cast<size_t>(i)] = pieceCount[i];
  s.side = color;
  return s;
}

static void expectSameList(const PieceList& a, const PieceList& b, const char* name) {
  ASSERT_EQ(a.count, b.count) << name;
  for (int i = 0; i <= a.count; ++i) {
    EXPECT_EQ(a.squares[i], b.squares[i]) << name << " entry " << i;
    if (i < a.count) {
      EXPECT_EQ(a.kinds[i], b.kinds[i]) << name << " entry " << i;
    }
  }
}

void expectRestored(const Snapshot& before) {
  for (int i = 0; i < BOARD_CELLS; ++i) {
    ASSERT_EQ(board[i], before.cells[static_cast<size_t>(i)]) << "cell " << i;
  }
  expectSameList(whiteList, before.white, "white list");
  expectSameList(blackList, before.black, "black list");
  for (int i = 2; i < 6; ++i) EXPECT_EQ(pieceCount[i], before.counts[static_cast<size_t>(i)]) << "code " << i;
  EXPECT_EQ(color, before.side);
}

void runThink(int32_t level, int16_t iq) {
  engineParams.level = level;
  engineParams.iqLevel = iq;
  countPieces();
  computeTimeBudget(game.computerMoveCount, game.computerSeconds);
  prepareThink();
  think();
}

void expectLegalChoice() {
  ASSERT_GE(bestFrom[1], 1);
  const int16_t from = bestFrom[1];
  const int16_t to = static_cast<int16_t>(from + bestDir[1]);
  EXPECT_NE(findLegalMove(from, to), 0) << "from " << from << " to " << to;
}

void prepareNodeSearch(int16_t iq, int16_t used) {
  resetMoveStack();
  countPieces();
  buildMaterialTables();
  buildPositionalTables();
  clearTransTable();
  positionalSum = 0;
  positionCount = 0;
  maxPly = 0;
  budgetTicks = hardLimitTicks = 0;
  shallowSearch = false;
  abortState = AbortState::NONE;
  timeUp = false;
  captureContinues = 0;
  alpha = -OPEN_WINDOW;
  beta = OPEN_WINDOW;
  fullWidthPly = 1;
  probeMargin = 22;
  searchIq = iq;   // a node searched directly works at this depth
  iqUsed = used;
  for (int16_t& b : bestFrom) b = 0;
}

void forRandomPositions(std::initializer_list<BoardShape> shapes, unsigned seed, int trials,
                        const std::function<void(const BoardShape&, int)>& check) {
  std::mt19937 rng(seed);
  for (const BoardShape& shape : shapes) {
    startEngine(shape.width, shape.height, shape.corner);
    for (int trial = 0; trial < trials; ++trial) {
      fillRandomPosition(rng, 9, 5);
      buildOccupancy();
      ASSERT_TRUE(occupancyUsable);
      check(shape, trial);
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

void fillRandomPosition(std::mt19937& rng, unsigned kinds, unsigned holesOneIn) {
  const int16_t codes[] = {EMPTY, EMPTY, EMPTY, WHITE_MAN, WHITE_MAN, BLACK_MAN, BLACK_MAN, WHITE_KING, BLACK_KING};
  setupBoard();
  for (int16_t n = 1; n <= playableCount; ++n) board[numberToSquare[n]] = codes[rng() % kinds];
  buildPieceLists();
  if (holesOneIn == 0) return;
  for (PieceList* list : {&whiteList, &blackList}) {
    for (int16_t i = 0; i < list->count; ++i) {
      if (rng() % holesOneIn != 0) continue;
      board[list->squares[i]] = EMPTY;
      list->squares[i] = 0;
    }
  }
}
