// The computer turn: time budget, book or think, the move played jump by jump.
#include "game/computer_turn.h"

#include "book/book.h"
#include "display/panel.h"
#include "display/text.h"
#include "display/video.h"
#include "engine/engine.h"
#include "game/game_over.h"
#include "game/noise.h"
#include "game/shown_move.h"
#include "game/status_panel.h"
#include "game/switches.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/sound.h"
#include "rules/board.h"
#include "rules/moves.h"
#include "rules/shared_records.h"


namespace {

constexpr int16_t BEST_LINE_ROW_WIDTH = 79;
constexpr const char* ILLEGAL_COMPUTER_MOVE = "BUG! Illegal comp move ??\n";

// The piece that has jumped and must jump again, when a capture sequence is in progress.
bool captureInProgress() {
  return position.continuingSquare != 0 && (position.board[position.continuingSquare] & position.color) != 0;
}

// The root list of the turn. In the middle of a capture sequence (say the user left it
// with ESC) only the jumping piece may go on, so the think starts from its jumps.
void prepareRootList() {
  position.captureContinues = 0;
  if (captureInProgress()) {
    findLegalMove(position, geometry, moveStack, position.continuingSquare, -1);
    position.captureContinues = 1;
  } else {
    listLegalMoves(position, geometry, moveStack);
  }
  countPieces();
}

// The book's move as the turn's best move, when the rules accept it. ESC pressed just
// before it is played abandons the move like ESC during a think.
bool takeBookMove() {
  if (engineParams.openingBookMode == 0) return false;
  bookLookup();
  if (bookLookupState.bookMove == 0) return false;
  const int16_t from = geometry.numberToSquare[bookLookupState.bookMove / 100];
  const int16_t to = geometry.numberToSquare[bookLookupState.bookMove % 100];
  searchState.bestFrom[1] = from;
  searchState.bestDir[1] = static_cast<int16_t>(to - from);
  searchState.bestValue[1] = 0;
  if (findLegalMove(position, geometry, moveStack, from, to) != 0) {
    if (pollKey() == KEY_ESC) searchState.abortState = AbortState::ESCAPE;
    return true;
  }
  sweepSound();
  showPanelLine("Bad Book!", PANEL_MESSAGE);
  // The check replaced the continuation list that the think would start from.
  if (position.captureContinues == 1) findLegalMove(position, geometry, moveStack, position.continuingSquare, -1);
  return false;
}

bool kingOnBoard() { return evalTables.pieceCount[WHITE_KING] + evalTables.pieceCount[BLACK_KING] != 0; }

// The user pressed ESC: no move, and the same side is to move after the caller's pass.
void abandonMove() {
  game.autoPlay = false;
  position.color = opponent(position.color);
  makeNoise();
  while (pollKey() == KEY_ESC) {
  }
}

void showMoveStatistics(int16_t from, int16_t to) {
  setTextColour(COLOUR_GREEN);
  showPanelNumber("#Mov: ", game.computerMoveCount + 1, PANEL_MOVE_NUMBER);
  showPanelLine("#Sec: ", PANEL_TIME_SPENT);
  putNumber(game.computerSeconds);
  showPanelLine("Sec: ", PANEL_SECONDS);
  putNumber(game.moveSeconds);
  showPanelLine("Pos: ", PANEL_POSITIONS);
  putNumber(searchState.positionCount);
  setTextColour(COLOUR_LIGHT_GREY);
  showPanelLine("Best: ", PANEL_BEST);
  putMoveText(from, static_cast<int16_t>(to - from));
  putChar(' ');
  showPanelLine("Eval: ", PANEL_EVAL);
  putNumber(searchState.bestValue[1]);
  showPanelLine("", PANEL_SEARCHED);
}

}  // namespace

void showBestLineState() {
  const char* text = game.bestLineOn == 1 ? "Best-line ON. (CTRL-B disables)"
                                          : "Best-line OFF. (CTRL-B enables)";
  setTextCursor(1, display.layout.screenRows);
  setTextColour(COLOUR_GREEN);
  int16_t written = 0;
  for (; text[written] != 0; ++written) putChar(text[written]);
  for (; written < BEST_LINE_ROW_WIDTH; ++written) putChar(' ');
}

void computerTurn() {
  drawStatusPanel();
  showBestLineState();
  showPanelLine("", PANEL_MESSAGE);
  showPanelLine("", PANEL_PROMPT);
  setTextColour(COLOUR_GREEN);
  prepareRootList();
  // Every jump of the turn thinks within the budget and the probe margin of the turn's
  // start: the margin widens once no king stands on the board, and a jump that takes the
  // last king must not widen it in mid-turn.
  countPieces();
  computeTimeBudget(game.computerMoveCount, game.computerSeconds);
  const ThinkRequest request{engineParams.level, 0, game.computerMoveCount, game.computerSeconds, true};
  for (;;) {
    prepareThink();
    int16_t from = 0;
    int16_t offset = 0;
    bool abandoned = false;
    if (takeBookMove()) {
      from = searchState.bestFrom[1];
      offset = searchState.bestDir[1];
      abandoned = searchState.abortState == AbortState::ESCAPE;
    } else {
      bookLookupState.bookMove = 0;
      ThinkRequest jump = request;
      jump.iq = engineParams.iqLevel;
      const ThinkResult result = think(position, jump);
      if (result.moveCount == 0 || (gameVariant.mode == KING_RACE && kingOnBoard())) {
        checkGameOver();
        sweepSound();
        return;
      }
      from = result.from;
      offset = result.offset;
      abandoned = result.abandoned;
    }
    if (abandoned) {
      abandonMove();
      return;
    }
    game.moveSeconds = thinkSeconds();
    game.computerSeconds += game.moveSeconds;
    const int16_t to = static_cast<int16_t>(from + offset);
    showMoveStatistics(from, to);
    if (playShownMove(from, to, MoveShow::ANIMATED) == 1) {
      putString(ILLEGAL_COMPUTER_MOVE);
      consistencyStop(ILLEGAL_COMPUTER_MOVE);
    }
    // The same piece jumps again: its continuations are the next think's root list.
    if (position.captureContinues != 1 || position.promotedCount != 0) break;
  }
  ++game.computerMoveCount;
}
