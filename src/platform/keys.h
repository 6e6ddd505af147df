// The game's key codes. An ordinary key is its character code; an extended key arrives as
// KEY_EXTENDED followed by its PC scan code on the next read, and the command loops act on
// the scan code as on a character (F1 is 59). The SDL key map and the script runner
// produce these codes, the game's loops consume them.
#pragma once
#include <cstdint>

constexpr int16_t KEY_NONE = 0;
constexpr int16_t KEY_EXTENDED = -1;   // the next poll returns the scan code

// Control and editing keys.
constexpr int16_t KEY_CTRL_B = 2;
constexpr int16_t KEY_CTRL_C = 3;
constexpr int16_t KEY_CTRL_F = 6;
constexpr int16_t KEY_BACKSPACE = 8;
constexpr int16_t KEY_TAB = 9;
constexpr int16_t KEY_RETURN = 13;
constexpr int16_t KEY_ESC = 27;
constexpr int16_t KEY_SPACE = ' ';

// Scan codes of the extended keys.
constexpr int16_t SCAN_F1 = 59;
constexpr int16_t SCAN_F2 = 60;
constexpr int16_t SCAN_F3 = 61;
constexpr int16_t SCAN_F4 = 62;
constexpr int16_t SCAN_F5 = 63;
constexpr int16_t SCAN_F6 = 64;
constexpr int16_t SCAN_F7 = 65;
constexpr int16_t SCAN_F8 = 66;
constexpr int16_t SCAN_F9 = 67;
constexpr int16_t SCAN_F10 = 68;
constexpr int16_t SCAN_HOME = 71;
constexpr int16_t SCAN_UP = 72;
constexpr int16_t SCAN_PGUP = 73;
constexpr int16_t SCAN_LEFT = 75;
constexpr int16_t SCAN_KEYPAD_5 = 76;
constexpr int16_t SCAN_RIGHT = 77;
constexpr int16_t SCAN_END = 79;
constexpr int16_t SCAN_DOWN = 80;
constexpr int16_t SCAN_PGDN = 81;
constexpr int16_t SCAN_INSERT = 82;
constexpr int16_t SCAN_DELETE = 83;
