// Game over: NORMAL play is lost by the side left without a move, KAMIKAZI won by it,
// and KING_RACE goes to the first side to crown a king.
#include "game/game_over.h"

#include "display/panel.h"
#include "display/text.h"
#include "game/switches.h"
#include "rules/board.h"
#include "rules/moves.h"

// Kings of one side on the board.
static int16_t countKings(int16_t king) {
  int16_t kings = 0;
  for (int16_t i = 0; i <= lastSquare; ++i) kings = static_cast<int16_t>(kings + (board[i] == king));
  return kings;
}

int16_t checkGameOver() {
  resetMoveStack();
  buildPieceLists();
  captureFound = 0;
  generateMoves(color);
  int16_t whiteKings = countKings(WHITE_KING);
  int16_t winner;
  if (gameVariant.mode == KING_RACE && whiteKings + countKings(BLACK_KING) != 0) {
    winner = whiteKings != 0 ? WHITE : BLACK;
  } else {
    if (moveCount != 0) return 0;
    winner = opponent(color);  // the side that cannot move loses...
    if (gameVariant.mode == KAMIKAZI) winner = color;      // ...or, in KAMIKAZI, wins
  }
  setTextColour(COLOUR_LIGHT_RED);
  showPanelLine(winner == WHITE ? "White Wins!" : "Black Wins!", PANEL_MESSAGE);
  showPanelLine("Hit ESC..", PANEL_PROMPT);
  game.autoPlay = false;
  return winner == WHITE ? 2 : 1;
}
