#include "game/computer_player.h"

#include "book/book.h"
#include "engine/engine.h"
#include "rules/board.h"
#include "rules/moves.h"
#include "rules/random.h"

namespace {

// The piece that has jumped and must jump again, when a capture sequence is in progress.
bool captureInProgress(const Position& position) {
  return position.continuingSquare != 0 && (position.board[position.continuingSquare] & position.color) != 0;
}

// The jumps of the piece that must jump again, as the game's current list.
void listContinuingJumps(GameState& state) {
  findLegalMove(state.position, state.geometry, state.moveStack, state.position.continuingSquare, -1);
}

// The root list of the turn. In the middle of a capture sequence (say the user left it
// with ESC) only the jumping piece may go on, so the think starts from its jumps.
void prepareRootList(GameState& state) {
  state.position.captureContinues = 0;
  if (captureInProgress(state.position)) {
    listContinuingJumps(state);
    state.position.captureContinues = 1;
  } else {
    listLegalMoves(state.position, state.geometry, state.moveStack);
  }
}

// The search keeps the book's move as its best move of the first ply: the turn plays it,
// and the next think takes it as that ply's killer.
void keepBookMove(SearchState& searchState, int16_t from, int16_t to) {
  searchState.bestFrom[1] = from;
  searchState.bestDir[1] = static_cast<int16_t>(to - from);
  searchState.bestValue[1] = 0;
}

// The book's move as the turn's best move, when the rules accept it.
bool takeBookMove(const ComputerGame& g, TurnView& view) {
  if (g.search.engineParams.openingBookMode == 0) return false;
  const BookQuery query{g.state.gameRecord, g.variant, g.state.position.fromStartPosition,
                        g.state.geometry.numberToSquare};
  const int16_t bookMove = bookLookup(query, g.randomState).bookMove;
  if (bookMove == 0) return false;
  const int16_t from = g.state.geometry.numberToSquare[bookMove / 100];
  const int16_t to = g.state.geometry.numberToSquare[bookMove % 100];
  keepBookMove(g.search.searchState, from, to);
  if (findLegalMove(g.state.position, g.state.geometry, g.state.moveStack, from, to) != 0) {
    if (view.escapeBeforeBookMove()) g.search.searchState.abortState = AbortState::ESCAPE;
    return true;
  }
  view.badBook();
  // The check replaced the turn's continuation list: it is listed again.
  if (g.state.position.captureContinues == 1) listContinuingJumps(g.state);
  return false;
}

bool kingOnBoard(const Search& search) {
  return search.evalTables.pieceCount[WHITE_KING] + search.evalTables.pieceCount[BLACK_KING] != 0;
}

}  // namespace

TurnEnd playComputerTurn(const ComputerGame& g, TurnView& view) {
  view.turnBegins();
  prepareRootList(g.state);
  // Every jump of the turn thinks within the budget and the probe margin of the turn's
  // start: the margin widens once no king stands on the board, and a jump that takes the
  // last king must not widen it in mid-turn.
  g.search.takePosition(g.state.position, g.state.geometry, g.variant);
  g.search.countPieces();
  g.search.computeTimeBudget(g.state.computerMoveCount, g.state.computerSeconds);
  const ThinkRequest request{g.search.engineParams.level, 0, g.state.computerMoveCount, g.state.computerSeconds, true};
  for (;;) {
    g.search.prepareThink();
    int16_t from = 0;
    int16_t offset = 0;
    bool abandoned = false;
    if (takeBookMove(g, view)) {
      from = g.search.searchState.bestFrom[1];
      offset = g.search.searchState.bestDir[1];
      abandoned = g.search.searchState.abortState == AbortState::ESCAPE;
    } else {
      ThinkRequest jump = request;
      jump.iq = g.search.engineParams.iqLevel;
      jump.randomState = g.randomState;
      const ThinkResult result = g.search.think(g.state.position, g.state.geometry, g.variant, jump);
      g.randomState = result.randomState;
      if (result.moveCount == 0 || (g.variant.mode == KING_RACE && kingOnBoard(g.search))) {
        view.gameOver();
        return TurnEnd::GAME_OVER;
      }
      from = result.from;
      offset = result.offset;
      abandoned = result.abandoned;
    }
    if (abandoned) {
      g.state.autoPlay = false;
      g.state.position.color = opponent(g.state.position.color);
      view.abandoned();
      return TurnEnd::ABANDONED;
    }
    g.state.moveSeconds = g.search.thinkSeconds();
    g.state.computerSeconds += g.state.moveSeconds;
    const int16_t to = static_cast<int16_t>(from + offset);
    // A book move shows the positions of the think before it.
    view.moveChosen(from, to, g.search.searchState.positionCount, g.search.searchState.bestValue[1]);
    PlayedMove played{};
    if (playGameMove(g.state.position, g.state.geometry, g.state.moveStack, g.state.gameRecord, from, to, &played) !=
        0) {
      view.illegalMove();
      return TurnEnd::ILLEGAL;
    }
    view.jumpPlayed(played);
    // The same piece jumps again: its continuations are the next think's root list.
    if (g.state.position.captureContinues != 1 || g.state.position.promotedCount != 0) break;
  }
  ++g.state.computerMoveCount;
  return TurnEnd::MOVED;
}
