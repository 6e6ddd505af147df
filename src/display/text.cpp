// Placeholder until the cursor writer lands.
#include "display/text.h"

int16_t textColour = 15;
int16_t textCursorColumn = 1;
int16_t textCursorRow = 1;
int16_t outputColumn = 0;

void setTextColour(int16_t colour) { textColour = colour; }
void setTextCursor(int16_t column, int16_t row) { textCursorColumn = column; textCursorRow = row; }
void putChar(int) { ++outputColumn; }
void putString(const char* s) { while (*s) putChar(*s++); }
void putNumber(int32_t) {}
void putLabelNumber(const char* s, int32_t value) { putString(s); putNumber(value); }
void padToColumn(int16_t column) { while (outputColumn < column) putChar(' '); }
