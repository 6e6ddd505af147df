// Squares, the half turn, the frame, redraws and the grid cells they paint over.
#include <gtest/gtest.h>

#include <cstring>

#include "display/sprites.h"
#include "display_fixture.h"
#include "game/switches.h"

namespace {

// The pixel colour of the screen at (p, l) on either display kind (CGA: 0 or 1).
int pixelAt(int p, int l) { return display.displayKind == DISPLAY_VGA ? vgaColour(p, l) : cgaPixel(p, l); }

// Every pixel of the rectangle in byte columns and lines holds `colour`.
bool filled(int x, int y, int widthBytes, int lines, int colour) {
  for (int l = y; l < y + lines; ++l)
    for (int p = x * 8; p < (x + widthBytes) * 8; ++p)
      if (pixelAt(p, l) != colour) return false;
  return true;
}

void fillGrid(char c) { std::memset(screen.grid, c, sizeof screen.grid); }

}  // namespace

using BoardDraw = DisplayTest;

TEST_F(BoardDraw, SquarePlacementInBothViews) {
  struct Case {
    int16_t kind, width, height, inverted, column, row, x, y;
  };
  // x is 1 plus the squares to the left times the square width, y the board top plus the rows
  // above times the square height. The first case turns (1, 1) to the far corner of an 8 x 8 board
  // with 6-byte, 48-line squares: x = 1 + 7 * 6 = 43, y = 18 + 7 * 48 = 354.
  const Case cases[] = {
      {DISPLAY_VGA, 8, 8, 1, 1, 1, 43, 354}, {DISPLAY_VGA, 8, 8, 0, 1, 1, 1, 18},
      {DISPLAY_VGA, 8, 8, 0, 3, 2, 13, 66},  {DISPLAY_VGA, 10, 10, 1, 1, 1, 46, 378},
      {DISPLAY_VGA, 10, 4, 1, 2, 1, 41, 138}, {DISPLAY_CGA, 8, 8, 1, 1, 1, 50, 163},
      {DISPLAY_CGA, 8, 8, 0, 3, 2, 15, 25},  {DISPLAY_EGA, 9, 5, 1, 1, 5, 49, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << " " << c.width << "x" << c.height << " inverted "
                                    << c.inverted << " square " << c.column << "," << c.row);
    prepareScreen(c.kind, c.width, c.height);
    display.boardInverted = c.inverted;
    const int lit = c.kind == DISPLAY_VGA ? 9 : 1;
    paintSquare(c.column, c.row, c.kind == DISPLAY_VGA ? DRAW_LIGHT : DRAW_HIGHLIGHT);
    EXPECT_TRUE(filled(c.x, c.y, display.layout.squareWidth, display.layout.squareHeight, lit));
    // One pixel beyond each edge must still hold the cleared screen's 0, or the square was painted
    // too large.
    EXPECT_EQ(pixelAt(c.x * 8 - 1, c.y), 0);
    EXPECT_EQ(pixelAt(c.x * 8, c.y - 1), 0);
    EXPECT_EQ(pixelAt((c.x + display.layout.squareWidth) * 8, c.y), 0);
    EXPECT_EQ(pixelAt(c.x * 8, c.y + display.layout.squareHeight), 0);
  }
}

TEST_F(BoardDraw, DrawCodesFromTheBoard) {
  for (int16_t kind : {DISPLAY_VGA, DISPLAY_CGA}) {
    SCOPED_TRACE(kind);
    prepareScreen(kind, 8, 8);
    display.boardInverted = 0;
    const bool vga = kind == DISPLAY_VGA;
    const int sw = display.layout.squareWidth, sh = display.layout.squareHeight;
    // Ink lies under the squares beforehand, so the CGA check for 0x00 holds only if drawing an
    // empty square clears what was there. On VGA just plane 0 is filled, which reads as colour 1.
    std::memset(vga ? screen.planes[0] : screen.mono, 0xFF, SCREEN_BYTES_PER_LINE * 200);
    game.position.board[1 * game.geometry.stride + 3] = WHITE_KING;
    drawCell(game.position, game.geometry, 1, 1, DRAW_FROM_BOARD);   // empty playable square
    drawCell(game.position, game.geometry, 2, 1, DRAW_FROM_BOARD);   // unplayable
    // Column 0 starts at 1 - squareWidth, byte column -5 on VGA, so only its last byte column, 0,
    // lies on the screen.
    drawCell(game.position, game.geometry, 0, 1, DRAW_FROM_BOARD);   // border cell
    drawSquare(game.position, game.geometry, static_cast<int16_t>(1 * game.geometry.stride + 3), DRAW_FROM_BOARD);
    if (vga) {
      EXPECT_TRUE(filled(1, 18, sw, sh, 3));
      EXPECT_TRUE(filled(7, 18, sw, sh, 9));
    } else {
      for (int l = 2; l < 2 + sh; ++l) {
        EXPECT_EQ(screen.mono[l * 80 + 1], 0x00);
        EXPECT_EQ(screen.mono[l * 80 + 8], 0xAA);
      }
    }
    // The border cell is drawn as a light square one square left of the board.
    EXPECT_EQ(pixelAt(0, display.layout.boardTop + 5), vga ? 9 : 1);
    // Square (3, 1) shows the king sprite byte for byte.
    const uint8_t* king = activeSprites + 3 * display.layout.spriteBytes;
    const int x = 1 + 2 * sw, y = display.layout.boardTop;
    for (int l = 0; l < sh; ++l)
      for (int b = 0; b < sw; ++b) {
        // A VGA sprite stores its four planes in turn, so plane 2 starts 2 * 6 * 48 = 576 bytes
        // in; its bit is set in the white colours 7 and 15 and clear in the square's 3. A CGA
        // sprite is a single plane, read from its start.
        const uint8_t shown = vga ? screen.planes[2][(y + l) * 80 + x + b] : screen.mono[(y + l) * 80 + x + b];
        ASSERT_EQ(shown, king[(vga ? 2 * sw * sh : 0) + l * sw + b]) << l << "," << b;
      }
  }
}

TEST_F(BoardDraw, FrameLines) {
  prepareScreen(DISPLAY_VGA, 8, 8);
  drawBoardFrame();
  for (int l = 18; l <= 401; ++l) {
    ASSERT_EQ(vgaColour(7, l), 9) << l;
    ASSERT_EQ(vgaColour(392, l), 9) << l;
    ASSERT_EQ(vgaColour(6, l), 0) << l;
    ASSERT_EQ(vgaColour(393, l), 0) << l;
    ASSERT_EQ(vgaColour(8, l), 0) << l;   // the squares themselves are left alone
  }
  for (int p = 8; p <= 391; ++p) {
    ASSERT_EQ(vgaColour(p, 17), 9) << p;
    ASSERT_EQ(vgaColour(p, 402), 9) << p;
  }
  EXPECT_EQ(vgaColour(7, 17), 0);
  EXPECT_EQ(vgaColour(392, 402), 0);
  EXPECT_EQ(vgaColour(100, 16), 0);
  EXPECT_EQ(vgaColour(100, 403), 0);

  prepareScreen(DISPLAY_CGA, 8, 8);
  drawBoardFrame();
  for (int b = 1; b <= 56; ++b) {
    EXPECT_EQ(screen.mono[1 * 80 + b], 0xAA);
    EXPECT_EQ(screen.mono[186 * 80 + b], 0xAA);
  }
  // 0x02 lights pixel 6, leaving pixel 7 dark between line and board, while 0x80 lights pixel 456,
  // directly after the board's last byte column.
  for (int l = 2; l <= 185; ++l) {
    EXPECT_EQ(screen.mono[l * 80 + 0], 0x02);
    EXPECT_EQ(screen.mono[l * 80 + 57], 0x80);
  }
  EXPECT_EQ(screen.mono[1 * 80 + 57], 0x00);
  EXPECT_EQ(screen.mono[187 * 80 + 10], 0x00);
}

TEST_F(BoardDraw, RedrawBoardShowsEverySquare) {
  prepareScreen(DISPLAY_VGA, 6, 5);
  display.boardInverted = 0;
  game.position.board[1 * game.geometry.stride + 1] = WHITE_MAN;
  game.position.board[5 * game.geometry.stride + 6] = BLACK_KING;
  redrawBoard(game.position, game.geometry);
  for (int16_t row = 1; row <= 5; ++row)
    for (int16_t column = 1; column <= 6; ++column) {
      // The centre of a square, or a pixel of a piece's body.
      const int16_t cell = game.position.board[row * game.geometry.stride + column];
      // With the 11 added below, a piece is probed at sprite pixel (21, 10), which has the body
      // colour in men and kings alike.
      const int inside = cell > 0 ? 10 : 24;
      const int p = ((column - 1) * 6 + 1) * 8 + 11 + inside, l = (row - 1) * 48 + 18 + inside;
      const int expected = cell == OFFBOARD ? 9 : cell == EMPTY ? 3 : cell == WHITE_MAN ? 7 : 6;
      EXPECT_EQ(vgaColour(p, l), expected) << column << "," << row;
    }
  EXPECT_EQ(vgaColour(7, 100), 9);
}

TEST_F(BoardDraw, RedrawCornerStaysOnTheBoard) {
  prepareScreen(DISPLAY_VGA, 8, 4);
  // On an 8 x 4 board the half turn shows column c at 9 - c and row r at 5 - r, so (6, 4) lands on
  // (3, 1).
  game.position.board[4 * game.geometry.stride + 6] = WHITE_MAN;   // screen square (3, 1) in the half-turn view
  // With all planes set each pixel reads as colour 15, so 15 afterwards means it was not painted.
  for (auto& plane : screen.planes) std::memset(plane, 0xFF, sizeof plane);
  redrawCorner(game.position, game.geometry, 20, 12);
  // 20 bytes and 12 rows of 16 lines reach screen columns 1 to 4 and rows 1 to 5, but the
  // board has only 4 rows.
  EXPECT_EQ(vgaColour((1 + 3 * 6) * 8 + 24, 18 + 3 * 48 + 24), 3);
  EXPECT_EQ(vgaColour((1 + 4 * 6) * 8 + 24, 18 + 24), 15);
  EXPECT_EQ(vgaColour((1 + 2 * 6) * 8 + 21, 18 + 10), 7);   // the white man's body
  EXPECT_EQ(vgaColour((1 + 0 * 6) * 8 + 24, 18 + 24), 3);
  EXPECT_EQ(vgaColour((1 + 0 * 6) * 8 + 24, 18 + 48 + 24), 9);
  for (int l = 211; l < 480; ++l) ASSERT_EQ(vgaColour(100, l), 15) << l;
  EXPECT_EQ(vgaColour(100, 210), 9);   // the frame below the board
}

TEST_F(BoardDraw, TilesIgnoreTheHalfTurn) {
  prepareScreen(DISPLAY_VGA, 8, 8);
  // Has to follow prepareScreen, which selects the board's own sprites. Tiles are 3 bytes wide, so
  // column 2 starts at byte 1 + 3 = 4.
  selectSpriteSet(1);
  display.boardInverted = 1;
  drawTile(2, 1, 2);
  EXPECT_EQ(vgaColour(4 * 8, 18), 8);
  EXPECT_EQ(vgaColour(4 * 8 + 10, 18 + 8), 15);
  EXPECT_EQ(vgaColour(4 * 8 - 1, 18), 0);
}

TEST_F(BoardDraw, PaintingBlanksTheGridCellsItTouches) {
  prepareScreen(DISPLAY_VGA, 8, 8);
  fillGrid('x');
  fillPattern(3, 20, 2, 30, 0xFF, 0);   // lines 20 to 49: text rows 1 to 3 (0-based)
  for (int row = 0; row < 6; ++row)
    for (int column = 1; column < 7; ++column) {
      const bool touched = row >= 1 && row <= 3 && column >= 3 && column <= 4;
      EXPECT_EQ(screen.grid[row][column], touched ? 0 : 'x') << row << "," << column;
    }

  prepareScreen(DISPLAY_CGA, 8, 8);
  fillGrid('x');
  const uint8_t bits[2 * 9] = {};
  putBitmap(10, 7, 2, 9, bits);   // lines 7 to 15: rows 0 and 1 of 8 lines
  EXPECT_EQ(screen.grid[0][10], 0);
  EXPECT_EQ(screen.grid[1][11], 0);
  EXPECT_EQ(screen.grid[2][10], 'x');
  EXPECT_EQ(screen.grid[1][12], 'x');
}

TEST_F(BoardDraw, PrimitivesClipToTheScreen) {
  prepareScreen(DISPLAY_CGA, 8, 8);
  // There is data only for the two lines that fit on the screen, 198 and 199, so putBitmap must
  // not read the lines it clips.
  const uint8_t bits[6 * 2] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  putBitmap(78, 198, 6, 4, bits);
  EXPECT_EQ(screen.mono[198 * 80 + 78], 1);
  EXPECT_EQ(screen.mono[198 * 80 + 79], 2);
  EXPECT_EQ(screen.mono[199 * 80 + 0], 0);   // not wrapped onto the next line
  EXPECT_EQ(screen.mono[199 * 80 + 79], 8);
  // Covers byte columns -2 to 1 and lines -3 to 1, of which the 2 x 2 bytes at the top left are on
  // the screen.
  fillPattern(-2, -3, 4, 5, 0xFF, 0);
  EXPECT_EQ(screen.mono[0], 0xFF);
  EXPECT_EQ(screen.mono[1 * 80 + 1], 0xFF);
  EXPECT_EQ(screen.mono[2 * 80 + 0], 0x00);
}
