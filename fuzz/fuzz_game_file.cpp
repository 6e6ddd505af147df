// libFuzzer target: any bytes as a stored-game file. A refused file must leave the game in
// progress exactly as it was; an accepted one is rebuilt, taken back one entry, and the
// engine thinks once on the position it leaves.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <vector>

#include "engine/engine.h"
#include "game/switches.h"
#include "game/viewer.h"
#include "platform/headless/headless.h"
#include "rules/board.h"
#include "rules/game_file.h"
#include "rules/moves.h"
#include "rules/random.h"
#include "rules/record.h"

namespace {

// What a failed load must not touch.
struct StoredState {
  GameVariant variant;
  Board cells;
  int16_t side;
  int16_t count;
  uint16_t entries[RECORD_WORDS];
  int16_t fromStart;
  char comment[GAME_COMMENT_SIZE];
};

void capture(StoredState& s) {
  s.variant = gameVariant;
  std::memcpy(s.cells, game.position.board, sizeof game.position.board);
  s.side = game.position.color;
  s.count = game.gameRecord.recordCount;
  std::memcpy(s.entries, game.gameRecord.record, sizeof game.gameRecord.record);
  s.fromStart = game.position.fromStartPosition;
  std::memcpy(s.comment, game.gameRecord.gameComment, sizeof game.gameRecord.gameComment);
}

bool same(const StoredState& a, const StoredState& b) {
  return a.variant.width == b.variant.width && a.variant.height == b.variant.height &&
         a.variant.corner == b.variant.corner && a.variant.menPerSide == b.variant.menPerSide &&
         std::memcmp(a.cells, b.cells, sizeof a.cells) == 0 && a.side == b.side && a.count == b.count &&
         std::memcmp(a.entries, b.entries, sizeof a.entries) == 0 && a.fromStart == b.fromStart &&
         std::memcmp(a.comment, b.comment, sizeof a.comment) == 0;
}

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "fuzz_game_file: %s\n", what);
  std::abort();
}

// The board must keep its border and hold only known codes, whatever the file held.
void checkBoard() {
  for (int i = 0; i < BOARD_CELLS; ++i) {
    const int16_t row = static_cast<int16_t>(i / game.geometry.stride), column = static_cast<int16_t>(i % game.geometry.stride);
    const bool inside = i <= game.geometry.lastSquare && row >= 1 && row <= gameVariant.height && column >= 1 &&
                        column <= gameVariant.width;
    const int16_t code = game.position.board[i];
    if (!inside && code != OFFBOARD) fail("a piece outside the board");
    if (inside && code != OFFBOARD && code != EMPTY && (code < BLACK_MAN || code > WHITE_KING))
      fail("an unknown cell code");
  }
  if (game.position.color != WHITE && game.position.color != BLACK) fail("no side to move");
}

// The search of the runs and its small table.
TransTable fuzzTable;
Search fuzzSearch(fuzzTable);

// The fixed tables and a small transposition table, as start-up leaves them.
void startEngine() {
  static std::vector<uint16_t> block(20000 * 6 + 64);
  headlessReset();
  fuzzSearch.engineParams = EngineParams{};
  fillKeyTables();
  buildEvalNoise(fuzzSearch.engineParams.evalRndOffset);
  seedRandom(1);
  fuzzTable.block = block.data();
  fuzzTable.elements = 20000;
}

// One easy-mode think for the side to move, as the computer turn starts it: in the middle
// of a capture sequence only the jumping piece may go on. The position must come back
// unchanged and the move chosen must be legal.
void shortThink() {
  game.moveStack.rewind();
  buildPieceLists(game.position, game.geometry);
  game.moveStack.captureFound = 0;
  generateMoves(game.position, game.geometry, game.moveStack, game.position.color);
  const bool hasMove = game.moveStack.moveCount > 0;
  game.position.captureContinues = 0;
  if (game.position.continuingSquare != 0 && (game.position.board[game.position.continuingSquare] & game.position.color) != 0) {
    findLegalMove(game.position, game.geometry, game.moveStack, game.position.continuingSquare, -1);
    game.position.captureContinues = 1;
  } else {
    game.moveStack.rewind();
  }
  static Board before;
  std::memcpy(before, game.position.board, sizeof game.position.board);
  const Side side = game.position.color;
  Search& search = fuzzSearch;
  search.prepareThink();
  ThinkRequest request{0, 20, game.computerMoveCount, game.computerSeconds};
  request.randomState = randomState;
  randomState = search.think(game.position, game.geometry, gameVariant, request).randomState;
  if (std::memcmp(before, search.position.board, sizeof before) != 0 || search.position.color != side) {
    fail("the think changed the position");
  }
  // A king on the board has already decided a king race: the computer turn plays nothing.
  if (!hasMove || (gameVariant.mode == KING_RACE &&
                   search.evalTables.pieceCount[WHITE_KING] + search.evalTables.pieceCount[BLACK_KING] != 0)) {
    return;
  }
  const int16_t from = search.searchState.bestFrom[1];
  if (from < 1 || from >= BOARD_CELLS) fail("the think chose no move");
  if (findLegalMove(game.position, game.geometry, game.moveStack, from, static_cast<int16_t>(from + search.searchState.bestDir[1])) == 0) fail("the think chose an illegal move");
}

// A game in progress on the standard board, one move played; the mode of the title
// screen stays in force for a loaded game.
void startBaseline(GameMode mode) {
  gameVariant = GameVariant{};
  gameVariant.mode = mode;
  setupBoard(gameVariant, game.position, game.geometry, game.gameRecord);
  std::strcpy(game.gameRecord.gameComment, "in progress");
  if (playGameMove(game.position, game.geometry, game.moveStack, game.gameRecord, game.geometry.squareIndex(3, 3), game.geometry.squareIndex(4, 4), 0) != 0) fail("baseline move refused");
  game.position.color = BLACK;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static uint8_t bytes[GAME_FILE_BYTES];
  std::memset(bytes, 0, sizeof bytes);
  std::memcpy(bytes, data, size < sizeof bytes ? size : sizeof bytes);

  static const bool ready = (startEngine(), true);
  (void)ready;
  headlessSoundLog();   // nobody reads the sounds here: keep the log from growing
  startBaseline(static_cast<GameMode>(size % GAME_MODES));
  static StoredState before, after;
  capture(before);
  if (loadGameBytes(bytes) == 0) {
    capture(after);
    if (!same(before, after)) fail("a refused file changed the game in progress");
    return 0;
  }
  checkBoard();
  if (game.gameRecord.recordCount > GAME_FILE_MAX_MOVES) fail("record longer than the file");
  shortThink();
  undoMove();
  checkBoard();
  return 0;
}
