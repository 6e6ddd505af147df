// The key tables of the game screen: the command keys, the cursor steps of the eight
// directions and the pull-down menu.
#pragma once
#include <cstdint>

// 63 key codes; the first 16 are the directions: digits 1 2 3 4 6 7 8 9, then the scan
// codes of keypad End Down PgDn Left Right Home Up PgUp in the same order.
extern const char GAME_KEYS[];
// The 16 direction keys alone.
extern const char DIRECTION_KEYS[];
constexpr int DIRECTIONS = 8;
extern const int16_t KEY_STEP_COLUMN[DIRECTIONS];
extern const int16_t KEY_STEP_ROW[DIRECTIONS];
// Eight menu items: an 18-character label, "[", the key the item sends, "]".
extern const char MENU_TEXT[];
constexpr int16_t MENU_WIDTH = 20;
constexpr int16_t MENU_ITEMS = 8;

// The board step of direction-key position 0..7, turned round on an inverted board so
// that each key moves the way the keypad shows on the screen.
void keyStep(int16_t index, int16_t* column, int16_t* row);
