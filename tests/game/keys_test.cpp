// The key tables: every direction key, typed or from the keypad, steps the cursor the
// way the keypad shows on the screen, in either view of the board.
#include <gtest/gtest.h>

#include <cstring>

#include "display/board_draw.h"
#include "game/game_keys.h"
#include "platform/keyboard.h"

namespace {

struct Direction {
  int key;                 // a digit or a keypad scan code
  int16_t column, row;     // board step with the board not inverted
};

// Row +1 is toward row `height`; without inversion row 1 is drawn at the top.
const Direction DIRECTIONS[] = {
    {'1', -1, 1}, {'2', 0, 1},  {'3', 1, 1},   {'4', -1, 0},  {'6', 1, 0},  {'7', -1, -1},
    {'8', 0, -1}, {'9', 1, -1}, {79, -1, 1},   {80, 0, 1},    {81, 1, 1},   {75, -1, 0},
    {77, 1, 0},   {71, -1, -1}, {72, 0, -1},   {73, 1, -1},
};

TEST(GameKeys, DirectionKeysStepTheCursorInBothViews) {
  for (int16_t inverted = 0; inverted <= 1; ++inverted) {
    display.boardInverted = inverted;
    for (const Direction& d : DIRECTIONS) {
      int16_t index = findChar(GAME_KEYS, d.key);
      ASSERT_GE(index, 0) << d.key;
      ASSERT_LT(index, 16) << d.key;
      EXPECT_EQ(findChar(DIRECTION_KEYS, d.key), index) << d.key;
      if (index > 7) index = static_cast<int16_t>(index - 8);
      int16_t column, row;
      keyStep(index, &column, &row);
      int16_t sign = inverted ? -1 : 1;
      EXPECT_EQ(column, sign * d.column) << d.key << " inverted " << inverted;
      EXPECT_EQ(row, sign * d.row) << d.key << " inverted " << inverted;
    }
  }
  display.boardInverted = 1;
}

TEST(GameKeys, CommandKeysAreFoundAndOthersIgnored) {
  EXPECT_EQ(std::strlen(GAME_KEYS), 63u);
  // F1..F10, RETURN, CTRL-B and the lettered commands all end the key wait.
  for (int key : std::initializer_list<int>{59, 60, 61, 62, 63, 64, 65, 66, 67, 68, 13, 2, 'x', 'u', 'v', '+', '-', '*',
                  'm', '.', 'g', 'k', 'e', 'w', 'b', 'W', 'B'})
    EXPECT_GE(findChar(GAME_KEYS, key), 16) << key;
  // "q" is only a menu item; ESC and CTRL-C are handled before the table.
  for (int key : std::initializer_list<int>{'q', 27, 3, 0, 255}) EXPECT_EQ(findChar(GAME_KEYS, key), -1) << key;
}

TEST(GameKeys, MenuItemsSendTheirKeys) {
  const char expected[] = {'D', ';', 'g', '=', '?', '*', '.', 'q'};
  const char* item = MENU_TEXT;
  for (char key : expected) {
    const char* open = std::strchr(item, '[');
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open - item, 18);   // an 18-character label
    EXPECT_EQ(open[1], key);
    EXPECT_EQ(open[2], ']');
    item = open + 3;
  }
  EXPECT_EQ(*item, 0);
}

}  // namespace
