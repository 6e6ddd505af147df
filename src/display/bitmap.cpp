// The two drawing primitives under every square, frame and fill: a stored bitmap copied
// to the screen, and a rectangle filled with one byte pattern. Both clip to the screen.
#include "display/bitmap.h"

#include "display/board_draw.h"
#include "display/video.h"
#include "platform/font.h"
#include "platform/screen.h"

namespace {

bool vga() { return display.displayKind == DISPLAY_VGA; }
int16_t screenLines() { return vga() ? VGA_LINES : CGA_LINES; }

// Calls put(offset, row, byte) for every on-screen byte of the rectangle.
template <typename Put>
void forEachByte(int16_t x, int16_t y, int16_t width, int16_t height, Put put) {
  for (int16_t row = 0; row < height; ++row) {
    const int line = y + row;
    if (line < 0 || line >= screenLines()) continue;
    for (int16_t byte = 0; byte < width; ++byte) {
      const int column = x + byte;
      if (column < 0 || column >= SCREEN_BYTES_PER_LINE) continue;
      put(line * SCREEN_BYTES_PER_LINE + column, row, byte);
    }
  }
}

}  // namespace

int16_t gridRowHeight() { return vga() ? TALL_GLYPH_LINES : SHORT_GLYPH_LINES; }

void blankGridCells(int16_t x, int16_t y, int16_t width, int16_t height) {
  if (width <= 0 || height <= 0) return;
  const int16_t rowHeight = gridRowHeight();
  const int firstRow = y < 0 ? 0 : y / rowHeight;
  const int lastRow = (y + height - 1) / rowHeight;
  for (int row = firstRow; row <= lastRow && row < GRID_ROWS; ++row)
    for (int column = x < 0 ? 0 : x; column < x + width && column < TEXT_COLUMNS; ++column)
      screen.grid[row][column] = 0;
}

void putBitmap(int16_t x, int16_t y, int16_t width, int16_t height, const uint8_t* data) {
  if (width <= 0 || height <= 0 || data == nullptr) return;
  blankGridCells(x, y, width, height);
  const int planeSize = width * height;
  forEachByte(x, y, width, height, [&](int offset, int16_t row, int16_t byte) {
    const int source = row * width + byte;
    if (vga()) {
      for (int plane = 0; plane < VGA_PLANES; ++plane)
        screen.planes[plane][offset] = data[plane * planeSize + source];
    } else {
      screen.mono[offset] = data[source];
    }
  });
}

void fillPattern(int16_t x, int16_t y, int16_t width, int16_t height, uint8_t pattern,
                 uint8_t planeMask) {
  if (width <= 0 || height <= 0) return;
  blankGridCells(x, y, width, height);
  // Pattern bits become white without the masked planes, clear bits black.
  const int colour = COLOUR_WHITE & ~planeMask;
  forEachByte(x, y, width, height, [&](int offset, int16_t, int16_t) {
    if (vga()) {
      for (int plane = 0; plane < VGA_PLANES; ++plane)
        screen.planes[plane][offset] = (colour & (1 << plane)) ? pattern : 0;
    } else {
      screen.mono[offset] = pattern;
    }
  });
}
