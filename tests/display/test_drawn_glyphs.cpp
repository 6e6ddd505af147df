// The drawn-text writer: glyph colours and the drop shadow, its cell stepping, and the
// board numbers drawn with it.
#include <gtest/gtest.h>

#include <cstring>

#include "display/panel.h"
#include "display/text.h"
#include "display_fixture.h"
#include "platform/font.h"
#include "game/switches.h"

namespace {

bool glyphBit(int c, int row, int pixel) {
  return pixel >= 0 && (FONT_8X16[c][row] & (0x80 >> pixel)) != 0;
}

}  // namespace

using DrawnText = DisplayTest;

TEST_F(DrawnText, GlyphShadowAndBackground) {
  prepareScreen(DISPLAY_VGA, 8, 8);
  struct Case {
    int16_t attribute;
    int background;
    bool shadow;
  };
  const Case cases[] = {{19, 3, true}, {25, 9, true}, {3, 3, false}, {0, 0, false}, {16 + 12, 12, true}};
  for (const Case& a : cases)
    for (int c : {int('A'), int('7'), int('g'), 1, 219, 223}) {
      SCOPED_TRACE(testing::Message() << "attribute " << a.attribute << " char " << c);
      drawGlyph(10, 37, c, a.attribute);
      for (int row = 0; row < 16; ++row)
        for (int p = 0; p < 8; ++p) {
          // The shadow: one pixel right of and one line below a glyph pixel (row 0 is
          // shadowed by itself), never in the cell's leftmost column.
          const bool shade = a.shadow && glyphBit(c, row == 0 ? 0 : row - 1, p - 1);
          const int expected = glyphBit(c, row, p) ? 15 : shade ? 0 : a.background;
          ASSERT_EQ(vgaColour(80 + p, 37 + row), expected) << "row " << row << " pixel " << p;
        }
    }
  // Nothing outside the cell changes.
  EXPECT_EQ(vgaColour(79, 40), 0);
  EXPECT_EQ(vgaColour(88, 40), 0);
  EXPECT_EQ(vgaColour(84, 36), 0);
  EXPECT_EQ(vgaColour(84, 53), 0);
}

TEST_F(DrawnText, CellsAdvanceAndLandOnTheGrid) {
  prepareScreen(DISPLAY_VGA, 8, 8);
  display.drawnColumn = 78;
  display.drawnRow = 2;
  display.drawnAttribute = GLYPH_SHADOW | COLOUR_LIGHT_BLUE;
  putDrawnString("ab\r\ncd");
  EXPECT_EQ(gridText(2, 79, 80), "ab");
  // Past byte column 79 the writer wraps to row 3; the line feed then moves it to row 4.
  EXPECT_EQ(gridText(3, 1, 3), "___");
  EXPECT_EQ(gridText(4, 1, 3), "cd_");
  EXPECT_EQ(display.drawnRow, 4);
  EXPECT_EQ(display.drawnColumn, 2);

  // On the two-colour screen the characters go through the cursor writer, in the
  // drawn position's own text column, limited to row 25.
  prepareScreen(DISPLAY_CGA, 8, 8);
  setTextCursor(70, 30);
  putDrawnString("xy");
  EXPECT_EQ(gridText(25, 69, 72), "_xy_");
}

TEST_F(DrawnText, BoardNumbers) {
  prepareScreen(DISPLAY_VGA, 8, 8);
  display.boardInverted = 1;
  redrawBoard(game.position, game.geometry);
  std::memset(screen.grid, 'x', sizeof screen.grid);
  drawBoardNumbers(game.geometry);
  // Number 1 is (row 8, column 8): turned, the top-left square, byte column 1, line 18.
  EXPECT_EQ(gridText(2, 2, 3), "x1");
  for (int l = 18; l < 34; ++l)
    for (int p = 8; p < 16; ++p) ASSERT_EQ(vgaColour(p, l), 3) << p << "," << l;
  // Number 12 is (row 6, column 2): screen column 7, row 3, byte column 37, line 114.
  EXPECT_EQ(gridText(8, 38, 39), "12");
  EXPECT_EQ(gridText(8, 40, 40), "x");
  bool lit = false;
  for (int p = 37 * 8; p < 38 * 8; ++p) lit = lit || vgaColour(p, 114 + 6) == 15;
  EXPECT_TRUE(lit);

  prepareScreen(DISPLAY_CGA, 8, 8);
  std::memset(screen.grid, 'x', sizeof screen.grid);
  drawBoardNumbers(game.geometry);
  EXPECT_EQ(gridText(1, 1, 80), std::string(80, 'x'));
}
