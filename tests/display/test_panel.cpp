// Panel lines, notations and the status panel, read back from the character grid and,
// for colours, from the pixels of the cells.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "display/panel.h"
#include "display/text.h"
#include "display_fixture.h"
#include "engine/params.h"
#include "game/game_search.h"
#include "game/status_panel.h"
#include "game/switches.h"
#include "platform/headless/headless.h"

namespace {

void fillRow(int row, char c) { std::memset(screen.grid[row - 1], c, TEXT_COLUMNS); }

// The colour of the lit pixels of a VGA text cell (1-based), 0 when none are lit.
int cellColour(int column, int row) {
  for (int l = (row - 1) * 16; l < row * 16; ++l)
    for (int p = (column - 1) * 8; p < column * 8; ++p)
      if (int c = vgaColour(p, l)) return c;
  return 0;
}

}  // namespace

using Panel = DisplayTest;

TEST_F(Panel, ShowPanelLineBlanksTheRestOfTheRow) {
  for (int16_t width : {int16_t{8}, int16_t{10}}) {
    prepareScreen(DISPLAY_CGA, width, 8);   // panel at column 60 or 64
    const int column = display.layout.panelColumn;
    fillRow(12, 'X');
    showPanelLine("Hi", 12);
    EXPECT_EQ(gridText(12, column - 1, 80),
              "XHi" + std::string(static_cast<size_t>(78 - column), ' ') + "X");
  }
  prepareScreen(DISPLAY_VGA, 8, 8);   // panel at column 52: 28 cells blanked
  fillRow(5, 'X');
  showPanelNumber("Nodes:", -42, 5);
  EXPECT_EQ(gridText(5, 51, 80), "XNodes:-42" + std::string(19, ' ') + "X");
}

TEST_F(Panel, MoveTextIsPaddedToFiveCharacters) {
  prepareScreen(DISPLAY_VGA, 8, 8);
  struct Case {
    int16_t from, to;
    const char* text;
  };
  // Square numbers on the standard board: 9 is (row 6, column 8), 13 (row 5, column 7),
  // 22 (row 3, column 5), 18 (row 4, column 6), 1 (row 8, column 8), 5 (row 7, column 7).
  const Case cases[] = {{6 * 10 + 8, 5 * 10 + 7, "9-13 "}, {3 * 10 + 5, 4 * 10 + 6, "22-18"},
                        {8 * 10 + 8, 7 * 10 + 7, "1-5  "}};
  for (const Case& c : cases) {
    fillRow(21, 'X');
    setTextCursor(60, 21);
    putMoveText(game.geometry, c.from, static_cast<int16_t>(c.to - c.from));
    EXPECT_EQ(gridText(21, 60, 65), std::string(c.text) + "X");
    EXPECT_GE(display.outputColumn, 5);
  }
}

TEST_F(Panel, SquareNamesAndFixedFields) {
  prepareScreen(DISPLAY_VGA, 10, 10);
  fillRow(3, 'X');
  setTextCursor(1, 3);
  putSquareName(5, 3);
  putSquareName(10, 10);
  putFixedField("Ab|cd", '|', 6);
  putNumberLabel(7, " men");
  EXPECT_EQ(gridText(3, 1, 20), "E3 J10 Ab    7 menXX");
}

TEST_F(Panel, StatusPanelLinesAndColours) {
  prepareScreen(DISPLAY_VGA, 8, 8);
  gameSearch.engineParams.iqLevel = 20;
  gameSearch.engineParams.level = 4;
  game.position.color = WHITE;
  game.cursorColumn = 1;
  game.cursorRow = 1;
  gameVariant.mode = KAMIKAZI;
  drawStatusPanel();
  // The drawn title lands one cell right of the cursor-text lines on VGA.
  EXPECT_EQ(gridText(1, 53, 71), "   BRELLOWICKSEN   ");
  EXPECT_EQ(gridText(14, 52, 62), "Kamikazi!  ");
  EXPECT_EQ(gridText(15, 52, 58), "IQ:20  ");
  EXPECT_EQ(gridText(16, 52, 66), "Level:4 (+/-)  ");
  EXPECT_EQ(gridText(18, 52, 62), "WHITE move.");
  EXPECT_EQ(gridText(20, 52, 65), "Cursor:A1 =32 ");
  EXPECT_EQ(gridText(22, 52, 68), "F1 for SHOW/PASS.");
  EXPECT_EQ(gridText(23, 52, 64), "F10 for HELP.");
  EXPECT_EQ(cellColour(52, 14), 12);
  EXPECT_EQ(cellColour(52, 15), 10);
  EXPECT_EQ(cellColour(52, 18), 15);
  EXPECT_EQ(cellColour(52, 20), 14);
  EXPECT_EQ(cellColour(52, 23), 10);

  // On the two-colour screen the title starts in the panel's own column; an unplayable
  // cursor square has no number.
  prepareScreen(DISPLAY_CGA, 8, 8);
  game.position.color = BLACK;
  game.cursorColumn = 2;
  game.twoPlayer = true;
  gameVariant.mode = KING_RACE;
  drawStatusPanel();
  game.twoPlayer = false;
  gameVariant.mode = NORMAL;
  EXPECT_EQ(gridText(1, 60, 78), "   BRELLOWICKSEN   ");
  EXPECT_EQ(gridText(14, 60, 70), "Two Player!");
  EXPECT_EQ(gridText(18, 60, 70), "BLACK move.");
  EXPECT_EQ(gridText(20, 60, 73), "Cursor:B1     ");
  game.cursorColumn = 1;
}

TEST_F(Panel, TitleOfTheWidestPanelStaysOnItsRow) {
  // A 10-wide board on the two-colour screen puts the panel at column 64: the title's
  // trailing blanks would run past column 80 into the board's corner and its frame.
  prepareScreen(DISPLAY_CGA, 10, 10);
  redrawBoard(game.position, game.geometry);
  std::vector<uint8_t> corner;
  for (int line = 0; line < 16; ++line)
    for (int byte = 0; byte < 3; ++byte) corner.push_back(screen.mono[line * 80 + byte]);
  drawStatusPanel();
  EXPECT_EQ(gridText(1, 64, 79), "   BRELLOWICKSEN");
  for (int line = 0; line < 16; ++line)
    for (int byte = 0; byte < 3; ++byte)
      EXPECT_EQ(screen.mono[line * 80 + byte], corner[size_t(line * 3 + byte)]) << byte << "," << line;
  EXPECT_EQ(gridText(2, 1, 3), "___");
}

TEST_F(Panel, ModeLineForEachMode) {
  prepareScreen(DISPLAY_VGA, 8, 8);
  const struct {
    GameMode mode;
    const char* text;
  } cases[] = {{NORMAL, "           "}, {KAMIKAZI, "Kamikazi!  "}, {KING_RACE, "King Race! "}};
  for (const auto& c : cases) {
    fillRow(14, 'X');
    gameVariant.mode = c.mode;
    drawStatusPanel();
    EXPECT_EQ(gridText(14, 52, 63), std::string(c.text) + "X");
  }
  gameVariant.mode = NORMAL;
}

TEST_F(Panel, SwitchLines) {
  prepareScreen(DISPLAY_VGA, 8, 8);
  const struct {
    const char* label;
    int16_t value;
    const char* text;
  } cases[] = {{"Sound ", 0, "Sound Off"}, {"Invert ", 1, "Invert On"}, {"Cursor ", 5, "Cursor 3"}};
  headlessReset();
  for (const auto& c : cases) {
    showSwitch(c.label, c.value);
    EXPECT_EQ(headlessSoundLog(), "tone 2000 1\n");   // the click
    EXPECT_EQ(gridText(12, 52, 61), std::string(c.text) + std::string(10 - std::strlen(c.text), ' '));
    EXPECT_EQ(cellColour(52, 12), 12);
  }
}
