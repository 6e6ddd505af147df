// Weak stand-ins for the video, font, sound and board definitions that other parts of the
// program provide; the real ones replace them as soon as they are linked in.
#include "display/font.h"
#include "display/video.h"
#include "platform/sound.h"
#include "rules/board.h"

#define STAND_IN __attribute__((weak))

STAND_IN int16_t displayKind = DISPLAY_VGA;
STAND_IN ScreenLayout layout{1, 18, 6, 48, 1152, 52, 30, 16};
STAND_IN void applyPalette() {}
STAND_IN extern const uint8_t FONT_8X16[256][16] = {};
STAND_IN extern const uint8_t FONT_8X8[256][8] = {};
STAND_IN void clickSound() {}
STAND_IN GameVariant gameVariant;
STAND_IN Board board;
STAND_IN int16_t color = WHITE;
STAND_IN int16_t stride = 10;
STAND_IN int16_t squareNumber[NUMBER_TABLE_SIZE];
STAND_IN int16_t numberToSquare[NUMBER_TABLE_SIZE];
STAND_IN int16_t playableCount = 0;
