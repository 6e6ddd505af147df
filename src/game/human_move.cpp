// Human move entry. Legality is the rules' affair; this only asks and reports.
#include "game/human_move.h"

#include "display/board_draw.h"
#include "display/panel.h"
#include "display/text.h"
#include "game/game_keys.h"
#include "game/menu.h"
#include "game/shown_move.h"
#include "game/switches.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/sound.h"
#include "rules/board.h"
#include "rules/moves.h"

void showCandidates(int16_t flag) {
  for (int16_t i = 1; i <= game.moveStack.moveCount; ++i) {
    int16_t from = game.moveStack.moves[i].from;
    int16_t to = static_cast<int16_t>(from + game.moveStack.moves[i].offset);
    drawSquare(game.position, game.geometry, from, flag ? EMPTY : game.position.board[from]);
    drawSquare(game.position, game.geometry, to, flag ? game.position.board[from] : EMPTY);
  }
}

// One flicker cycle of the candidates; a key read at its start skips the tone and the
// waits, and so does a click, which is left for the destination's read. Returns the key
// read.
static int16_t flickerCandidates() {
  int16_t key = pollKey();
  waitRetrace();
  mouseHide();
  showCandidates(1);
  putPanelText("Select Direction", PANEL_CURSOR);
  putPanelText("(Hit 1,3,7,9)", PANEL_ENTRY);
  mouseShow();
  if (key == 0 && peekMouse() != MOUSE_LEFT) {
    playTone(static_cast<int16_t>((game.cursorColumn + game.cursorRow) * 50 + 100), 3);
    waitFrames(4);
  }
  mouseHide();
  showCandidates(0);
  showPanelLine("", PANEL_CURSOR);
  showPanelLine("", PANEL_ENTRY);
  mouseShow();
  if (key == 0 && peekMouse() != MOUSE_LEFT) waitFrames(7);
  return key;
}

// The displacement the user picks for the piece on `from`, or 0 when abandoned.
static int16_t chooseDisplacement(int16_t from) {
  if (game.moveStack.moveCount == 1) {  // the only move is played without asking
    lastKey = -1;
    return game.moveStack.moves[1].offset;
  }
  for (;;) {
    lastKey = flickerCandidates();
    if (lastKey == KEY_ESC || lastKey == KEY_RETURN) return 0;
    int16_t k = findChar(DIRECTION_KEYS, lastKey);
    if (pollMouse() == MOUSE_LEFT) {
      int16_t square = pointToSquare(mouse.mouseX, mouse.mouseY);
      if (square != 0 && square != from) {  // a click on the piece itself is ignored
        lastKey = -1;
        return static_cast<int16_t>(square - from);
      }
    }
    if (k != -1) {
      if (k >= DIRECTIONS) k = static_cast<int16_t>(k - DIRECTIONS);   // keypad to digits
      int16_t dc, dr;
      keyStep(k, &dc, &dr);
      int16_t displacement = static_cast<int16_t>(dr * game.geometry.stride + dc);
      return game.moveStack.captureFound ? static_cast<int16_t>(2 * displacement) : displacement;
    }
  }
}

int16_t enterHumanMove() {
  int16_t from = static_cast<int16_t>(game.cursorRow * game.geometry.stride + game.cursorColumn);
  if (findLegalMove(game.position, game.geometry, game.moveStack, from, -1) == 0) {
    setTextColour(COLOUR_LIGHT_RED);
    showPanelLine(game.moveStack.captureFound ? "YOU MUST JUMP!" : "BAD MOVE!", PANEL_ENTRY);
    return 0;
  }
  for (;;) {  // one step, or one jump of a capture sequence
    mouseShow();
    int16_t displacement = chooseDisplacement(from);
    if (displacement == 0) return 0;
    mouseHide();
    int16_t to = static_cast<int16_t>(from + displacement);
    showPanelLine("Move:", PANEL_ENTRY);
    putMoveText(game.geometry, from, displacement);  // a square off the board shows as 0
    if (to < 1) return 0;
    if (playShownMove(from, to, MoveShow::ANIMATED) == 1) return 0;
    if (!game.position.captureContinues) return 1;
    from = to;  // the cursor follows the jumping piece
    game.cursorColumn = static_cast<int16_t>(to % game.geometry.stride);
    game.cursorRow = static_cast<int16_t>(to / game.geometry.stride);
  }
}
