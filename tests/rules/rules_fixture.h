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
#include "rules/shared_records.h"

namespace rulestest {

// The rules' records in their start state, so no test sees what an earlier one left.
inline void resetRules() {
  position.reset();
  geometry.reset();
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
  setupBoard(gameVariant, position, geometry, gameRecord);
  moveStack.cply = 0;
}

// An empty board of the variant with side to move.
inline void emptyBoard(int16_t width, int16_t height, int16_t corner, Side side) {
  useVariant(width, height, 1, corner);
  for (int16_t n = 1; n <= geometry.playableCount; ++n) position.board[geometry.numberToSquare[n]] = EMPTY;
  position.color = side;
}

inline int16_t at(int16_t row, int16_t column) { return geometry.squareIndex(column, row); }
inline void put(int16_t row, int16_t column, int16_t code) { position.board[at(row, column)] = code; }

// The position by square number, one of . w W b B each.
inline std::string positionText() {
  return formatPosition(position, geometry);
}

// Any position of the text form, reachable or not; the text may go on after the squares.
inline void setPosition(const std::string& text, Side side) {
  std::string error;
  if (!readPositionText(position, geometry, std::string_view(text).substr(0, static_cast<size_t>(geometry.playableCount)), error)) {
    throw std::invalid_argument("test position: " + error);
  }
  position.color = side;
}

// The current list as "from>to" pairs of (row,column), for readable failures.
struct ListedMove {
  int16_t from;
  int16_t offset;
  bool operator==(const ListedMove&) const = default;
};

inline std::vector<ListedMove> currentList() {
  std::vector<ListedMove> moves;
  for (uint16_t k = 1; k <= moveStack.moveCount; ++k) moves.push_back({moveStack.moves[k].from, moveStack.moves[k].offset});
  return moves;
}

}  // namespace rulestest
