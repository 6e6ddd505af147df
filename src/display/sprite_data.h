// The piece pictures and title tiles as drawn, and the builders that turn them into the
// stored sprite formats (VGA: four planes one after another; CGA: one bit a pixel).
#pragma once
#include <cstdint>
#include "platform/screen.h"

constexpr int16_t VGA_SPRITE_WIDTH = 6;     // bytes
constexpr int16_t VGA_SPRITE_HEIGHT = 48;   // lines
constexpr int16_t VGA_SPRITE_BYTES = VGA_PLANES * VGA_SPRITE_WIDTH * VGA_SPRITE_HEIGHT;
constexpr int16_t VGA_BOARD_SPRITES = 5;    // four pieces and the highlight square

constexpr int16_t CGA_SPRITE_WIDTH = 7;
constexpr int16_t CGA_SPRITE_HEIGHT = 23;
constexpr int16_t CGA_SPRITE_BYTES = CGA_SPRITE_WIDTH * CGA_SPRITE_HEIGHT;
constexpr int16_t CGA_BOARD_SPRITES = 4;

constexpr int16_t TILE_WIDTH = 3;
constexpr int16_t VGA_TILE_HEIGHT = 18;
constexpr int16_t VGA_TILE_BYTES = VGA_PLANES * TILE_WIDTH * VGA_TILE_HEIGHT;
constexpr int16_t CGA_TILE_HEIGHT = 10;
constexpr int16_t CGA_TILE_BYTES = TILE_WIDTH * CGA_TILE_HEIGHT;
constexpr int16_t TITLE_TILES = 3;

// Each fills `out` with the whole set, sprite k at k times the sprite's size.
void buildVgaBoardSprites(uint8_t* out);   // VGA_BOARD_SPRITES * VGA_SPRITE_BYTES
void buildCgaBoardSprites(uint8_t* out);   // CGA_BOARD_SPRITES * CGA_SPRITE_BYTES
void buildVgaTiles(uint8_t* out);          // TITLE_TILES * VGA_TILE_BYTES
void buildCgaTiles(uint8_t* out);          // TITLE_TILES * CGA_TILE_BYTES
