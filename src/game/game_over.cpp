// Game over: the rules' end of the game (rules/game_end.h) announced on the panel.
#include "game/game_over.h"

#include "display/panel.h"
#include "display/text.h"
#include "game/switches.h"
#include "rules/board.h"
#include "rules/game_end.h"

int16_t checkGameOver() {
  const int16_t winner = gameWinner(game.position, game.geometry, game.moveStack, gameVariant.mode);
  if (winner == 0) return 0;
  setTextColour(COLOUR_LIGHT_RED);
  showPanelLine(winner == WHITE ? "White Wins!" : "Black Wins!", PANEL_MESSAGE);
  showPanelLine("Hit ESC..", PANEL_PROMPT);
  game.autoPlay = false;
  return winner == WHITE ? 2 : 1;
}
