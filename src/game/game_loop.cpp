// The game loop: each pass redraws the panel, asks whether the game is over, waits for
// a key, a click or the menu while the cursor blinks, and dispatches the command.
#include "game/game_loop.h"

#include "display/board_draw.h"
#include "display/panel.h"
#include "display/text.h"
#include "display/video.h"
#include "game/commands.h"
#include "game/computer_turn.h"
#include "game/game_keys.h"
#include "game/game_over.h"
#include "game/human_move.h"
#include "game/menu.h"
#include "game/status_panel.h"
#include "game/switches.h"
#include "game/viewer.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/sound.h"
#include "rules/board.h"
#include "rules/record.h"

constexpr int16_t MOUSE_CHOICE = 100;

namespace {

// What the loop keeps from one pass to the next.
struct LoopState {
  int32_t blinkPhase = 0;   // the last (ticks AND 4) seen by the cursor blink
  int16_t commandKey = 0;
  int16_t keyIndex = -1;    // position in GAME_KEYS, -1 absent, 100 a mouse choice
  bool leftClick = false;   // the command is a left click on a square
};
LoopState loop;

}  // namespace

static void startGame() {
  game.gameRecord.gameComment[0] = 0;
  setupBoard(gameVariant, game.position, game.geometry, game.gameRecord);
  resetGameCounters();
  game.gameRecord.startColor = game.position.color;
  game.cursorColumn = static_cast<int16_t>(gameVariant.width / 2);
  game.cursorRow = static_cast<int16_t>(gameVariant.height / 2);
  game.twoPlayer = false;
  screenCurtain(true);
  mouseReset();
  redrawBoard(game.position, game.geometry);
  setTextColour(COLOUR_YELLOW);
  screenCurtain(false);
}

static void blinkCursor() {
  int32_t phase = readTicks() & 4;
  if (phase == loop.blinkPhase) return;
  loop.blinkPhase = phase;
  waitRetrace();
  if (!game.cursorOn) return;
  mouseHide();
  drawCell(game.position, game.geometry, game.cursorColumn, game.cursorRow, loop.blinkPhase == 4 ? DRAW_FROM_BOARD : DRAW_HIGHLIGHT);
  mouseShow();
}

// Moves the cursor to a clicked square.
static void moveCursorTo(int16_t square) {
  mouseHide();
  drawCell(game.position, game.geometry, game.cursorColumn, game.cursorRow, DRAW_FROM_BOARD);
  mouseShow();
  game.cursorColumn = static_cast<int16_t>(square % game.geometry.stride);
  game.cursorRow = static_cast<int16_t>(square / game.geometry.stride);
}

// Reads the mouse: a left click acts as RETURN on the clicked square, the right button
// opens the menu. Returns false when the menu's "Q U I T" ends the game.
static bool readMouse() {
  int16_t buttons = pollMouse();
  if (buttons == MOUSE_LEFT) {
    int16_t square = pointToSquare(mouse.mouseX, mouse.mouseY);
    if (square != 0) {
      moveCursorTo(square);
      loop.keyIndex = MOUSE_CHOICE;
      loop.commandKey = KEY_RETURN;
      loop.leftClick = true;
    }
  } else if (buttons == MOUSE_RIGHT) {
    int16_t item = pullDownMenu(MENU_WIDTH, MENU_ITEMS, MENU_TEXT);
    redrawCorner(game.position, game.geometry, 20, 12);
    if (item != 0) {
      loop.keyIndex = MOUSE_CHOICE;
      loop.commandKey = lastKey;
      if (loop.commandKey == 'q') return false;
    }
    mouseShow();
  }
  return true;
}

// Waits for a command while the cursor blinks. Returns false when the game ends.
static bool waitForCommand() {
  loop.leftClick = false;
  for (;;) {
    loop.commandKey = pollKey();
    lastKey = loop.commandKey;
    if (loop.commandKey == KEY_ESC) {  // stops automatic play, or else leaves the game
      if (!game.autoPlay) return false;
      game.autoPlay = false;
      loop.commandKey = 0;
    }
    if (loop.commandKey == KEY_CTRL_C) return false;
    if (game.autoPlay && loop.commandKey != 0) game.autoPlay = false;  // any key stops automatic play
    blinkCursor();
    if (!game.cursorOn && loop.commandKey == KEY_RETURN) loop.commandKey = 0;
    loop.keyIndex = findChar(GAME_KEYS, loop.commandKey & 0xFF);
    if (mouse.mousePresent && !readMouse()) return false;
    if (loop.keyIndex >= 0 || game.autoPlay) return true;
  }
}

static void moveCursor(int16_t direction) {
  int16_t dc, dr;
  keyStep(direction, &dc, &dr);
  int16_t column = static_cast<int16_t>(game.cursorColumn + dc);
  int16_t row = static_cast<int16_t>(game.cursorRow + dr);
  if (column < 1 || column > gameVariant.width || row < 1 || row > gameVariant.height) return;
  game.cursorColumn = column;
  game.cursorRow = row;
}

static void passTurn() { game.position.color = opponent(game.position.color); }

// Every test that matches acts: "x" both passes the move and restarts the record.
static void dispatch(int16_t key) {
  if (key == KEY_CTRL_B) {
    game.bestLineOn = static_cast<int16_t>(1 - game.bestLineOn);
    showBestLineState();
  }
  if (key == SCAN_F5) game.twoPlayer = !game.twoPlayer;
  if (key == SCAN_F7) {
    sound.soundOn = static_cast<int16_t>(1 - sound.soundOn);
    showSwitch("Sound ", sound.soundOn);
  }
  if (key == KEY_RETURN && checkGameOver() == 0 && enterHumanMove() == 1) {
    passTurn();
    if (!game.twoPlayer) {
      computerTurn();
      passTurn();
    }
  }
  if (key == 'x') passTurn();
  if (key == 'k' || key == 'e' || key == 'w' || key == 'b' || key == 'W' || key == 'B' ||
      key == 'x') {  // 'B' is also F8
    makeStartPosition();
    playTone(1000, 2);
  }
  if (key == 'v') viewGameFile();
  if (key == 'u') undoMove();
  if (key == '.') showBoardNumbers();
  if (key == SCAN_F1) showMoves();
  if (key == '+') changeLevel(1);
  if (key == '-') changeLevel(-1);
  if (key == SCAN_F3) game.autoPlay = true;
  if (game.autoPlay) key = SCAN_F2;
  if (key == SCAN_F2 || key == 'g') {  // "Computer Go"
    computerTurn();
    passTurn();
  }
  if (key == '*') showInformationPages();
  if (key == 'm') {
    display.paletteScheme = static_cast<int16_t>(PALETTE_ALTERNATIVE - display.paletteScheme);
    applyPalette();
  }
  if (key == SCAN_F6) {
    display.boardInverted = static_cast<int16_t>(1 - display.boardInverted);
    redrawBoard(game.position, game.geometry);
    showSwitch("Invert ", display.boardInverted);
  }
  if (key == SCAN_F9) {
    game.cursorOn = !game.cursorOn;
    showSwitch("Cursor ", game.cursorOn);
  }
  if (key == SCAN_F10) showHelpFromGame();
}

void playGame() {
  startGame();
  for (;;) {
    drawStatusPanel();
    checkGameOver();
    lastKey = 0;
    if (!game.autoPlay) {
      drawCell(game.position, game.geometry, game.cursorColumn, game.cursorRow, game.cursorOn ? DRAW_HIGHLIGHT : DRAW_FROM_BOARD);
    }
    mouseShow();
    if (!waitForCommand()) return;
    mouseHide();
    clearLoadMessage();
    if (loop.keyIndex >= DIRECTIONS) loop.keyIndex = static_cast<int16_t>(loop.keyIndex - DIRECTIONS);  // keypad to digits
    drawCell(game.position, game.geometry, game.cursorColumn, game.cursorRow, DRAW_FROM_BOARD);
    if (loop.keyIndex < DIRECTIONS && !game.autoPlay) {
      moveCursor(loop.keyIndex);
      continue;
    }
    dispatch(loop.commandKey);
    // A click acts once: a button still held after the move is not a second click.
    if (loop.leftClick) waitMouseRelease();
  }
}
