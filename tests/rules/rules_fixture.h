// Positions for the rules tests, written by row and column or by square number.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "rules/board.h"
#include "rules/corners.h"
#include "rules/moves.h"
#include "rules/position_text.h"
#include "rules/record.h"

namespace rulestest {

// The rules' records in their start state, so no test sees what an earlier one left.
inline void resetRules() {
  position.reset();
  geometry.reset();
  corners.reset();
  moveStack.reset();
  gameRecord.reset();
}

inline void useVariant(int16_t width, int16_t height, int16_t men, int16_t corner) {
  resetRules();
  gameVariant = GameVariant{};
  gameVariant.width = width;
  gameVariant.height = height;
  gameVariant.menPerSide = men;
  gameVariant.corner = corner;
  setupBoard();
  cply = 0;
}

// An empty board of the variant with side to move.
inline void emptyBoard(int16_t width, int16_t height, int16_t corner, int16_t side) {
  useVariant(width, height, 1, corner);
  for (int16_t n = 1; n <= playableCount; ++n) board[numberToSquare[n]] = EMPTY;
  color = side;
}

inline int16_t at(int16_t row, int16_t column) { return squareIndex(column, row); }
inline void put(int16_t row, int16_t column, int16_t code) { board[at(row, column)] = code; }

// The position by square number, one of . w W b B each.
inline std::string positionText() {
  return formatPosition();
}

// Any position of the text form, reachable or not; the text may go on after the squares.
inline void setPosition(const std::string& text, int16_t side) {
  std::string error;
  if (!readPositionText(std::string_view(text).substr(0, static_cast<size_t>(playableCount)), error)) {
    throw std::invalid_argument("test position: " + error);
  }
  color = side;
}

// The current list as "from>to" pairs of (row,column), for readable failures.
struct ListedMove {
  int16_t from;
  int16_t offset;
  bool operator==(const ListedMove&) const = default;
};

inline std::vector<ListedMove> currentList() {
  std::vector<ListedMove> moves;
  for (uint16_t k = 1; k <= moveCount; ++k) moves.push_back({brd[k], dir[k]});
  return moves;
}

}  // namespace rulestest
