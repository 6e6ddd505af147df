// The code page 437 character set in its 8 x 16 and 8 x 8 forms. Rows run top to bottom,
// one byte a row, the most significant bit the leftmost pixel.
#pragma once
#include <cstdint>

extern const uint8_t FONT_8X16[256][16];
extern const uint8_t FONT_8X8[256][8];
