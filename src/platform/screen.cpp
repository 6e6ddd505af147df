// Screen memory of the three modes, the palette and the picture a user sees.
#include "platform/screen.h"
#include <cstring>
#include "platform/font.h"
#include "platform/host.h"

// Holds the display as one block of memory and turns it into 24-bit RGB on request. setVideoMode
// wipes that block and sets the mode, which later picks the renderer and the picture's height. VGA
// and text pixels go from a colour index through a palette register to a 6-bit DAC entry, looked
// up afresh at each render, so a palette change recolours the picture without touching its cells.
// CGA pixels are plain black or white.
ScreenMemory screen;

static constexpr int PICTURE_WIDTH = 640;   // every mode's picture is 640 pixels wide

// The power-up palette registers of the sixteen-colour and text modes.
static const uint8_t DEFAULT_PALETTE[PALETTE_REGISTERS] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};

void resetDac() {
  // The 64 standard entries: bits 0-2 add two thirds of blue, green, red, bits 3-5 one third.
  for (int i = 0; i < DAC_ENTRIES; ++i) {
    // Entry 20 has bits 2 and 4 set: red 42, green 21, blue 0, the usual brown.
    screen.dac[i][0] = uint8_t(((i >> 2) & 1) * 42 + ((i >> 5) & 1) * 21);
    screen.dac[i][1] = uint8_t(((i >> 1) & 1) * 42 + ((i >> 4) & 1) * 21);
    screen.dac[i][2] = uint8_t((i & 1) * 42 + ((i >> 3) & 1) * 21);
  }
}

void setVideoMode(VideoMode mode) {
  // Called before the memset, while screen still holds the old mode and picture.
  hostScreenChanged();
  std::memset(&screen, 0, sizeof screen);
  screen.mode = mode;
  std::memset(screen.textChar, ' ', sizeof screen.textChar);
  std::memset(screen.textAttr, 7, sizeof screen.textAttr);
  std::memcpy(screen.paletteRegisters, DEFAULT_PALETTE, sizeof DEFAULT_PALETTE);
  // The memset left each DAC entry black, so without this the palette would show nothing.
  resetDac();
}

void showTextCursor(int16_t column, int16_t row) { hostTextCursor(column, row); }

int screenTextRows() { return screen.mode == VIDEO_VGA ? GRID_ROWS : TEXT_ROWS; }

// The sixteen colours the palette registers give now, in 8-bit RGB.
struct Colours {
  uint8_t rgb[PALETTE_REGISTERS][3];
};

static Colours currentColours() {
  Colours c;
  // The scaling takes 63 to 255 and 42 to 170; the modulo keeps a register value above 63 inside
  // the DAC table.
  for (int i = 0; i < PALETTE_REGISTERS; ++i)
    for (int k = 0; k < 3; ++k)
      c.rgb[i][k] = uint8_t(screen.dac[screen.paletteRegisters[i] % DAC_ENTRIES][k] * 255 / DAC_MAX);
  return c;
}

static uint8_t* pixelAt(uint8_t* rgb, int y, int x) { return rgb + (size_t(y) * PICTURE_WIDTH + size_t(x)) * 3; }

void drawTextCursor(uint8_t* rgb, int16_t column, int16_t row) {
  // The cell's last lines but one, as the machine showed it.
  constexpr int CURSOR_FIRST_LINE = 13;
  constexpr int CURSOR_LAST_LINE = 14;
  // Both coordinates count from 1, so the caller must keep a hidden cursor's column 0 away: in row
  // 1 it would give cell -1.
  int index = (row - 1) * TEXT_COLUMNS + (column - 1);
  uint8_t colour = screen.paletteRegisters[screen.textAttr[index] & 15] % DAC_ENTRIES;
  for (int line = CURSOR_FIRST_LINE; line <= CURSOR_LAST_LINE; ++line) {
    uint8_t* p = pixelAt(rgb, (row - 1) * TEXT_CELL_LINES + line, (column - 1) * PIXELS_PER_BYTE);
    for (int x = 0; x < PIXELS_PER_BYTE * 3; x += 3)
      for (int k = 0; k < 3; ++k) p[x + k] = uint8_t(screen.dac[colour][k] * 255 / DAC_MAX);
  }
}

// Each byte column holds eight pixels, the leftmost in the top bit.
static void renderVga(uint8_t* rgb, int first, int end, int left, int right) {
  const Colours colours = currentColours();
  for (int y = first; y < end; ++y)
    for (int column = left / PIXELS_PER_BYTE; column < right / PIXELS_PER_BYTE; ++column) {
      int offset = y * SCREEN_BYTES_PER_LINE + column;
      uint8_t bits[VGA_PLANES];
      for (int p = 0; p < VGA_PLANES; ++p) bits[p] = screen.planes[p][offset];
      uint8_t* out = pixelAt(rgb, y, column * PIXELS_PER_BYTE);
      for (int bit = 7; bit >= 0; --bit, out += 3) {
        int index = 0;
        // Plane p supplies bit p of the index: a pixel set in planes 0 and 2 gets colour 5.
        for (int p = 0; p < VGA_PLANES; ++p) index |= ((bits[p] >> bit) & 1) << p;
        std::memcpy(out, colours.rgb[index], 3);
      }
    }
}

static void renderCga(uint8_t* rgb, int first, int end, int left, int right) {
  for (int y = first; y < end; ++y)
    for (int column = left / PIXELS_PER_BYTE; column < right / PIXELS_PER_BYTE; ++column) {
      uint8_t bits = screen.mono[y * SCREEN_BYTES_PER_LINE + column];
      uint8_t* out = pixelAt(rgb, y, column * PIXELS_PER_BYTE);
      for (int bit = 7; bit >= 0; --bit, out += 3) std::memset(out, (bits >> bit) & 1 ? 255 : 0, 3);
    }
}

// Whole character rows: those that the lines first to end touch.
static void renderText(uint8_t* rgb, int first, int end, int left, int right) {
  const Colours colours = currentColours();
  for (int row = first / TEXT_CELL_LINES; row * TEXT_CELL_LINES < end; ++row)
    for (int col = left / PIXELS_PER_BYTE; col < right / PIXELS_PER_BYTE; ++col) {
      int cell = row * TEXT_COLUMNS + col;
      const uint8_t* glyph = FONT_8X16[screen.textChar[cell]];
      uint8_t attr = screen.textAttr[cell];
      const uint8_t* fg = colours.rgb[attr & 15];
      // Three bits choose the background, so the attribute's top bit changes nothing here: 0x9F
      // looks like 0x1F.
      const uint8_t* bg = colours.rgb[(attr >> 4) & 7];
      for (int y = 0; y < TEXT_CELL_LINES; ++y) {
        uint8_t* out = pixelAt(rgb, row * TEXT_CELL_LINES + y, col * PIXELS_PER_BYTE);
        for (int bit = 7; bit >= 0; --bit, out += 3) std::memcpy(out, (glyph[y] >> bit) & 1 ? fg : bg, 3);
      }
    }
}

int screenPictureLines() {
  switch (screen.mode) {
    case VIDEO_VGA: return VGA_LINES;
    case VIDEO_CGA: return CGA_LINES;
    default: return TEXT_ROWS * TEXT_CELL_LINES;
  }
}

void renderScreenArea(uint8_t* rgb, int first, int end, int left, int right) {
  switch (screen.mode) {
    case VIDEO_VGA: renderVga(rgb, first, end, left, right); break;
    case VIDEO_CGA: renderCga(rgb, first, end, left, right); break;
    default: renderText(rgb, first, end, left, right); break;
  }
}

void renderScreenLines(uint8_t* rgb, int first, int end) { renderScreenArea(rgb, first, end, 0, PICTURE_WIDTH); }

// The buffer must hold width x height x 3 bytes: 921,600 in VGA, 768,000 in text and 384,000 in
// CGA. RENDER_MAX_BYTES covers all three.
void renderScreen(uint8_t* rgb, int* width, int* height) {
  *width = PICTURE_WIDTH;
  *height = screenPictureLines();
  renderScreenLines(rgb, 0, *height);
}
