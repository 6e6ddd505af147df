// The cursor writer: characters, strings and numbers at the text cursor, on the text
// screen and on both graphics screens.
#pragma once
#include <cstdint>
#include "display/video.h"

// The control characters the writers act on.
constexpr int CHAR_BACKSPACE = 8;
constexpr int CHAR_LINE_FEED = 10;
constexpr int CHAR_RETURN = 13;

void setTextColour(Colour colour);
void setTextCursor(int16_t column, int16_t row);
// As setTextCursor, but the line written from there stops at column 80 instead of running
// onto the next row, until the cursor is set again or returns to column 1.
void setPanelCursor(int16_t column, int16_t row);
void putChar(int c);
void putString(const char* s);
void putNumber(int32_t value);
void putLabelNumber(const char* s, int32_t value);
void padToColumn(int16_t column);
void homeTextCursor();               // every mode change puts the cursor at column 1, row 1
