// The sixteen colours a user sees in each scheme, the curtain, and the two-colour screen
// ignoring every palette operation.
#include <gtest/gtest.h>

#include <array>
#include <cstring>

#include "display_fixture.h"
#include "game/switches.h"

namespace {

using Rgb = std::array<int, 3>;

// What colour index i shows: its palette register, then that DAC entry.
Rgb shownColour(int index) {
  const uint8_t* dac = screen.dac[screen.paletteRegisters[index] & 63];
  return {dac[0], dac[1], dac[2]};
}

}  // namespace

using Palette = DisplayTest;

TEST_F(Palette, SixteenColoursOfBothSchemes) {
  const Rgb normal[16] = {{0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 25, 25},
                          {42, 0, 0},   {42, 0, 42},  {40, 20, 5},  {42, 42, 42},
                          {21, 21, 21}, {0, 35, 35},  {21, 63, 21}, {21, 63, 63},
                          {63, 21, 21}, {58, 40, 20}, {58, 29, 7},  {60, 60, 60}};
  prepareScreen(DISPLAY_VGA, 8, 8);
  applyPalette();
  for (int i = 0; i < 16; ++i) EXPECT_EQ(shownColour(i), normal[i]) << "index " << i;

  // The alternative scheme darkens the squares, the black pieces and the menu frame only.
  Rgb alternative[16];
  std::memcpy(alternative, normal, sizeof normal);
  alternative[3] = {0, 15, 15};
  alternative[6] = {30, 15, 2};
  alternative[9] = {0, 25, 25};
  alternative[14] = {45, 22, 2};
  display.paletteScheme = PALETTE_ALTERNATIVE;
  applyPalette();
  for (int i = 0; i < 16; ++i) EXPECT_EQ(shownColour(i), alternative[i]) << "index " << i;
  display.paletteScheme = PALETTE_NORMAL;
  applyPalette();
  for (int i = 0; i < 16; ++i) EXPECT_EQ(shownColour(i), normal[i]) << "back, index " << i;
}

TEST_F(Palette, CurtainHidesTheScreenUntilItOpens) {
  prepareScreen(DISPLAY_VGA, 8, 8);
  display.boardInverted = 0;
  screenCurtain(true);
  redrawBoard(game.position, game.geometry);   // a full redraw applies the palette, which opens the curtain too
  EXPECT_EQ(shownColour(9), (Rgb{0, 35, 35}));
  screenCurtain(true);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(shownColour(i), (Rgb{0, 0, 0})) << "index " << i;
  paintSquare(1, 2, DRAW_LIGHT);
  EXPECT_EQ(shownColour(vgaColour(20, 80)), (Rgb{0, 0, 0}));
  screenCurtain(false);
  EXPECT_EQ(shownColour(vgaColour(20, 80)), (Rgb{0, 35, 35}));
}

TEST_F(Palette, TwoColourScreenIgnoresThePalette) {
  for (int16_t kind : {DISPLAY_CGA, DISPLAY_EGA}) {
    SCOPED_TRACE(kind);
    prepareScreen(kind, 8, 8);
    display.boardInverted = 0;
    uint8_t registers[16], dac[64][3];
    std::memcpy(registers, screen.paletteRegisters, sizeof registers);
    std::memcpy(dac, screen.dac, sizeof dac);
    blankPalette();
    applyPalette();
    setPaletteRegister(3, 0);
    setDacRegister(3, 63, 63, 63);
    screenCurtain(false);
    EXPECT_EQ(std::memcmp(registers, screen.paletteRegisters, sizeof registers), 0);
    EXPECT_EQ(std::memcmp(dac, screen.dac, sizeof dac), 0);

    // Closing the curtain only clears the screen.
    paintSquare(1, 1, DRAW_HIGHLIGHT);
    ASSERT_EQ(cgaPixel(10, 5), 1);
    screenCurtain(true);
    EXPECT_EQ(cgaPixel(10, 5), 0);
    EXPECT_EQ(screen.mode, VIDEO_CGA);
  }
}
