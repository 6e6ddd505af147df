// The mouse on the game screens: a pixel turned into a board square, the wait for SPACE
// or a click, and the pull-down menu held open by the right button.
#pragma once
#include <cstdint>

// The board index under a pixel position, or 0 beside or below the board.
int16_t pointToSquare(int16_t x, int16_t y);
// Waits for all buttons up, then for SPACE or a left click.
void waitSpaceOrClick();
// Waits until no mouse button is down.
void waitMouseRelease();
// Items are labels each followed by "[", the key the item sends, and "]".
void drawMenu(int16_t menuWidth, int16_t itemCount, const char* items);
// Runs the menu while the right button is held; returns the item chosen (1..itemCount)
// with its key in lastKey, or 0.
int16_t pullDownMenu(int16_t menuWidth, int16_t itemCount, const char* items);
