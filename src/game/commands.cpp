// The game screen's commands that are more than a switch.
#include "game/commands.h"

#include "display/board_draw.h"
#include "display/panel.h"
#include "display/text.h"
#include "display/video.h"
#include "engine/params.h"
#include "game/pages.h"
#include "game/switches.h"
#include "game/viewer.h"
#include "platform/keyboard.h"
#include "platform/menu.h"
#include "platform/mouse.h"
#include "platform/sound.h"
#include "rules/board.h"
#include "rules/moves.h"

void showMoves() {
  resetMoveStack();
  buildPieceLists();
  captureFound = 0;
  generateMoves(color);
  if (captureFound) keepMaximumCaptures();
  setTextColour(12);
  showPanelLine("Try THESE!", 12);
  showPanelLine("Hit SPACE...", 13);
  for (int16_t i = 1; i <= moveCount; ++i) drawSquare(brd[i], DRAW_HIGHLIGHT);
  sweepSound();
  waitSpaceOrClick();
  redrawBoard();
  showPanelLine("", 12);
  showPanelLine("", 13);
}

void changeLevel(int16_t delta) {
  engineParams.level += delta;
  if (engineParams.level <= 0) {
    engineParams.level = 0;
    engineParams.iqLevel = 20;
  }
  // The time budget follows the average so far: a new level starts the average afresh.
  computerSeconds = 0;
  computerMoveCount = 0;
  if (engineParams.level > 10) engineParams.level = 10;
}

namespace {
// Row 5 holds "Cannot load ..." or "Bad game file!" from the last refused load.
constexpr int16_t LOAD_MESSAGE_ROW = 5;
bool loadMessageShown = false;
}  // namespace

void clearLoadMessage() {
  if (!loadMessageShown) return;
  showPanelLine("", LOAD_MESSAGE_ROW);
  loadMessageShown = false;
}

void viewGameFile() {
  setTextColour(12);
  showPanelLine("View:", 20);
  sweepSound();
  inputLine(gameFileName, 12);
  if (gameFileName[0] == 0) return;
  showPanelLine("", LOAD_MESSAGE_ROW);
  if (loadGameFile()) {
    replayRecord(1);
    showPanelLine("", 16);
    showPanelLine("", 17);
  } else {
    loadMessageShown = true;
  }
}

void showBoardNumbers() {
  if (displayKind != DISPLAY_VGA) return;
  drawBoardNumbers();
  waitMouseRelease();
  while (pollKey() == 0 && pollMouse() == 0) {
  }
  redrawBoard();
}

void showInformationPages() {
  showNotice(NOTICE_ABOUT);
  do {
    showMakerPages();
    showMakerSummary();  // from the game the typing page always follows
  } while (showTypingPage());
  initGraphicsScreen();
  redrawBoard();
}

void showHelpFromGame() {
  showHelp();
  screenCurtain(true);
  redrawBoard();
  screenCurtain(false);
}
