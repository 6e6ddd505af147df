// Squares, the frame and whole-board redraws, in the normal view or turned by half a
// turn. Nothing on the screen is remembered: every redraw reads the board afresh.
#include "display/board_draw.h"

#include "display/panel.h"
#include "display/sprites.h"
#include "display/video.h"
#include "rules/board.h"


namespace {

bool vga() { return display.displayKind == DISPLAY_VGA; }

// Sprites lie back to back, so sprite k starts k * spriteBytes in. Nothing here checks k; callers
// must keep it within the set.
const uint8_t* sprite(int16_t k) { return activeSprites + k * display.layout.spriteBytes; }

// The screen place of a board column or row, undoing or applying the half turn (the
// mapping is its own inverse).
int16_t screenColumn(int16_t column) {
  // On a board 8 wide, column 1 goes to 8 and 8 to 1; the + 1 is there because columns count from
  // 1.
  return display.boardInverted ? static_cast<int16_t>(gameVariant.width + 1 - column) : column;
}
int16_t screenRow(int16_t row) {
  return display.boardInverted ? static_cast<int16_t>(gameVariant.height + 1 - row) : row;
}

// The result is in byte columns, not pixels: with squares 6 bytes wide, screen column 3 starts 12
// bytes right of boardLeft.
int16_t squareX(int16_t screenCol) {
  return static_cast<int16_t>((screenCol - 1) * display.layout.squareWidth + display.layout.boardLeft);
}
int16_t squareY(int16_t screenRw) {
  return static_cast<int16_t>((screenRw - 1) * display.layout.squareHeight + display.layout.boardTop);
}

void fillSquare(int16_t x, int16_t y, uint8_t pattern, uint8_t planeMask) {
  fillPattern(x, y, display.layout.squareWidth, display.layout.squareHeight, pattern, planeMask);
}

}  // namespace

// Takes board coordinates and turns them itself, so callers must not pass screen places.
void paintSquare(int16_t column, int16_t row, int16_t code) {
  const int16_t x = squareX(screenColumn(column));
  const int16_t y = squareY(screenRow(row));
  switch (code) {
    case EMPTY:
      if (vga()) fillSquare(x, y, 0xFF, planesMaskedFor(COLOUR_CYAN));
      else fillSquare(x, y, 0x00, 0);
      break;
    case BLACK_MAN:
    case BLACK_KING:
    case WHITE_MAN:
    case WHITE_KING:
      // The sprite index is the piece code less 2, so the piece codes and the order of the sprites
      // must change together.
      putBitmap(x, y, display.layout.squareWidth, display.layout.squareHeight, sprite(static_cast<int16_t>(code - 2)));
      break;
    case DRAW_LIGHT:
      if (vga()) fillSquare(x, y, 0xFF, planesMaskedFor(COLOUR_LIGHT_BLUE));
      else fillSquare(x, y, 0xAA, 0);   // every other pixel
      break;
    case DRAW_HIGHLIGHT:
      if (vga()) putBitmap(x, y, display.layout.squareWidth, display.layout.squareHeight, sprite(4));
      else fillSquare(x, y, 0xFF, 0);
      break;
    default:
      break;   // not a draw code: leave the square as it is
  }
}

void drawCell(const Position& position, const Geometry& geometry, int16_t column, int16_t row, int16_t code) {
  if (code == DRAW_FROM_BOARD) {
    const int index = row * geometry.stride + column;
    if (index < 0 || index >= BOARD_CELLS) return;
    // Inside the board OFFBOARD marks the squares that are not played on, which are painted as
    // light ones.
    code = position.board[index] == OFFBOARD ? DRAW_LIGHT : position.board[index];
  }
  paintSquare(column, row, code);
}

// Splits a board index back into column and row: with a stride of 9, index 21 is column 3, row 2.
// A stride of zero would divide by zero, hence the early return.
void drawSquare(const Position& position, const Geometry& geometry, int16_t index, int16_t code) {
  if (geometry.stride <= 0) return;
  drawCell(position, geometry, static_cast<int16_t>(index % geometry.stride), static_cast<int16_t>(index / geometry.stride), code);
}

// Unlike paintSquare, this takes screen places, so a turned board does not move the tiles.
void drawTile(int16_t column, int16_t row, int16_t tile) {
  if (tile < 0 || tile >= TITLE_TILES) return;
  putBitmap(squareX(column), squareY(row), display.layout.squareWidth, display.layout.squareHeight, sprite(tile));
}

// The frame lies just outside the squares, at right and bottom the first byte column and line past
// them, so repainting a square leaves it whole. Mask 6 keeps planes 1 and 2 clear on VGA.
void drawBoardFrame() {
  const int16_t left = display.layout.boardLeft, top = display.layout.boardTop;
  const int16_t right = static_cast<int16_t>(display.layout.squareWidth * gameVariant.width + left);
  const int16_t bottom = static_cast<int16_t>(display.layout.squareHeight * gameVariant.height + top);
  const uint8_t horizontal = vga() ? 0xFF : 0xAA;   // dotted on the two-colour screen
  fillPattern(left, static_cast<int16_t>(top - 1), static_cast<int16_t>(right - left), 1, horizontal, 6);
  fillPattern(left, bottom, static_cast<int16_t>(right - left), 1, horizontal, 6);
  fillPattern(static_cast<int16_t>(left - 1), top, 1, static_cast<int16_t>(bottom - top),
              vga() ? 0x01 : 0x02, 6);
  fillPattern(right, top, 1, static_cast<int16_t>(bottom - top), 0x80, 6);
}

void redrawBoard(const Position& position, const Geometry& geometry) {
  applyPalette();
  for (int16_t column = 1; column <= gameVariant.width; ++column)
    for (int16_t row = 1; row <= gameVariant.height; ++row) drawCell(position, geometry, column, row, DRAW_FROM_BOARD);
  drawBoardFrame();
}

void redrawCorner(const Position& position, const Geometry& geometry, int16_t widthBytes, int16_t textRows) {
  if (display.layout.squareWidth <= 0 || display.layout.squareHeight <= 0) return;
  // The + 1 covers a partly touched square: 20 bytes over 6-byte squares gives 4 columns. An exact
  // multiple redraws one more than needed, and the limits below stop at the board's edge.
  int16_t columns = static_cast<int16_t>(widthBytes / display.layout.squareWidth + 1);
  int16_t rows = static_cast<int16_t>(textRows * display.layout.rowHeight / display.layout.squareHeight + 1);
  if (columns > gameVariant.width) columns = gameVariant.width;
  if (rows > gameVariant.height) rows = gameVariant.height;
  // The loop walks screen places, but drawCell expects board ones and turns them again. The two
  // turns cancel, so the top left of the screen is redrawn in either view.
  for (int16_t screenCol = 1; screenCol <= columns; ++screenCol)
    for (int16_t screenRw = 1; screenRw <= rows; ++screenRw)
      drawCell(position, geometry, screenColumn(screenCol), screenRow(screenRw), DRAW_FROM_BOARD);
  drawBoardFrame();
}

// Numbers are drawn over the squares, so this must follow the board's redraw; painting a square
// later wipes its number.
void drawBoardNumbers(const Geometry& geometry) {
  if (!vga()) return;
  for (int16_t number = 1; number <= geometry.playableCount; ++number) {
    const int16_t index = geometry.numberToSquare[number];
    const int16_t x = squareX(screenColumn(static_cast<int16_t>(index % geometry.stride)));
    const int16_t y = squareY(screenRow(static_cast<int16_t>(index / geometry.stride)));
    // Tens go in the square's first byte column and units in the second, so 7 leaves the first
    // untouched and lines up with the units of 17.
    if (number >= 10) drawGlyph(x, y, '0' + number / 10, 19);
    drawGlyph(static_cast<int16_t>(x + 1), y, '0' + number % 10, 19);
  }
}
