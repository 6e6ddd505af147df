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
#include "game/record.h"
#include "game/switches.h"
#include "game/viewer.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/menu.h"
#include "platform/mouse.h"
#include "platform/sound.h"
#include "rules/board.h"

static int32_t blinkPhase = 0;   // the last (ticks AND 4) seen by the cursor blink
static int16_t commandKey = 0;
static int16_t keyIndex = -1;    // position in GAME_KEYS, -1 absent, 100 a mouse choice
constexpr int16_t MOUSE_CHOICE = 100;
static bool leftClick = false;   // the command is a left click on a square

static void startGame() {
  gameComment[0] = 0;
  setupBoard();
  startColor = color;
  cursorColumn = static_cast<int16_t>(gameVariant.width / 2);
  cursorRow = static_cast<int16_t>(gameVariant.height / 2);
  twoPlayer = 0;
  screenCurtain(true);
  mouseReset();
  redrawBoard();
  setTextColour(14);
  screenCurtain(false);
}

static void blinkCursor() {
  int32_t phase = readTicks() & 4;
  if (phase == blinkPhase) return;
  blinkPhase = phase;
  waitRetrace();
  if (!cursorOn) return;
  mouseHide();
  drawCell(cursorColumn, cursorRow, blinkPhase == 4 ? DRAW_FROM_BOARD : DRAW_HIGHLIGHT);
  mouseShow();
}

// Moves the cursor to a clicked square.
static void moveCursorTo(int16_t square) {
  mouseHide();
  drawCell(cursorColumn, cursorRow, DRAW_FROM_BOARD);
  mouseShow();
  cursorColumn = static_cast<int16_t>(square % stride);
  cursorRow = static_cast<int16_t>(square / stride);
}

// Reads the mouse: a left click acts as RETURN on the clicked square, the right button
// opens the menu. Returns false when the menu's "Q U I T" ends the game.
static bool readMouse() {
  int16_t buttons = pollMouse();
  if (buttons == 1) {
    int16_t square = pointToSquare(mouseX, mouseY);
    if (square != 0) {
      moveCursorTo(square);
      keyIndex = MOUSE_CHOICE;
      commandKey = 13;
      leftClick = true;
    }
  } else if (buttons == 2) {
    int16_t item = pullDownMenu(MENU_WIDTH, MENU_ITEMS, MENU_TEXT);
    redrawCorner(20, 12);
    if (item != 0) {
      keyIndex = MOUSE_CHOICE;
      commandKey = lastKey;
      if (commandKey == 'q') return false;
    }
    mouseShow();
  }
  return true;
}

// Waits for a command while the cursor blinks. Returns false when the game ends.
static bool waitForCommand() {
  leftClick = false;
  for (;;) {
    commandKey = pollKey();
    lastKey = commandKey;
    if (commandKey == 27) {  // ESC stops automatic play, or else leaves the game
      if (!autoPlay) return false;
      autoPlay = 0;
      commandKey = 0;
    }
    if (commandKey == 3) return false;
    if (autoPlay && commandKey != 0) autoPlay = 0;  // any key stops automatic play
    blinkCursor();
    if (!cursorOn && commandKey == 13) commandKey = 0;
    keyIndex = findChar(GAME_KEYS, commandKey & 0xFF);
    if (mousePresent && !readMouse()) return false;
    if (keyIndex >= 0 || autoPlay) return true;
  }
}

static void moveCursor(int16_t direction) {
  int16_t dc, dr;
  keyStep(direction, &dc, &dr);
  int16_t column = static_cast<int16_t>(cursorColumn + dc);
  int16_t row = static_cast<int16_t>(cursorRow + dr);
  if (column < 1 || column > gameVariant.width || row < 1 || row > gameVariant.height) return;
  cursorColumn = column;
  cursorRow = row;
}

static void passTurn() { color = static_cast<int16_t>(6 - color); }

// Every test that matches acts: "x" both passes the move and restarts the record.
static void dispatch(int16_t key) {
  if (key == 2) {  // CTRL-B
    bestLineOn = static_cast<int16_t>(1 - bestLineOn);
    showBestLineState();
  }
  if (key == 63) twoPlayer = static_cast<int16_t>(1 - twoPlayer);  // F5
  if (key == 65) {                                                 // F7
    soundOn = static_cast<int16_t>(1 - soundOn);
    showSwitch("Sound ", soundOn);
  }
  if (key == 13 && checkGameOver() == 0 && enterHumanMove() == 1) {
    passTurn();
    if (!twoPlayer) {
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
  if (key == 59) showMoves();  // F1
  if (key == '+') changeLevel(1);
  if (key == '-') changeLevel(-1);
  if (key == 61) autoPlay = 1;  // F3
  if (autoPlay) key = 60;
  if (key == 60 || key == 'g') {  // F2, "Computer Go"
    computerTurn();
    passTurn();
  }
  if (key == '*') showInformationPages();
  if (key == 'm') {
    paletteScheme = static_cast<int16_t>(16 - paletteScheme);
    applyPalette();
  }
  if (key == 64) {  // F6
    boardInverted = static_cast<int16_t>(1 - boardInverted);
    redrawBoard();
    showSwitch("Invert ", boardInverted);
  }
  if (key == 67) {  // F9
    cursorOn = static_cast<int16_t>(1 - cursorOn);
    showSwitch("Cursor ", cursorOn);
  }
  if (key == 68) showHelpFromGame();  // F10
}

void playGame() {
  startGame();
  for (;;) {
    drawStatusPanel();
    checkGameOver();
    lastKey = 0;
    if (!autoPlay) {
      drawCell(cursorColumn, cursorRow, cursorOn ? DRAW_HIGHLIGHT : DRAW_FROM_BOARD);
    }
    mouseShow();
    if (!waitForCommand()) return;
    mouseHide();
    clearLoadMessage();
    if (keyIndex > 7) keyIndex = static_cast<int16_t>(keyIndex - 8);  // keypad to digits
    drawCell(cursorColumn, cursorRow, DRAW_FROM_BOARD);
    if (keyIndex < 8 && !autoPlay) {
      moveCursor(keyIndex);
      continue;
    }
    dispatch(commandKey);
    // A click acts once: a button still held after the move is not a second click.
    if (leftClick) waitMouseRelease();
  }
}
