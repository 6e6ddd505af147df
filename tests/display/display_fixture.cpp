#include "display_fixture.h"

#include "display/sprites.h"

void prepareScreen(int16_t kind, int16_t width, int16_t height) {
  displayKind = kind;
  gameVariant.width = width;
  gameVariant.height = height;
  gameVariant.corner = 1;
  stride = static_cast<int16_t>(width + 2);
  for (int16_t& cell : board) cell = OFFBOARD;
  for (int16_t row = 1; row <= height; ++row)
    for (int16_t column = 1; column <= width; ++column)
      if ((row + column) % 2 != gameVariant.corner) board[row * stride + column] = EMPTY;
  selectSpriteSet(0);
  const bool vga = kind == DISPLAY_VGA;
  setVideoMode(vga ? VIDEO_VGA : VIDEO_CGA);
  layout.boardLeft = 1;
  layout.boardTop = vga ? 18 : 2;
  layout.rowHeight = vga ? 16 : 8;
  layout.screenRows = vga ? 30 : 25;
}

int vgaColour(int pixel, int line) {
  int colour = 0;
  const int offset = line * SCREEN_BYTES_PER_LINE + pixel / 8;
  for (int plane = 0; plane < 4; ++plane)
    if (screen.planes[plane][offset] & (0x80 >> (pixel % 8))) colour |= 1 << plane;
  return colour;
}

int cgaPixel(int pixel, int line) {
  return (screen.mono[line * SCREEN_BYTES_PER_LINE + pixel / 8] >> (7 - pixel % 8)) & 1;
}
