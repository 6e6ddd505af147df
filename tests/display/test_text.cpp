// The cursor writer on the text screen and both graphics screens.
#include <gtest/gtest.h>
#include <cstring>
#include "display/text.h"
#include "display/video.h"
#include "platform/font.h"
#include "platform/headless/headless.h"
#include "platform/screen.h"

namespace {

std::string gridRow(int row) {
  std::string text = headlessGridText();
  size_t start = 0;
  for (int r = 1; r < row; ++r) start = text.find('\n', start) + 1;
  return text.substr(start, text.find('\n', start) - start);
}

struct TextTest : ::testing::Test {
  void SetUp() override {
    headlessReset();
    display.displayKind = DISPLAY_VGA;
    display.textColour = COLOUR_WHITE;   // a colour set on another screen stays on the two-colour one
    setTextMode();
  }
  void TearDown() override { display.displayKind = DISPLAY_VGA; }
};

TEST_F(TextTest, NumbersHaveNoPaddingAndKeepTheirSign) {
  struct { int32_t value; const char* text; } cases[] = {
      {-5, "-5"}, {0, "0"}, {123456, "123456"}, {-32768, "-32768"}, {2147483647, "2147483647"},
      {-2147483647 - 1, "-2147483648"}};
  for (auto c : cases) {
    setTextMode();
    display.outputColumn = 0;
    putNumber(c.value);
    EXPECT_EQ(gridRow(1), c.text);
    EXPECT_EQ(display.outputColumn, int16_t(std::strlen(c.text)));
  }
  setTextMode();
  putLabelNumber("IQ:", 20);
  EXPECT_EQ(gridRow(1), "IQ:20");
}

TEST_F(TextTest, ControlCharactersMoveTheCursor) {
  setTextCursor(10, 2);
  putString("a\nb");           // a line feed in a string also returns to column 1
  EXPECT_EQ(gridRow(2), "         a");
  EXPECT_EQ(gridRow(3), "b");
  putChar(10);                 // a bare line feed keeps the column
  putChar('c');
  EXPECT_EQ(gridRow(4), " c");
  putChar(13);
  putChar('d');
  putChar(8);
  putChar(8);
  putChar('e');                // BACKSPACE stops at column 1
  EXPECT_EQ(gridRow(4), "ec");
  putChar(0);                  // a zero shows as a space
  EXPECT_EQ(display.textCursorColumn, 3);
}

TEST_F(TextTest, APanelLineStopsAtTheRightEdge) {
  setPanelCursor(75, 3);
  putString("abcdefgh");          // f is the last one shown
  EXPECT_EQ(gridRow(3), std::string(74, ' ') + "abcdef");
  EXPECT_EQ(gridRow(4), "");
  putString("_\b\b\b\b\b");       // back over the unseen characters to column 79
  putChar('X');
  EXPECT_EQ(gridRow(3), std::string(74, ' ') + "abcdXf");
  putString(" \n");               // the line ends: the next row from column 1, wrapping again
  setTextCursor(78, 5);
  putString("wxyz");
  EXPECT_EQ(gridRow(5), std::string(77, ' ') + "wxy");
  EXPECT_EQ(gridRow(6), "z");
}

TEST_F(TextTest, CursorOutsideTheScreenIsRefused) {
  setTextCursor(5, 5);
  setTextCursor(0, 7);
  setTextCursor(81, 7);
  setTextCursor(3, 0);
  EXPECT_EQ(display.textCursorColumn, 5);
  EXPECT_EQ(display.textCursorRow, 5);
  setTextCursor(80, 30);
  EXPECT_EQ(display.textCursorColumn, 80);
}

TEST_F(TextTest, WritingPastTheLastRowScrollsTheScreen) {
  for (int r = 1; r <= 25; ++r) {
    setTextCursor(1, int16_t(r));
    putNumber(r);
  }
  setTextCursor(80, 25);
  putString("X");              // column 80 of the last row wraps and scrolls
  EXPECT_EQ(gridRow(1), "2");
  EXPECT_EQ(gridRow(24), std::string("25") + std::string(77, ' ') + "X");
  EXPECT_EQ(gridRow(25), "");
  EXPECT_EQ(display.textCursorRow, 25);
  EXPECT_EQ(display.textCursorColumn, 1);
  EXPECT_EQ(screen.textChar[0], '2');
  EXPECT_EQ(screen.textChar[24 * 80], ' ');
}

TEST_F(TextTest, TextModeKeepsTheCellAttributes) {
  colourTextScreen(COLOUR_YELLOW, 0);
  colourTextScreen(COLOUR_WHITE, 25);
  putString("Hi");
  EXPECT_EQ(screen.textChar[0], 'H');
  EXPECT_EQ(screen.textAttr[0], 14);
  EXPECT_EQ(screen.textAttr[24 * 80 + 5], 15);
  EXPECT_EQ(screen.textAttr[23 * 80 + 5], 14);
}

TEST_F(TextTest, VgaCellsTakeTheTextColourOverBlack) {
  initGraphicsScreen();
  std::memset(screen.planes[0], 0xFF, sizeof screen.planes[0]);   // something under the text
  setTextColour(COLOUR_LIGHT_GREEN);   // planes 1 and 3
  setTextCursor(3, 2);
  putChar('A');
  for (int y = 0; y < 16; ++y) {
    int offset = (16 + y) * 80 + 2;
    EXPECT_EQ(screen.planes[0][offset], 0) << y;
    EXPECT_EQ(screen.planes[1][offset], FONT_8X16['A'][y]) << y;
    EXPECT_EQ(screen.planes[2][offset], 0) << y;
    EXPECT_EQ(screen.planes[3][offset], FONT_8X16['A'][y]) << y;
  }
  EXPECT_EQ(screen.planes[0][16 * 80 + 3], 0xFF);   // the next cell is untouched
  EXPECT_EQ(gridRow(2), "  A");
  // VGA has 30 rows: the last one is written without scrolling.
  setTextCursor(1, 30);
  putChar('Z');
  EXPECT_EQ(gridRow(30), "Z");
  EXPECT_EQ(gridRow(2), "  A");
}

TEST_F(TextTest, CgaCellsAreWhiteEightByEight) {
  display.displayKind = DISPLAY_CGA;
  initGraphicsScreen();
  setTextColour(COLOUR_RED);   // no effect on the two-colour screen
  EXPECT_EQ(display.textColour, COLOUR_WHITE);
  setTextCursor(1, 25);
  putChar('B');
  for (int y = 0; y < 8; ++y) EXPECT_EQ(screen.mono[(192 + y) * 80], FONT_8X8['B'][y]);
  putString("\n");             // scrolls: the B moves up one 8-line row
  for (int y = 0; y < 8; ++y) EXPECT_EQ(screen.mono[(184 + y) * 80], FONT_8X8['B'][y]);
  for (int y = 192; y < 200; ++y) EXPECT_EQ(screen.mono[y * 80], 0);
  EXPECT_EQ(gridRow(24), "B");
}

TEST_F(TextTest, PadToColumnCountsFromTheLastSetting) {
  display.outputColumn = 52;
  setTextCursor(52, 3);
  padToColumn(80);
  EXPECT_EQ(display.outputColumn, 80);
  EXPECT_EQ(display.textCursorColumn, 80);
  padToColumn(10);             // already past it
  EXPECT_EQ(display.outputColumn, 80);
}

TEST(Font, GlyphsOfCodePage437) {
  // A letter has ink; the full block fills its cell; a space has none.
  int ink = 0;
  for (int y = 0; y < 16; ++y) ink += FONT_8X16['A'][y] != 0;
  EXPECT_GT(ink, 5);
  for (int y = 0; y < 16; ++y) EXPECT_EQ(FONT_8X16[0xDB][y], 0xFF);
  for (int y = 0; y < 8; ++y) EXPECT_EQ(FONT_8X8[0xDB][y], 0xFF);
  for (int y = 0; y < 8; ++y) EXPECT_EQ(FONT_8X8[' '][y], 0);
  // The double horizontal bar of box drawing reaches both edges of the 8-line cell.
  int rows = 0;
  for (int y = 0; y < 8; ++y) rows += FONT_8X8[0xCD][y] == 0xFF;
  EXPECT_GE(rows, 1);
}

}  // namespace
