// Mouse helpers of the game screens and the right-button pull-down menu.
#include "game/menu.h"

#include "display/board_draw.h"
#include "display/panel.h"
#include "display/text.h"
#include "display/video.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "rules/board.h"
#include "game/switches.h"

int16_t pointToSquare(int16_t x, int16_t y) {
  // Truncating division: the thin margins left of and above the board count as
  // column 1 and row 1.
  int16_t column = static_cast<int16_t>((x - display.layout.boardLeft * PIXELS_PER_BYTE) / (display.layout.squareWidth * PIXELS_PER_BYTE) + 1);
  int16_t row = static_cast<int16_t>((y - display.layout.boardTop) / display.layout.squareHeight + 1);
  if (column < 1 || column > gameVariant.width || row < 1 || row > gameVariant.height) return 0;
  if (display.boardInverted) {
    column = static_cast<int16_t>(gameVariant.width + 1 - column);
    row = static_cast<int16_t>(gameVariant.height + 1 - row);
  }
  return static_cast<int16_t>(row * game.geometry.stride + column);
}

// While a button is held the screen is modal: keys typed meanwhile are read and
// dropped (both halves of an extended key), which also keeps the key service running
// while only the mouse is watched.
static void dropKey() {
  if (pollKey() == KEY_EXTENDED) pollKey();
}

void waitMouseRelease() {
  while (pollMouse() != 0) dropKey();
}

void waitSpaceOrClick() {
  waitMouseRelease();
  mouseClickWanted(true);
  while (pollKey() != ' ' && pollMouse() != MOUSE_LEFT) {
  }
  mouseClickWanted(false);
}

static void putSpaces(int16_t count) {
  for (int16_t i = 0; i < count; ++i) putChar(' ');
}

void drawMenu(int16_t menuWidth, int16_t itemCount, const char* items) {
  setTextCursor(2, 1);
  putSpaces(menuWidth);
  const char* item = items;
  for (int16_t i = 1; i <= itemCount; ++i) {
    setTextCursor(2, static_cast<int16_t>(i + 1));
    putChar(' ');  // the marker cell
    putFixedField(item, '[', static_cast<int16_t>(menuWidth - 1));
    while (*item && *item != ']') ++item;
    if (!*item) return;  // a malformed list ends the menu without its frame
    ++item;
  }
  setTextCursor(2, static_cast<int16_t>(itemCount + 2));
  putSpaces(menuWidth);
  int16_t h = static_cast<int16_t>((itemCount + 2) * display.layout.rowHeight);
  fillPattern(0, 0, 1, h, 0xC0, 1);
  fillPattern(static_cast<int16_t>(menuWidth + 1), 0, 1, h, 0x03, 1);
  fillPattern(0, 0, static_cast<int16_t>(menuWidth + 2), 1, 0xFF, 1);
  fillPattern(0, h, static_cast<int16_t>(menuWidth + 2), 1, 0xFF, 1);
}

// The key of item n: the character right after its "[".
static int16_t itemKey(const char* items, int16_t n) {
  for (const char* p = items; *p; ++p) {
    if (*p == '[' && --n == 0) return static_cast<unsigned char>(p[1]);
  }
  return 0;
}

static void markItem(int16_t item, char mark) {
  setTextCursor(2, static_cast<int16_t>(item + 1));
  putChar(mark);
}

int16_t pullDownMenu(int16_t menuWidth, int16_t itemCount, const char* items) {
  setTextColour(COLOUR_LIGHT_GREEN);
  int16_t savedColumn = display.textCursorColumn;
  int16_t savedRow = display.textCursorRow;
  mouseHide();
  drawMenu(menuWidth, itemCount, items);
  mouseShow();
  setTextColour(COLOUR_WHITE);
  int16_t selected = 0;
  while (pollMouse() == MOUSE_RIGHT) {
    int16_t candidate = static_cast<int16_t>(mouse.mouseY / display.layout.rowHeight);
    if (mouse.mouseX > menuWidth * PIXELS_PER_BYTE || mouse.mouseY > (itemCount + 1) * display.layout.rowHeight - 2) candidate = 0;
    if (candidate != selected) {
      mouseHide();
      if (selected != 0) markItem(selected, ' ');
      selected = candidate;
      if (selected != 0) markItem(selected, '*');
      mouseShow();
    }
    dropKey();
  }
  mouseHide();  // the caller shows the pointer again once the board is repaired
  if (selected != 0) {
    int16_t key = itemKey(items, selected);
    if (key != 0) lastKey = key;
  }
  setTextCursor(savedColumn, savedRow);
  fillPattern(0, 0, static_cast<int16_t>(menuWidth + 2),
              static_cast<int16_t>((itemCount + 2) * display.layout.rowHeight + 1), 0, 0);
  return selected;
}
