// The sprite set in use and the selection between the board sets and the title tiles.
#pragma once
#include <cstdint>

#include "display/sprite_data.h"

// Large enough for the biggest set, the five full VGA board sprites.
constexpr int ACTIVE_SPRITES_SIZE = VGA_BOARD_SPRITES * VGA_SPRITE_BYTES;

// Sprite k begins at byte k * layout.spriteBytes.
extern uint8_t activeSprites[ACTIVE_SPRITES_SIZE];

// The board set that fits a board of the given size on the current display kind,
// without touching the palette (selectSpriteSet reads the size from the variant).
void selectBoardSprites(int16_t width, int16_t height);
