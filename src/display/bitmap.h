// Helpers shared by the bitmap primitives and the drawn-text writer.
#pragma once
#include <cstdint>

// Pixel lines per text row of the current display kind.
int16_t gridRowHeight();
// Forgets the characters of every text cell that the rectangle (byte columns, pixel
// lines) touches, so the character grid never shows text that was painted over.
void blankGridCells(int16_t x, int16_t y, int16_t width, int16_t height);
