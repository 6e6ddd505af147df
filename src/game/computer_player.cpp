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

// The root list of the turn. In the middle of a capture sequence (say the user left it
// with ESC) only the jumping piece may go on, so the think starts from its jumps.
void prepareRootList(GameState& state) {
  Position& position = state.position;
  position.captureContinues = 0;
  if (captureInProgress(position)) {
    findLegalMove(position, state.geometry, state.moveStack, position.continuingSquare, -1);
    position.captureContinues = 1;
  } else {
    listLegalMoves(position, state.geometry, state.moveStack);
  }
}

// The book's move as the turn's best move, when the rules accept it.
bool takeBookMove(const ComputerGame& g, TurnView& view) {
  GameState& state = g.state;
  Position& position = state.position;
  if (g.search.engineParams.openingBookMode == 0) return false;
  const BookQuery query{state.gameRecord, g.variant, position.fromStartPosition, state.geometry.numberToSquare};
  const int16_t bookMove = bookLookup(query, g.randomState).bookMove;
  if (bookMove == 0) return false;
  const int16_t from = state.geometry.numberToSquare[bookMove / 100];
  const int16_t to = state.geometry.numberToSquare[bookMove % 100];
  // The search keeps the book's move as the killer of its next think's first ply.
  SearchState& chosen = g.search.searchState;
  chosen.bestFrom[1] = from;
  chosen.bestDir[1] = static_cast<int16_t>(to - from);
  chosen.bestValue[1] = 0;
  if (findLegalMove(position, state.geometry, state.moveStack, from, to) != 0) {
    if (view.escapeBeforeBookMove()) chosen.abortState = AbortState::ESCAPE;
    return true;
  }
  view.badBook();
  // The check replaced the turn's continuation list: it is listed again.
  if (position.captureContinues == 1)
    findLegalMove(position, state.geometry, state.moveStack, position.continuingSquare, -1);
  return false;
}

bool kingOnBoard(const Search& search) {
  const int16_t* pieceCount = search.evalTables.pieceCount;
  return pieceCount[WHITE_KING] + pieceCount[BLACK_KING] != 0;
}

}  // namespace

TurnEnd playComputerTurn(const ComputerGame& g, TurnView& view) {
  GameState& state = g.state;
  Position& position = state.position;
  Search& search = g.search;
  view.turnBegins();
  prepareRootList(state);
  // Every jump of the turn thinks within the budget and the probe margin of the turn's
  // start: the margin widens once no king stands on the board, and a jump that takes the
  // last king must not widen it in mid-turn.
  search.takePosition(position, state.geometry, g.variant);
  search.countPieces();
  search.computeTimeBudget(state.computerMoveCount, state.computerSeconds);
  const ThinkRequest request{search.engineParams.level, 0, state.computerMoveCount, state.computerSeconds, true};
  for (;;) {
    search.prepareThink();
    int16_t from = 0;
    int16_t offset = 0;
    bool abandoned = false;
    if (takeBookMove(g, view)) {
      from = search.searchState.bestFrom[1];
      offset = search.searchState.bestDir[1];
      abandoned = search.searchState.abortState == AbortState::ESCAPE;
    } else {
      ThinkRequest jump = request;
      jump.iq = search.engineParams.iqLevel;
      jump.randomState = g.randomState;
      const ThinkResult result = search.think(position, state.geometry, g.variant, jump);
      g.randomState = result.randomState;
      if (result.moveCount == 0 || (g.variant.mode == KING_RACE && kingOnBoard(search))) {
        view.gameOver();
        return TurnEnd::GAME_OVER;
      }
      from = result.from;
      offset = result.offset;
      abandoned = result.abandoned;
    }
    if (abandoned) {
      state.autoPlay = false;
      position.color = opponent(position.color);
      view.abandoned();
      return TurnEnd::ABANDONED;
    }
    state.moveSeconds = search.thinkSeconds();
    state.computerSeconds += state.moveSeconds;
    const int16_t to = static_cast<int16_t>(from + offset);
    // A book move shows the positions of the think before it.
    view.moveChosen(from, to, search.searchState.positionCount, search.searchState.bestValue[1]);
    PlayedMove played{};
    if (playGameMove(position, state.geometry, state.moveStack, state.gameRecord, from, to, &played) != 0) {
      view.illegalMove();
      return TurnEnd::ILLEGAL;
    }
    view.jumpPlayed(played);
    // The same piece jumps again: its continuations are the next think's root list.
    if (position.captureContinues != 1 || position.promotedCount != 0) break;
  }
  ++state.computerMoveCount;
  return TurnEnd::MOVED;
}
