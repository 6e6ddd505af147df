// The drawn-text writer: large-looking glyphs painted with a background colour and, on
// request, a black drop shadow (VGA); on the two-colour screen it falls back to the
// cursor writer.
#include "display/bitmap.h"
#include "display/panel.h"
#include "display/text.h"
#include "display/video.h"
#include "platform/font.h"
#include "platform/screen.h"


void drawGlyph(int16_t x, int16_t y, int c, int16_t attribute) {
  if (display.displayKind != DISPLAY_VGA || x < 0 || x >= SCREEN_BYTES_PER_LINE) return;
  const uint8_t* glyph = FONT_8X16[c & 0xFF];
  blankGridCells(x, y, 1, TALL_GLYPH_LINES);
  for (int16_t row = 0; row < TALL_GLYPH_LINES; ++row) {
    const int line = y + row;
    if (line < 0 || line >= VGA_LINES) continue;
    const uint8_t bits = glyph[row];
    // The shadow falls one pixel right of and one line below the glyph's pixels, never
    // into the cell's leftmost pixel column.
    const uint8_t above = glyph[row == 0 ? 0 : row - 1];
    const uint8_t shadowed = static_cast<uint8_t>(~(above >> 1) | bits | 0x80);
    for (int plane = 0; plane < VGA_PLANES; ++plane) {
      uint8_t byte = bits;
      if (attribute & (1 << plane)) byte = (attribute & GLYPH_SHADOW) ? shadowed : 0xFF;
      screen.planes[plane][line * SCREEN_BYTES_PER_LINE + x] = byte;
    }
  }
  // The grid records the glyph in the text row that holds most of it.
  const int gridRow = (y + TALL_GLYPH_LINES / 2) / TALL_GLYPH_LINES;
  if (gridRow >= 0 && gridRow < GRID_ROWS)
    screen.grid[gridRow][x] = (c & 0xFF) == 0 ? ' ' : static_cast<char>(c);
}

void putDrawnChar(int c) {
  if (c == CHAR_LINE_FEED) {
    ++display.drawnRow;
    return;
  }
  if (c == CHAR_RETURN) {
    display.drawnColumn = 0;
    return;
  }
  if (display.displayKind == DISPLAY_VGA) {
    drawGlyph(display.drawnColumn, static_cast<int16_t>((display.drawnRow - 1) * TALL_GLYPH_LINES), c, display.drawnAttribute);
  } else {
    if (display.drawnRow > TEXT_ROWS) display.drawnRow = TEXT_ROWS;
    // Column 0 cannot take the cursor: the character then lands wherever it stands.
    setTextCursor(display.drawnColumn, display.drawnRow);
    putChar(c);
  }
  if (++display.drawnColumn > 79) {
    display.drawnColumn = 0;
    ++display.drawnRow;
  }
}

void putDrawnString(const char* s) {
  while (*s) putDrawnChar(static_cast<unsigned char>(*s++));
}
