// The key tables of the game screen.
#include "game/game_keys.h"

#include "display/board_draw.h"

// The order matters: playGame takes 8 from a position of 8 or more and uses the result as a
// direction. 'K' at 11 becomes 3, the same step as '4'.
const char GAME_KEYS[] =
    "12346789OPQKMGHI!$^%*vdgaip+-wbWBekx&coruslm/.;<=>?@ACD"
    "\x0d\x02\x22\x0f\x10\x13\x12\x16";

const char DIRECTION_KEYS[] = "12346789OPQKMGHI";

// Row +1 is toward row `height`.
const int16_t KEY_STEP_COLUMN[DIRECTIONS] = {-1, 0, 1, -1, 1, -1, 0, 1};
const int16_t KEY_STEP_ROW[DIRECTIONS] = {1, 1, 1, 0, 0, -1, -1, -1};

const char MENU_TEXT[] =
    " Help Screen (F10)[D]"
    " Show Moves   (F1)[;]"
    " Computer Go  (F2)[g]"
    " Auto Play    (F3)[=]"
    " 2 Player Mode(F5)[?]"
    " About..       (*)[*]"
    " Board numbers (.)[.]"
    " Q U I T     (ESC)[q]";

void keyStep(int16_t index, int16_t* column, int16_t* row) {
  *column = KEY_STEP_COLUMN[index];
  *row = KEY_STEP_ROW[index];
  // Negating both parts is a half turn: '7' steps (-1, -1) normally and (1, 1) here.
  if (display.boardInverted) {
    *column = static_cast<int16_t>(-*column);
    *row = static_cast<int16_t>(-*row);
  }
}
