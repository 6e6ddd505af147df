// The game screen's commands that are more than a switch.
#include "game/commands.h"

#include "display/board_draw.h"
#include "display/line_input.h"
#include "display/panel.h"
#include "display/text.h"
#include "display/video.h"
#include "game/game_search.h"
#include "game/menu.h"
#include "game/pages.h"
#include "game/switches.h"
#include "game/viewer.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/sound.h"
#include "rules/board.h"
#include "rules/moves.h"

// Carries out game-screen commands directly on the shared game and gameSearch records. Those that
// draw over the board repaint it from the game's position before they return, so nothing of the
// picture beneath has to be saved. A failed load leaves a flag that a later call uses to take its
// message down.
void showMoves() {
  listLegalMoves(game.position, game.geometry, game.moveStack);
  setTextColour(COLOUR_LIGHT_RED);
  showPanelLine("Try THESE!", PANEL_MESSAGE);
  showPanelLine("Hit SPACE...", PANEL_PROMPT);
  // The list counts from 1, and a piece with several moves is drawn once for each.
  for (int16_t i = 1; i <= game.moveStack.moveCount; ++i)
    drawSquare(game.position, game.geometry, game.moveStack.moves[i].from, DRAW_HIGHLIGHT);
  sweepSound();
  waitSpaceOrClick();
  redrawBoard(game.position, game.geometry);
  showPanelLine("", PANEL_MESSAGE);
  showPanelLine("", PANEL_PROMPT);
}

// Keeps the level within 0 to 10: from 9, a delta of 5 gives 14, cut to 10.
void changeLevel(int16_t delta) {
  gameSearch.engineParams.level += delta;
  if (gameSearch.engineParams.level <= 0) {
    gameSearch.engineParams.level = 0;
    gameSearch.engineParams.iqLevel = 20;
  }
  // The time budget follows the average so far: a new level starts the average afresh.
  game.computerSeconds = 0;
  // Both totals must go together: 10 moves in 50 seconds at level 5 would otherwise count as 50
  // seconds saved at level 10, and computeTimeBudget would grant 19 seconds instead of 10.
  game.computerMoveCount = 0;
  if (gameSearch.engineParams.level > 10) gameSearch.engineParams.level = 10;
}

void clearLoadMessage() {
  if (!game.loadMessageShown) return;
  showPanelLine("", PANEL_MOVE_NUMBER);
  game.loadMessageShown = false;
}

void viewGameFile() {
  setTextColour(COLOUR_LIGHT_RED);
  showPanelLine("View:", PANEL_CURSOR);
  sweepSound();
  inputLine(gameFileName, 12);
  if (gameFileName[0] == 0) return;
  showPanelLine("", PANEL_MOVE_NUMBER);
  if (loadGameFile()) {
    replayRecord(1);
    showPanelLine("", PANEL_LEVEL);
    showPanelLine("", PANEL_HINT);
  } else {
    game.loadMessageShown = true;
  }
}

void showBoardNumbers() {
  if (display.displayKind != DISPLAY_VGA) return;
  drawBoardNumbers(game.geometry);
  // Otherwise a button still held could end the wait at once.
  waitMouseRelease();
  while (pollKey() == 0 && pollMouse() == 0) {
  }
  redrawBoard(game.position, game.geometry);
}

void showInformationPages() {
  showNotice(NOTICE_ABOUT);
  do {
    showMakerPages();
    showMakerSummary();  // from the game the typing page always follows
  } while (showTypingPage());
  initGraphicsScreen();
  redrawBoard(game.position, game.geometry);
}

void showHelpFromGame() {
  showHelp();
  screenCurtain(true);
  redrawBoard(game.position, game.geometry);
  screenCurtain(false);
}
