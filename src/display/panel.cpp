// Fixed fields, the status panel's lines, the square and move notations and the panel.
#include "display/panel.h"

#include "display/text.h"
#include "display/video.h"
#include "engine/params.h"
#include "game/switches.h"
#include "platform/sound.h"
#include "rules/board.h"

namespace {

int16_t numberOfSquare(int index) {
  return index >= 0 && index < NUMBER_TABLE_SIZE ? squareNumber[index] : 0;
}

const char* modeLine() {
  if (twoPlayer) return "Two Player!";
  switch (gameVariant.mode) {
    case KAMIKAZI: return "Kamikazi!  ";
    case KING_RACE: return "King Race! ";
    default: return "           ";
  }
}

}  // namespace

void putNumberLabel(int32_t value, const char* s) {
  putNumber(value);
  putString(s);
}

void putFixedField(const char* s, char stopChar, int16_t width) {
  bool stopped = false;
  for (int16_t i = 0; i < width; ++i) {
    // The end of the string stops the field as the stop character does.
    if (!stopped && (s[i] == stopChar || s[i] == 0)) stopped = true;
    putChar(stopped ? ' ' : static_cast<unsigned char>(s[i]));
  }
}

void putPanelText(const char* s, int16_t row) {
  setPanelCursor(layout.panelColumn, row);
  putString(s);
}

void showPanelLine(const char* s, int16_t row) {
  // Blank the rest of the row first, so a shorter text leaves nothing of a longer one.
  setPanelCursor(layout.panelColumn, row);
  outputColumn = layout.panelColumn;
  padToColumn(80);
  setPanelCursor(layout.panelColumn, row);
  putString(s);
}

void showPanelNumber(const char* s, int32_t value, int16_t row) {
  showPanelLine(s, row);
  putNumber(value);
}

void putSquareName(int16_t column, int16_t row) {
  putChar('A' + column - 1);
  putNumber(row);
  putChar(' ');
}

void putMoveText(int16_t from, int16_t step) {
  outputColumn = 0;
  putNumber(numberOfSquare(from));
  putChar('-');
  putNumber(numberOfSquare(from + step));
  padToColumn(5);
}

void drawStatusPanel() {
  const int16_t column = layout.panelColumn;
  drawnColumn = column;
  drawnRow = 1;
  drawnAttribute = 19;
  // The title stops at the right edge: from column 64 its trailing blanks would wrap
  // into the board's top-left corner.
  for (const char* c = "   BRELLOWICKSEN   "; *c && drawnRow == 1; ++c) putDrawnChar(*c);

  setTextColour(12);
  putPanelText(modeLine(), 14);

  // These rows are not cleared first: their trailing spaces blank a longer old value.
  setTextColour(10);
  setPanelCursor(column, 15);
  putLabelNumber("IQ:", engineParams.iqLevel);
  putString("    ");
  setPanelCursor(column, 16);
  putLabelNumber("Level:", engineParams.level);
  putString(" (+/-)  ");
  putPanelText("F1 for SHOW/PASS.", 22);
  putPanelText("F10 for HELP.", 23);

  setTextColour(15);
  setPanelCursor(column, 18);
  putString(color == WHITE ? "WHITE move." : "BLACK move.");

  // The whole row: a file name typed after "View:" may have been longer than this line.
  setTextColour(14);
  showPanelLine("Cursor:", 20);
  putSquareName(cursorColumn, cursorRow);
  const int16_t number = numberOfSquare(cursorRow * stride + cursorColumn);
  if (number) {
    putString("=");
    putNumber(number);
    putChar(' ');
  } else {
    putString("    ");
  }
}

void showSwitch(const char* label, int16_t value) {
  setTextColour(12);
  showPanelLine(label, 12);
  if (value == 0) putString("Off");
  else if (value == 1) putString("On");
  else putNumber(value - 2);
  clickSound();
}
