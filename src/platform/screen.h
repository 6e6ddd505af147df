// Screen memory of the three video modes, the palette registers and the colour (DAC)
// entries, and the character grid that records which character each text cell shows.
#pragma once
#include <cstdint>

enum VideoMode : int16_t {
  VIDEO_TEXT = 0,   // 80 x 25 colour text, two bytes a cell
  VIDEO_VGA = 1,    // 640 x 480, sixteen colours in four bit planes
  VIDEO_CGA = 2,    // 640 x 200, one bit a pixel
};

constexpr int PIXELS_PER_BYTE = 8;      // a byte column is eight pixels wide
constexpr int SCREEN_BYTES_PER_LINE = 80;
constexpr int VGA_LINES = 480;
constexpr int CGA_LINES = 200;
constexpr int TEXT_COLUMNS = 80;
constexpr int TEXT_ROWS = 25;
constexpr int GRID_ROWS = 30;        // enough for the 30 text rows of the VGA screen
constexpr int VGA_PLANES = 4;
constexpr int PALETTE_REGISTERS = 16;
constexpr int DAC_ENTRIES = 64;
constexpr int DAC_MAX = 63;          // the brightest of a colour entry's 6-bit values

struct ScreenMemory {
  VideoMode mode;
  uint8_t planes[VGA_PLANES][VGA_LINES * SCREEN_BYTES_PER_LINE];  // VGA: plane p gives colour bit 1 << p
  uint8_t mono[CGA_LINES * SCREEN_BYTES_PER_LINE];       // CGA: 1 bits are white
  uint8_t textChar[TEXT_ROWS * TEXT_COLUMNS];            // text mode cells
  uint8_t textAttr[TEXT_ROWS * TEXT_COLUMNS];
  uint8_t paletteRegisters[PALETTE_REGISTERS];           // colour index -> DAC entry
  uint8_t dac[DAC_ENTRIES][3];                           // 6-bit red, green, blue
  char grid[GRID_ROWS][TEXT_COLUMNS];                    // character shown in each text cell, 0 none
};

extern ScreenMemory screen;

void setVideoMode(VideoMode mode);           // clears the screen and the grid, resets the palette
void resetDac();                             // the power-up colours of the sixteen-colour mode
// Renders what a user sees, palette applied, at the mode's own resolution (text mode
// at 640 x 400). Returns width and height; rgb receives 3 bytes a pixel.
void renderScreen(uint8_t* rgb, int* width, int* height);
constexpr int RENDER_MAX_BYTES = 640 * 480 * 3;
constexpr int TEXT_CELL_LINES = 16;          // the text mode's 8 x 16 character cells
int screenPictureLines();                    // the height renderScreen gives: 480, 200 or 400
// Renders only the picture lines first to end - 1 (in text mode the character rows they
// touch) into rgb, at their places in the whole picture.
void renderScreenLines(uint8_t* rgb, int first, int end);
// The same for the columns left to right - 1 of those lines only; both multiples of 8.
void renderScreenArea(uint8_t* rgb, int first, int end, int left, int right);
int screenTextRows();                        // text rows of the current mode: 30 on VGA, else 25
// The text mode's own cursor, a blinking underline at a 1-based cell; column 0 hides it.
// Mode changes hide it too.
void showTextCursor(int16_t column, int16_t row);
// That underline in its cell's colour over a rendered text-mode picture, as a window shows
// it in the visible half of its blink (a screenshot leaves it out).
void drawTextCursor(uint8_t* rgb, int16_t column, int16_t row);
