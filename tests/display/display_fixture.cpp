/*
 * Sets up a screen of a chosen display kind and board size with no men on it, and reads pixels and
 * text cells back from the screen's buffers for the tests to compare.
 */
#include "display_fixture.h"

#include "display/sprites.h"
#include "display/text.h"
#include "display/video.h"
#include "game/switches.h"

void prepareScreen(int16_t kind, int16_t width, int16_t height) {
  // The display and the position as at program start, then the screen asked for.
  display.reset();
  game.position.reset();
  game.geometry.reset();
  gameVariant = GameVariant{};
  display.displayKind = kind;
  gameVariant.width = width;
  gameVariant.height = height;
  gameVariant.corner = 1;
  gameVariant.menPerSide = defaultMenPerSide(width, height);
  setupBoard(gameVariant, game.position, game.geometry, game.gameRecord);
  // OFFBOARD cells must stay, as they bound the playing area.
  for (int16_t& cell : game.position.board)
    if (cell != OFFBOARD) cell = EMPTY;
  selectSpriteSet(0);
  initGraphicsScreen();
}

int vgaColour(int pixel, int line) {
  int colour = 0;
  const int offset = line * SCREEN_BYTES_PER_LINE + pixel / 8;
  // Plane n gives bit n of the colour: planes 0 and 2 set make 5.
  for (int plane = 0; plane < 4; ++plane)
    if (screen.planes[plane][offset] & (0x80 >> (pixel % 8))) colour |= 1 << plane;
  return colour;
}

int cgaPixel(int pixel, int line) {
  // The leftmost pixel is the high bit: pixel 10 is bit 5 of byte 1.
  return (screen.mono[line * SCREEN_BYTES_PER_LINE + pixel / 8] >> (7 - pixel % 8)) & 1;
}

std::string gridText(int row, int from, int to) {
  std::string text;
  for (int column = from; column <= to; ++column) {
    // Rows and columns count from 1, the grid from 0.
    const char c = screen.grid[row - 1][column - 1];
    text += c == 0 ? '_' : c;
  }
  return text;
}

void DisplayTest::TearDown() {
  display.displayKind = DISPLAY_VGA;
  display.textColour = COLOUR_WHITE;
  display.boardInverted = 1;
}
