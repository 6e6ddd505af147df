// Fixed fields, the status panel's lines and the square and move notations.
#include "display/panel.h"

#include "display/text.h"
#include "display/video.h"
#include "platform/sound.h"
#include "rules/board.h"

namespace {

int16_t numberOfSquare(const Geometry& geometry, int index) {
  return index >= 0 && index < NUMBER_TABLE_SIZE ? geometry.squareNumber[index] : 0;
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
  setPanelCursor(display.layout.panelColumn, row);
  putString(s);
}

void showPanelLine(const char* s, int16_t row) {
  // Blank the rest of the row first, so a shorter text leaves nothing of a longer one.
  setPanelCursor(display.layout.panelColumn, row);
  display.outputColumn = display.layout.panelColumn;
  padToColumn(TEXT_COLUMNS);
  setPanelCursor(display.layout.panelColumn, row);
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

void putMoveText(const Geometry& geometry, int16_t from, int16_t step) {
  display.outputColumn = 0;
  putNumber(numberOfSquare(geometry, from));
  putChar('-');
  putNumber(numberOfSquare(geometry, from + step));
  padToColumn(5);
}

void showSwitch(const char* label, int16_t value) {
  setTextColour(COLOUR_LIGHT_RED);
  showPanelLine(label, PANEL_MESSAGE);
  if (value == 0) putString("Off");
  else if (value == 1) putString("On");
  else putNumber(value - 2);
  clickSound();
}
