// Board and piece drawing: sprite sets, squares, the frame, whole-board redraws.
#pragma once
#include <cstdint>
#include "display/video.h"
#include "rules/board.h"

// Declares the calls that paint the board, from single bitmaps and squares up to the frame and
// full redraws, and the one that loads the sprite set.
constexpr int16_t DRAW_FROM_BOARD = -1;
constexpr int16_t DRAW_LIGHT = 6;
constexpr int16_t DRAW_HIGHLIGHT = 7;


// Nonzero loads the title tiles, zero the board set that fits gameVariant. Either way
// activeSprites and the square size in display.layout are overwritten, so select the board set
// again after the title.
void selectSpriteSet(int16_t forTitle);
void putBitmap(int16_t x, int16_t y, int16_t width, int16_t height, const uint8_t* data);
void fillPattern(int16_t x, int16_t y, int16_t width, int16_t height, uint8_t pattern, uint8_t planeMask);
void paintSquare(int16_t column, int16_t row, int16_t code);
void drawCell(const Position& position, const Geometry& geometry, int16_t column, int16_t row, int16_t code);
void drawSquare(const Position& position, const Geometry& geometry, int16_t index, int16_t code);
void drawTile(int16_t column, int16_t row, int16_t tile);
void drawBoardFrame();
void redrawBoard(const Position& position, const Geometry& geometry);
void redrawCorner(const Position& position, const Geometry& geometry, int16_t widthBytes, int16_t textRows);
void drawBoardNumbers(const Geometry& geometry);
