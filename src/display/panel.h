// Fixed fields, the drawn-text writer with its shadow, the status panel lines and the
// square and move notations.
#pragma once
#include <cstdint>

constexpr int16_t GLYPH_SHADOW = 16;

extern int16_t drawnColumn;
extern int16_t drawnRow;
extern int16_t drawnAttribute;

void putNumberLabel(int32_t value, const char* s);
void putFixedField(const char* s, char stopChar, int16_t width);
void putPanelText(const char* s, int16_t row);
void showPanelLine(const char* s, int16_t row);
void showPanelNumber(const char* s, int32_t value, int16_t row);
void putSquareName(int16_t column, int16_t row);
void putMoveText(int16_t from, int16_t step);
void drawGlyph(int16_t x, int16_t y, int c, int16_t attribute);
void putDrawnChar(int c);
void putDrawnString(const char* s);
void showSwitch(const char* label, int16_t value);
