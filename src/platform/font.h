// The code page 437 character set in its 8 x 16 and 8 x 8 forms. Rows run top to bottom,
// one byte a row, the most significant bit the leftmost pixel.
#pragma once
#include <cstdint>

constexpr int FONT_CHARACTERS = 256;
constexpr int TALL_GLYPH_LINES = 16;    // the sixteen-colour and text screens' characters
constexpr int SHORT_GLYPH_LINES = 8;    // the two-colour screen's

extern const uint8_t FONT_8X16[FONT_CHARACTERS][TALL_GLYPH_LINES];
extern const uint8_t FONT_8X8[FONT_CHARACTERS][SHORT_GLYPH_LINES];
