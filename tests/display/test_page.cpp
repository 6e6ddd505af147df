// Formatted pages: colour codes, and the stretches the short screen leaves out.
#include <gtest/gtest.h>

#include "display/page.h"
#include "display/text.h"
#include "display_fixture.h"

namespace {

void printFromHome(int16_t kind, const char* text) {
  prepareScreen(kind, 8, 8);
  setTextCursor(1, 1);
  printPage(text);
}

}  // namespace

using Page = DisplayTest;

TEST_F(Page, HiddenStretchesOnlyOnTheShortScreen) {
  const char* page = "Ab\x80+cd\nef\x80+Gh\n\x80+Ij";
  printFromHome(DISPLAY_VGA, page);
  EXPECT_EQ(gridText(1, 1, 5), "Abcd_");
  EXPECT_EQ(gridText(2, 1, 5), "efGh_");
  EXPECT_EQ(gridText(3, 1, 3), "Ij_");

  // The line feed inside the hidden stretch still returns to column 1, and the third
  // code hides the rest.
  printFromHome(DISPLAY_CGA, page);
  EXPECT_EQ(gridText(1, 1, 5), "Gh___");
  EXPECT_EQ(gridText(2, 1, 3), "___");

  printFromHome(DISPLAY_EGA, page);
  EXPECT_EQ(gridText(1, 1, 5), "Gh___");
}

TEST_F(Page, PlainTextPrintsLikeAString) {
  printFromHome(DISPLAY_CGA, "one\ntwo\n\nthree");
  EXPECT_EQ(gridText(1, 1, 4), "one_");
  EXPECT_EQ(gridText(2, 1, 4), "two_");
  EXPECT_EQ(gridText(3, 1, 1), "_");
  EXPECT_EQ(gridText(4, 1, 6), "three_");
}

TEST_F(Page, ColourCodes) {
  printFromHome(DISPLAY_VGA, "a\x80" "jb");
  EXPECT_EQ(display.textColour, COLOUR_LIGHT_GREEN);
  EXPECT_EQ(gridText(1, 1, 3), "ab_");
  printFromHome(DISPLAY_VGA, "\x80" "m");
  EXPECT_EQ(display.textColour, COLOUR_LIGHT_MAGENTA);
  // A code cut off by the end of the page ends it.
  printFromHome(DISPLAY_VGA, "x\x80");
  EXPECT_EQ(gridText(1, 1, 2), "x_");

  printFromHome(DISPLAY_CGA, "\x80" "b");
  const int16_t before = display.textColour;
  printPage("\x80" "n");
  EXPECT_EQ(display.textColour, before);
}
