/*
 * Puts one shared search, with its table and board, into a known state, so that tests can run it
 * and check what it leaves behind. startEngine comes first: it rebuilds the search and sets the
 * variant from which the placing helpers set up their boards. Those helpers then rebuild the piece
 * lists to match the squares they wrote. A test goes on to a whole think or to a single node, and
 * can compare the position with a snapshot taken before.
 */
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
#include <memory>

namespace {
constexpr int32_t TEST_ELEMENTS = 100000;
std::vector<uint16_t> tableBlock(static_cast<size_t>(TEST_ELEMENTS) * 6 + 64);
TransTable testTable;
}  // namespace

Search& testSearch() {
  // Made on first call, so the header's references can bind to it during static initialisation,
  // whichever source file comes first. It is never deleted.
  static Search* const made = new Search(testTable);
  return *made;
}

void setupSearchBoard() {
  setupBoard(search.gameVariant, position, geometry, gameRecord);
}

ThinkResult thinkHere(const ThinkRequest& request) {
  return search.think(position, geometry, search.gameVariant, request);
}

void startEngine(int16_t width, int16_t height, int16_t corner, GameMode mode, int16_t men) {
  headlessReset();
  // A fresh search, its table's marks as at start: the first clear empties it whole.
  std::destroy_at(&search);
  // Built again in the same storage, so the header's references to the search and its members stay
  // usable.
  std::construct_at(&search, testTable);
  testTable = TransTable{};
  gameRecord.reset();
  fillKeyTables();
  buildEvalNoise(engineParams.evalRndOffset);
  seedRandom(search.randomState, 12345);
  testTable.block = tableBlock.data();
  testTable.elements = TEST_ELEMENTS;
  GameVariant& variant = search.gameVariant;
  variant.width = width;
  variant.height = height;
  variant.corner = corner;
  variant.mode = mode;
  // Zero or a negative count, such as the default -1, selects the board's usual number of men.
  variant.menPerSide = men > 0 ? men : defaultMenPerSide(width, height);
  setupSearchBoard();
  buildPieceLists(position, geometry);
  search.countPieces();
  position.captureContinues = 0;
  moveStack.cply = 0;   // a search stopped by a test's death or limit may have left it deep
  game.computerMoveCount = 0;
  game.computerSeconds = 0;
  game.bestLineOn = 1;
}

void placePosition(const char* squares, Side side) {
  setupSearchBoard();
  std::string error;
  if (squares[0] != 0) {
    // A failed assertion returns from this helper only, before the side and the lists are set; the
    // calling test runs on.
    ASSERT_TRUE(readPositionText(position, geometry, squares, error)) << error;
  }
  position.color = side;
  buildPieceLists(position, geometry);
  search.countPieces();
}

void placePieces(std::initializer_list<Piece> pieces, Side side) {
  setupSearchBoard();
  for (int16_t i = 0; i < BOARD_CELLS; ++i) {
    // Cells marked OFFBOARD must keep their mark; only real squares are emptied.
    if (position.board[i] != OFFBOARD) position.board[i] = EMPTY;
  }
  for (const Piece& p : pieces) position.board[at(p.row, p.column)] = p.code;
  position.color = side;
  buildPieceLists(position, geometry);
  search.countPieces();
}

// The order turns round here: row first for the tests, column first for squareIndex.
int16_t at(int16_t row, int16_t column) { return geometry.squareIndex(column, row); }

Snapshot takeSnapshot() {
  Snapshot s{};
  std::memcpy(s.cells.data(), position.board, sizeof position.board);
  s.white = position.whiteList;
  s.black = position.blackList;
  for (int i = 0; i < 6; ++i) s.counts[static_cast<size_t>(i)] = evalTables.pieceCount[i];
  s.side = position.color;
  return s;
}

static void expectSameList(const PieceList& a, const PieceList& b, const char* name) {
  ASSERT_EQ(a.count, b.count) << name;
  // Runs one entry past the last piece, so the square stored there must match too; kinds are
  // compared for counted pieces only.
  for (int i = 0; i <= a.count; ++i) {
    EXPECT_EQ(a.squares[i], b.squares[i]) << name << " entry " << i;
    if (i < a.count) {
      EXPECT_EQ(a.kinds[i], b.kinds[i]) << name << " entry " << i;
    }
  }
}

void expectRestored(const Snapshot& before) {
  for (int i = 0; i < BOARD_CELLS; ++i) {
    ASSERT_EQ(position.board[i], before.cells[static_cast<size_t>(i)]) << "cell " << i;
  }
  expectSameList(position.whiteList, before.white, "white list");
  expectSameList(position.blackList, before.black, "black list");
  for (int i = 2; i < 6; ++i) EXPECT_EQ(evalTables.pieceCount[i], before.counts[static_cast<size_t>(i)]) << "code " << i;
  EXPECT_EQ(position.color, before.side);
}

ThinkResult runThink(int32_t level, int16_t iq) {
  engineParams.level = level;
  engineParams.iqLevel = iq;
  search.prepareThink();
  ThinkRequest request{engineParams.level, engineParams.iqLevel, game.computerMoveCount, game.computerSeconds};
  // Copied after prepareThink, so the request carries the random state as that call left it.
  request.randomState = search.randomState;
  return thinkHere(request);
}

void expectLegalChoice() {
  ASSERT_GE(searchState.bestFrom[1], 1);
  const int16_t from = searchState.bestFrom[1];
  // bestDir holds an offset from the starting square, not a square.
  const int16_t to = static_cast<int16_t>(from + searchState.bestDir[1]);
  EXPECT_NE(findLegalMove(position, geometry, moveStack, from, to), 0) << "from " << from << " to " << to;
}

void prepareNodeSearch(int16_t iq, int16_t used) {
  moveStack.rewind();
  search.countPieces();
  search.buildMaterialTables();
  search.buildPositionalTables();
  search.clearTransTable();
  searchState.positionalSum = 0;
  searchState.positionCount = 0;
  searchState.maxPly = 0;
  timeBudget.budgetTicks = timeBudget.hardLimitTicks = 0;
  searchState.shallowSearch = false;
  searchState.abortState = AbortState::NONE;
  searchState.timeUp = false;
  position.captureContinues = 0;
  searchState.alpha = -OPEN_WINDOW;
  searchState.beta = OPEN_WINDOW;
  searchState.fullWidthPly = 1;
  transTableState.probeMargin = 22;
  searchState.searchIq = iq;   // a node searched directly works at this depth
  searchState.iqUsed = used;
  // Cleared so that a nonzero entry afterwards comes from the node searched next.
  for (int16_t& b : searchState.bestFrom) b = 0;
}

void forRandomPositions(std::initializer_list<BoardShape> shapes, unsigned seed, int trials,
                        const std::function<void(const BoardShape&, int)>& check) {
  // One generator serves all shapes, so adding or reordering shapes changes the positions of those
  // that follow.
  std::mt19937 rng(seed);
  for (const BoardShape& shape : shapes) {
    startEngine(shape.width, shape.height, shape.corner);
    for (int trial = 0; trial < trials; ++trial) {
      fillRandomPosition(rng, 9, 5);
      search.buildOccupancy();
      ASSERT_TRUE(geometry.bits.occupancyUsable);
      check(shape, trial);
      // A fatal failure inside check leaves only check, so the loop has to ask for it.
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

void fillRandomPosition(std::mt19937& rng, unsigned kinds, unsigned holesOneIn) {
  const int16_t codes[] = {EMPTY, EMPTY, EMPTY, WHITE_MAN, WHITE_MAN, BLACK_MAN, BLACK_MAN, WHITE_KING, BLACK_KING};
  setupSearchBoard();
  // kinds must be 1 to 9, the length of codes; 7 leaves out both kings, and 9 leaves about a third
  // of the squares empty.
  for (int16_t n = 1; n <= geometry.playableCount; ++n) position.board[geometry.numberToSquare[n]] = codes[rng() % kinds];
  buildPieceLists(position, geometry);
  // Also keeps zero from reaching the remainder below.
  if (holesOneIn == 0) return;
  for (PieceList* list : {&position.whiteList, &position.blackList}) {
    for (int16_t i = 0; i < list->count; ++i) {
      if (rng() % holesOneIn != 0) continue;
      // The board is cleared first, while the list still names the square; count stays as it was,
      // so later entries keep their places.
      position.board[list->squares[i]] = EMPTY;
      list->squares[i] = 0;
    }
  }
}
