// Display kinds, the layout numbers, the palette with its two schemes and the text screen.
#include "display/video.h"
#include "display/text.h"
#include "platform/screen.h"
#include "rules/board.h"

// Sets the video mode with its matching layout in the shared display record, and controls the
// colours. A colour index selects a palette register, whose value selects a DAC entry holding the
// RGB levels. Closing the curtain blacks out the registers on VGA, so drawing stays unseen until
// opening it reloads them. displayKind and layout.squareWidth must be set before
// initGraphicsScreen, which reads both.
DisplayState display;

// Both halves are the same, so the schemes differ only in the DAC levels: colour 14 reaches entry
// 62 in either.
const uint8_t PALETTE_TABLE[2 * PALETTE_REGISTERS] = {0, 1, 2, 3, 4, 5, 6, 7, 56, 57, 58, 59, 60, 61, 62, 63,
                                                      0, 1, 2, 3, 4, 5, 6, 7, 56, 57, 58, 59, 60, 61, 62, 63};

// The DAC entries the game sets, in the order they are written, for scheme 0 and 16.
struct DacSetting {
  uint8_t entry;
  uint8_t rgb[2][3];
};
static const DacSetting GAME_DAC[] = {
    {6, {{40, 20, 5}, {30, 15, 2}}},  {62, {{58, 29, 7}, {45, 22, 2}}},
    {3, {{0, 25, 25}, {0, 15, 15}}},  {57, {{0, 35, 35}, {0, 25, 25}}},
    {61, {{58, 40, 20}, {58, 40, 20}}}, {63, {{60, 60, 60}, {60, 60, 60}}},
};

// Squares 6 wide on a board of 8 give 6 * 8 + 4 = 52; a board of 10 gives 64, the upper limit.
int16_t computePanelColumn(int16_t squareWidth, int16_t boardWidth) {
  int16_t column = int16_t(squareWidth * boardWidth + 4);
  if (column < 52) return 52;
  if (column > 64) return 64;
  return column;
}

void initGraphicsScreen() {
  display.layout.panelColumn = computePanelColumn(display.layout.squareWidth, gameVariant.width);
  display.layout.rowHeight = 8;
  display.layout.screenRows = 25;
  if (display.displayKind == DISPLAY_VGA) {
    display.layout.screenRows = 30;
    display.layout.rowHeight = 16;
    setVideoMode(VIDEO_VGA);
    display.textColour = COLOUR_WHITE;
    display.layout.boardTop = 18;
  } else {
    // EGA comes here too; rows stay at 25 and textColour keeps its earlier value.
    setVideoMode(VIDEO_CGA);
    display.layout.boardTop = 2;
  }
  homeTextCursor();
}

void screenCurtain(bool close) {
  if (close) {
    initGraphicsScreen();
    if (display.displayKind == DISPLAY_VGA) blankPalette();
  } else if (display.displayKind == DISPLAY_VGA) {
    applyPalette();
  }
}

void applyPalette() {
  if (display.displayKind != DISPLAY_VGA) return;
  for (int16_t i = 0; i < PALETTE_REGISTERS; ++i)
    setPaletteRegister(i, PALETTE_TABLE[(display.paletteScheme + i) & (2 * PALETTE_REGISTERS - 1)]);
  int scheme = display.paletteScheme == PALETTE_ALTERNATIVE ? 1 : 0;
  for (const DacSetting& d : GAME_DAC) setDacRegister(d.entry, d.rgb[scheme][0], d.rgb[scheme][1], d.rgb[scheme][2]);
}

void blankPalette() {
  if (display.displayKind != DISPLAY_VGA) return;
  for (int16_t i = 0; i < PALETTE_REGISTERS; ++i) setPaletteRegister(i, COLOUR_BLACK);
}

void setPaletteRegister(int16_t index, int16_t value) {
  if (display.displayKind != DISPLAY_VGA || index < 0 || index >= PALETTE_REGISTERS) return;
  // An index out of range is dropped, while a value too large is cut to the DAC_MAX bits.
  screen.paletteRegisters[index] = uint8_t(value & DAC_MAX);
}

void setDacRegister(int16_t index, int16_t red, int16_t green, int16_t blue) {
  if (display.displayKind != DISPLAY_VGA || index < 0 || index >= DAC_ENTRIES) return;
  screen.dac[index][0] = uint8_t(red & DAC_MAX);
  screen.dac[index][1] = uint8_t(green & DAC_MAX);
  screen.dac[index][2] = uint8_t(blue & DAC_MAX);
}

void setTextMode() {
  setVideoMode(VIDEO_TEXT);
  homeTextCursor();
}

// Row 0 clears the screen through a mode change and homes the cursor; rows 1 to TEXT_ROWS change
// attributes only, keeping text and cursor; other rows do nothing.
void colourTextScreen(int16_t attribute, int16_t row) {
  if (row == 0) {
    setTextMode();
    for (uint8_t& a : screen.textAttr) a = uint8_t(attribute);
  } else if (row >= 1 && row <= TEXT_ROWS) {
    for (int c = 0; c < TEXT_COLUMNS; ++c) screen.textAttr[(row - 1) * TEXT_COLUMNS + c] = uint8_t(attribute);
  }
}
