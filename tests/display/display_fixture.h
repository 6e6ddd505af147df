// Screen and board set-up shared by the display tests, and pixel readers.
#pragma once
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "display/board_draw.h"
#include "display/video.h"
#include "platform/screen.h"
#include "rules/board.h"

// A cleared screen of the given kind with the board layout of a width x height board
// (its sprite set selected) and an empty board of that size.
void prepareScreen(int16_t kind, int16_t width, int16_t height);
// The characters the grid holds in columns from..to (1-based) of a text row (1-based),
// 0 cells shown as '_'.
std::string gridText(int row, int from, int to);
// Colour index of a VGA pixel, and a CGA pixel as 0 or 1.
int vgaColour(int pixel, int line);
int cgaPixel(int pixel, int line);

// Leaves the shared screen state as a fresh VGA screen has it, for whatever test runs next.
struct DisplayTest : testing::Test {
  void TearDown() override;
};
