// Screen memory of the three modes, the palette and the picture a user sees.
#include "platform/screen.h"
#include <cstring>
#include "display/font.h"
#include "platform/host.h"

ScreenMemory screen;

// The power-up palette registers of the sixteen-colour and text modes.
static const uint8_t DEFAULT_PALETTE[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};

void resetDac() {
  // The 64 standard entries: bits 0-2 add two thirds of blue, green, red, bits 3-5 one third.
  for (int i = 0; i < 64; ++i) {
    screen.dac[i][0] = uint8_t(((i >> 2) & 1) * 42 + ((i >> 5) & 1) * 21);
    screen.dac[i][1] = uint8_t(((i >> 1) & 1) * 42 + ((i >> 4) & 1) * 21);
    screen.dac[i][2] = uint8_t((i & 1) * 42 + ((i >> 3) & 1) * 21);
  }
}

void setVideoMode(VideoMode mode) {
  hostScreenChanged();
  std::memset(&screen, 0, sizeof screen);
  screen.mode = mode;
  std::memset(screen.textChar, ' ', sizeof screen.textChar);
  std::memset(screen.textAttr, 7, sizeof screen.textAttr);
  std::memcpy(screen.paletteRegisters, DEFAULT_PALETTE, sizeof DEFAULT_PALETTE);
  resetDac();
}

void showTextCursor(int16_t column, int16_t row) { hostTextCursor(column, row); }

int screenTextRows() { return screen.mode == VIDEO_VGA ? GRID_ROWS : TEXT_ROWS; }

static void putRgb(uint8_t* p, const uint8_t* dacEntry) {
  for (int k = 0; k < 3; ++k) p[k] = uint8_t(dacEntry[k] * 255 / 63);
}

static void renderVga(uint8_t* rgb, int first, int end) {
  for (int y = first; y < end; ++y)
    for (int x = 0; x < 640; ++x) {
      int offset = y * SCREEN_BYTES_PER_LINE + x / 8, bit = 7 - x % 8, index = 0;
      for (int p = 0; p < 4; ++p) index |= ((screen.planes[p][offset] >> bit) & 1) << p;
      putRgb(rgb + (y * 640 + x) * 3, screen.dac[screen.paletteRegisters[index] & 63]);
    }
}

static void renderCga(uint8_t* rgb, int first, int end) {
  for (int y = first; y < end; ++y)
    for (int x = 0; x < 640; ++x) {
      bool on = (screen.mono[y * SCREEN_BYTES_PER_LINE + x / 8] >> (7 - x % 8)) & 1;
      std::memset(rgb + (y * 640 + x) * 3, on ? 255 : 0, 3);
    }
}

// Whole character rows: those that the lines first to end touch.
static void renderText(uint8_t* rgb, int first, int end) {
  for (int row = first / TEXT_CELL_LINES; row * TEXT_CELL_LINES < end; ++row)
    for (int col = 0; col < TEXT_COLUMNS; ++col) {
      int cell = row * TEXT_COLUMNS + col;
      const uint8_t* glyph = FONT_8X16[screen.textChar[cell]];
      uint8_t attr = screen.textAttr[cell];
      const uint8_t* fg = screen.dac[screen.paletteRegisters[attr & 15] & 63];
      const uint8_t* bg = screen.dac[screen.paletteRegisters[(attr >> 4) & 7] & 63];
      for (int y = 0; y < TEXT_CELL_LINES; ++y)
        for (int x = 0; x < 8; ++x) {
          bool on = (glyph[y] >> (7 - x)) & 1;
          putRgb(rgb + ((row * TEXT_CELL_LINES + y) * 640 + col * 8 + x) * 3, on ? fg : bg);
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

void renderScreenLines(uint8_t* rgb, int first, int end) {
  switch (screen.mode) {
    case VIDEO_VGA: renderVga(rgb, first, end); break;
    case VIDEO_CGA: renderCga(rgb, first, end); break;
    default: renderText(rgb, first, end); break;
  }
}

void renderScreen(uint8_t* rgb, int* width, int* height) {
  *width = 640;
  *height = screenPictureLines();
  renderScreenLines(rgb, 0, *height);
}
