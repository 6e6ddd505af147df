// Display kinds, the screen layout, the palette and its two colour schemes.
#pragma once
#include <cstdint>
#include "platform/screen.h"

constexpr int16_t DISPLAY_CGA = 0;
constexpr int16_t DISPLAY_EGA = 1;
constexpr int16_t DISPLAY_VGA = 2;

// The sixteen colour indices by their usual PC names. The game's own colour entries make
// some look otherwise: brown is a warm brown, yellow an orange, cyan and light blue the
// board's dark and light teal, light magenta a tan.
enum Colour : int16_t {
  COLOUR_BLACK = 0,
  COLOUR_BLUE = 1,
  COLOUR_GREEN = 2,
  COLOUR_CYAN = 3,
  COLOUR_RED = 4,
  COLOUR_MAGENTA = 5,
  COLOUR_BROWN = 6,
  COLOUR_LIGHT_GREY = 7,
  COLOUR_DARK_GREY = 8,
  COLOUR_LIGHT_BLUE = 9,
  COLOUR_LIGHT_GREEN = 10,
  COLOUR_LIGHT_CYAN = 11,
  COLOUR_LIGHT_RED = 12,
  COLOUR_LIGHT_MAGENTA = 13,
  COLOUR_YELLOW = 14,
  COLOUR_WHITE = 15,
};
constexpr int16_t COLOURS = 16;
// The planes a fill leaves out, so that its pattern shows in this colour rather than white.
constexpr uint8_t planesMaskedFor(Colour colour) { return uint8_t(COLOUR_WHITE & ~colour); }
// paletteScheme: where the palette registers start in PALETTE_TABLE.
constexpr int16_t PALETTE_NORMAL = 0;
constexpr int16_t PALETTE_ALTERNATIVE = 16;   // for a monochrome monitor
// Added to a colour, the drawn-text writer gives its glyphs a black drop shadow.
constexpr int16_t GLYPH_SHADOW = 16;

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
  int16_t paletteScheme = PALETTE_NORMAL;
  int16_t boardInverted = 1;      // 1: the board is drawn turned by half a turn
  // The cursor writer.
  Colour textColour = COLOUR_WHITE;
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
  int16_t drawnAttribute = GLYPH_SHADOW | COLOUR_CYAN;

  void reset() { *this = DisplayState{}; }
};
extern DisplayState display;

extern const uint8_t PALETTE_TABLE[2 * PALETTE_REGISTERS];   // the two schemes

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
