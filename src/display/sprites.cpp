// Sprite sets: the full or cropped board set for the display kind and board size, or
// the title tiles, copied into activeSprites with the square size they draw at.
#include "display/sprites.h"

#include <cstring>

#include "display/board_draw.h"
#include "display/video.h"
#include "rules/board.h"

uint8_t activeSprites[ACTIVE_SPRITES_SIZE];

namespace {

struct StoredSets {
  bool built = false;
  uint8_t vgaBoard[VGA_BOARD_SPRITES * VGA_SPRITE_BYTES];
  uint8_t cgaBoard[CGA_BOARD_SPRITES * CGA_SPRITE_BYTES];
  uint8_t vgaTiles[TITLE_TILES * VGA_TILE_BYTES];
  uint8_t cgaTiles[TITLE_TILES * CGA_TILE_BYTES];
};
StoredSets stored;

void buildStoredSets() {
  if (stored.built) return;
  buildVgaBoardSprites(stored.vgaBoard);
  buildCgaBoardSprites(stored.cgaBoard);
  buildVgaTiles(stored.vgaTiles);
  buildCgaTiles(stored.cgaTiles);
  stored.built = true;
}

void useSet(const uint8_t* data, int16_t count, int16_t width, int16_t height, int16_t planes) {
  const int16_t bytes = static_cast<int16_t>(planes * width * height);
  std::memcpy(activeSprites, data, static_cast<size_t>(count * bytes));
  display.layout.squareWidth = width;
  display.layout.squareHeight = height;
  display.layout.spriteBytes = bytes;
}

// Cuts every sprite down to `lines` lines from `firstLine` and one byte narrower,
// starting 4 pixels in: each new byte is the low half of one source byte followed by
// the high half of the next.
void useCroppedSet(const uint8_t* data, int16_t count, int16_t width, int16_t height,
                   int16_t planes, int16_t firstLine, int16_t lines) {
  const int16_t outWidth = static_cast<int16_t>(width - 1);
  const int16_t outBytes = static_cast<int16_t>(planes * outWidth * lines);
  uint8_t* out = activeSprites;
  for (int16_t sprite = 0; sprite < count; ++sprite)
    for (int16_t plane = 0; plane < planes; ++plane) {
      const uint8_t* source = data + (sprite * planes + plane) * width * height;
      for (int16_t line = 0; line < lines; ++line) {
        const uint8_t* row = source + (firstLine + line) * width;
        for (int16_t byte = 0; byte < outWidth; ++byte)
          *out++ = static_cast<uint8_t>((row[byte] << 4) | (row[byte + 1] >> 4));
      }
    }
  display.layout.squareWidth = outWidth;
  display.layout.squareHeight = lines;
  display.layout.spriteBytes = outBytes;
}

}  // namespace

void selectBoardSprites(int16_t width, int16_t height) {
  buildStoredSets();
  if (display.displayKind == DISPLAY_VGA) {
    // Ten rows of 48 lines would run off the 480-line screen.
    if (width <= 9 && height <= 9)
      useSet(stored.vgaBoard, VGA_BOARD_SPRITES, VGA_SPRITE_WIDTH, VGA_SPRITE_HEIGHT, 4);
    else
      useCroppedSet(stored.vgaBoard, VGA_BOARD_SPRITES, VGA_SPRITE_WIDTH, VGA_SPRITE_HEIGHT, 4, 4, 40);
  } else {
    if (width <= 8 && height <= 8)
      useSet(stored.cgaBoard, CGA_BOARD_SPRITES, CGA_SPRITE_WIDTH, CGA_SPRITE_HEIGHT, 1);
    else
      useCroppedSet(stored.cgaBoard, CGA_BOARD_SPRITES, CGA_SPRITE_WIDTH, CGA_SPRITE_HEIGHT, 1, 2, 19);
  }
}

void selectSpriteSet(int16_t forTitle) {
  buildStoredSets();
  if (forTitle) {
    if (display.displayKind == DISPLAY_VGA)
      useSet(stored.vgaTiles, TITLE_TILES, TILE_WIDTH, VGA_TILE_HEIGHT, VGA_PLANES);
    else
      useSet(stored.cgaTiles, TITLE_TILES, TILE_WIDTH, CGA_TILE_HEIGHT, 1);
    return;
  }
  selectBoardSprites(gameVariant.width, gameVariant.height);
  if (display.displayKind == DISPLAY_VGA) applyPalette();
}
