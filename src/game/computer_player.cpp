#include "game/computer_player.h"

#include "book/book.h"
#include "engine/engine.h"
#include "game/game_search.h"
#include "game/switches.h"
#include "rules/board.h"
#include "rules/moves.h"
#include "rules/random.h"

namespace {

// The piece that has jumped and must jump again, when a capture sequence is in progress.
bool captureInProgress() {
  return game.position.continuingSquare != 0 &&
         (game.position.board[game.position.continuingSquare] & game.position.color) != 0;
}

// The root list of the turn. In the middle of a capture sequence (say the user left it
// with ESC) only the jumping piece may go on, so the think starts from its jumps.
void prepareRootList() {
  game.position.captureContinues = 0;
  if (captureInProgress()) {
    findLegalMove(game.position, game.geometry, game.moveStack, game.position.continuingSquare, -1);
    game.position.captureContinues = 1;
  } else {
    listLegalMoves(game.position, game.geometry, game.moveStack);
  }
}

// The book's move as the turn's best move, when the rules accept it.
bool takeBookMove(TurnView& view) {
  if (gameSearch.engineParams.openingBookMode == 0) return false;
  const BookQuery query{game.gameRecord, gameVariant, game.position.fromStartPosition, game.geometry.numberToSquare};
  const int16_t bookMove = bookLookup(query, randomState).bookMove;
  if (bookMove == 0) return false;
  const int16_t from = game.geometry.numberToSquare[bookMove / 100];
  const int16_t to = game.geometry.numberToSquare[bookMove % 100];
  SearchState& chosen = gameSearch.searchState;
  chosen.bestFrom[1] = from;
  chosen.bestDir[1] = static_cast<int16_t>(to - from);
  chosen.bestValue[1] = 0;
  if (findLegalMove(game.position, game.geometry, game.moveStack, from, to) != 0) {
    if (view.escapeBeforeBookMove()) chosen.abortState = AbortState::ESCAPE;
    return true;
  }
  view.badBook();
  // The check replaced the turn's continuation list: it is listed again.
  if (game.position.captureContinues == 1)
    findLegalMove(game.position, game.geometry, game.moveStack, game.position.continuingSquare, -1);
  return false;
}

bool kingOnBoard() {
  const int16_t* pieceCount = gameSearch.evalTables.pieceCount;
  return pieceCount[WHITE_KING] + pieceCount[BLACK_KING] != 0;
}

}  // namespace

TurnEnd playComputerTurn(TurnView& view) {
  view.turnBegins();
  prepareRootList();
  // Every jump of the turn thinks within the budget and the probe margin of the turn's
  // start: the margin widens once no king stands on the board, and a jump that takes the
  // last king must not widen it in mid-turn.
  Search& search = gameSearch;
  search.takePosition(game.position, game.geometry, gameVariant);
  search.countPieces();
  search.computeTimeBudget(game.computerMoveCount, game.computerSeconds);
  const ThinkRequest request{search.engineParams.level, 0, game.computerMoveCount, game.computerSeconds, true};
  for (;;) {
    search.prepareThink();
    int16_t from = 0;
    int16_t offset = 0;
    bool abandoned = false;
    if (takeBookMove(view)) {
      from = search.searchState.bestFrom[1];
      offset = search.searchState.bestDir[1];
      abandoned = search.searchState.abortState == AbortState::ESCAPE;
    } else {
      ThinkRequest jump = request;
      jump.iq = search.engineParams.iqLevel;
      jump.randomState = randomState;
      const ThinkResult result = search.think(game.position, game.geometry, gameVariant, jump);
      randomState = result.randomState;
      if (result.moveCount == 0 || (gameVariant.mode == KING_RACE && kingOnBoard())) {
        view.gameOver();
        return TurnEnd::GAME_OVER;
      }
      from = result.from;
      offset = result.offset;
      abandoned = result.abandoned;
    }
    if (abandoned) {
      game.autoPlay = false;
      game.position.color = opponent(game.position.color);
      view.abandoned();
      return TurnEnd::ABANDONED;
    }
    game.moveSeconds = search.thinkSeconds();
    game.computerSeconds += game.moveSeconds;
    const int16_t to = static_cast<int16_t>(from + offset);
    // A book move shows the positions of the think before it.
    view.moveChosen(from, to, search.searchState.positionCount, search.searchState.bestValue[1]);
    PlayedMove played{};
    if (playGameMove(game.position, game.geometry, game.moveStack, game.gameRecord, from, to, &played) != 0) {
      view.illegalMove();
      return TurnEnd::ILLEGAL;
    }
    view.jumpPlayed(played);
    // The same piece jumps again: its continuations are the next think's root list.
    if (game.position.captureContinues != 1 || game.position.promotedCount != 0) break;
  }
  ++game.computerMoveCount;
  return TurnEnd::MOVED;
}
