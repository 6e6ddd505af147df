#include "game/status_panel.h"
#include "display/panel.h"
#include "display/text.h"
#include "display/video.h"
#include "game/game_search.h"
#include "game/switches.h"
#include "rules/board.h"

namespace {

int16_t numberOfSquare(int index) {
  return index >= 0 && index < NUMBER_TABLE_SIZE ? game.geometry.squareNumber[index] : 0;
}

const char* modeLine() {
  if (game.twoPlayer) return "Two Player!";
  switch (gameVariant.mode) {
    case KAMIKAZI: return "Kamikazi!  ";
    case KING_RACE: return "King Race! ";
    default: return "           ";
  }
}

}  // namespace

void drawStatusPanel() {
  const int16_t column = display.layout.panelColumn;
  display.drawnColumn = column;
  display.drawnRow = PANEL_TITLE;
  display.drawnAttribute = GLYPH_SHADOW | COLOUR_CYAN;
  // The title stops at the right edge: from column 64 its trailing blanks would wrap
  // into the board's top-left corner.
  for (const char* c = "   BRELLOWICKSEN   "; *c && display.drawnRow == PANEL_TITLE; ++c) putDrawnChar(*c);

  setTextColour(COLOUR_LIGHT_RED);
  putPanelText(modeLine(), PANEL_MODE);

  // These rows are not cleared first: their trailing spaces blank a longer old value.
  setTextColour(COLOUR_LIGHT_GREEN);
  setPanelCursor(column, PANEL_IQ);
  putLabelNumber("IQ:", gameSearch.engineParams.iqLevel);
  putString("    ");
  setPanelCursor(column, PANEL_LEVEL);
  putLabelNumber("Level:", gameSearch.engineParams.level);
  putString(" (+/-)  ");
  putPanelText("F1 for SHOW/PASS.", PANEL_KEYS);
  putPanelText("F10 for HELP.", PANEL_HELP);

  setTextColour(COLOUR_WHITE);
  setPanelCursor(column, PANEL_SIDE);
  putString(game.position.color == WHITE ? "WHITE move." : "BLACK move.");

  // The whole row: a file name typed after "View:" may have been longer than this line.
  setTextColour(COLOUR_YELLOW);
  showPanelLine("Cursor:", PANEL_CURSOR);
  putSquareName(game.cursorColumn, game.cursorRow);
  const int16_t number = numberOfSquare(game.cursorRow * game.geometry.stride + game.cursorColumn);
  if (number) {
    putString("=");
    putNumber(number);
    putChar(' ');
  } else {
    putString("    ");
  }
}

