// The script runner's `board` line: the variant, the pieces by square number, the side to
// move and the length of the game record.
#include "game/board_line.h"
#include "rules/board.h"
#include "rules/position_text.h"
#include "rules/record.h"
#include "game/switches.h"

std::string boardLineText() {
  return "board " + std::to_string(gameVariant.width) + " " + std::to_string(gameVariant.height) + " " +
         std::to_string(gameVariant.corner) + " " + formatPosition(game.position, game.geometry) + " " + (game.position.color == WHITE ? "white" : "black") +
         " " + std::to_string(game.gameRecord.recordCount);
}
