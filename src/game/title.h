// The title and setup screen between games, with its twinkling frame of tiles.
#pragma once
#include <cstdint>

constexpr int16_t TILE_COLUMNS = 26;

// Returns with lastKey 32 (SPACE or a left click: play), 27 (ESC: leave) or 3 (CTRL-C).
void titleScreen();
void showSettingsLine();
void defaultMen();
void drawTitleBorder();
void twinkleBorder();
