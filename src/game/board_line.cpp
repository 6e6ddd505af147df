// The script runner's `board` line: the variant, the pieces by square number, the side to
// move and the length of the game record.
#include "game/board_line.h"
#include "rules/board.h"
#include "rules/record.h"

std::string boardLineText() {
  std::string squares;
  for (int16_t n = 1; n <= playableCount && n < NUMBER_TABLE_SIZE; ++n) {
    int16_t index = numberToSquare[n];
    int16_t cell = index >= 0 && index < BOARD_CELLS ? board[index] : EMPTY;
    switch (cell) {
      case WHITE_MAN: squares += 'w'; break;
      case WHITE_KING: squares += 'W'; break;
      case BLACK_MAN: squares += 'b'; break;
      case BLACK_KING: squares += 'B'; break;
      default: squares += '.'; break;
    }
  }
  return "board " + std::to_string(gameVariant.width) + " " + std::to_string(gameVariant.height) + " " +
         std::to_string(gameVariant.corner) + " " + squares + " " + (color == WHITE ? "white" : "black") + " " +
         std::to_string(recordCount);
}
