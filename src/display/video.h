// Display kinds, the screen layout, the palette and its two colour schemes.
#pragma once
#include <cstdint>

constexpr int16_t DISPLAY_CGA = 0;
constexpr int16_t DISPLAY_EGA = 1;
constexpr int16_t DISPLAY_VGA = 2;

struct ScreenLayout {
  int16_t boardLeft;      // byte column of the board's left edge
  int16_t boardTop;       // pixel line of the board's top edge
  int16_t squareWidth;    // byte columns
  int16_t squareHeight;   // pixel lines
  int16_t spriteBytes;
  int16_t panelColumn;    // 1-based text column of the status panel
  int16_t screenRows;
  int16_t rowHeight;
};

// What the display has set up and where its writers stand.
struct DisplayState {
  int16_t displayKind = DISPLAY_VGA;
  ScreenLayout layout = {1, 18, 6, 48, 0, 52, 30, 16};
  int16_t paletteScheme = 0;      // 0 normal colours, 16 the alternative scheme
  int16_t boardInverted = 1;      // 1: the board is drawn turned by half a turn
  // The cursor writer.
  int16_t textColour = 15;
  int16_t textCursorColumn = 1;   // 1-based
  int16_t textCursorRow = 1;      // 1-based
  int16_t outputColumn = 0;       // characters written by putChar since last set
  // A panel line keeps to its row: characters past column 80 are counted, not drawn, so
  // a backspace still steps back over them.
  bool stopAtEdge = false;
  int16_t pastEdge = 0;
  // The drawn-text writer of the panel title.
  int16_t drawnColumn = 0;
  int16_t drawnRow = 1;
  int16_t drawnAttribute = 19;

  void reset() { *this = DisplayState{}; }
};
extern DisplayState display;

extern const uint8_t PALETTE_TABLE[32];

void initGraphicsScreen();
void screenCurtain(bool close);
void applyPalette();
void blankPalette();
void setPaletteRegister(int16_t index, int16_t value);
void setDacRegister(int16_t index, int16_t red, int16_t green, int16_t blue);
void colourTextScreen(int16_t attribute, int16_t row);
void setTextMode();                  // the 80 x 25 colour text screen, cleared
// squareWidth x board width + 4, kept within columns 52 to 64.
int16_t computePanelColumn(int16_t squareWidth, int16_t boardWidth);
