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
#include "rules/board_records.h"

namespace rulestest {

// The records the rules tests play on, their own.
inline BoardRecords board;

// The rules' records in their start state, so no test sees what an earlier one left.
inline void resetRules() {
  board.variant = GameVariant{};
  board.position.reset();
  board.geometry.reset();
  board.moveStack.reset();
  board.gameRecord.reset();
}

inline void useVariant(int16_t width, int16_t height, int16_t men, int16_t corner) {
  resetRules();
  board.variant = GameVariant{};
  board.variant.width = width;
  board.variant.height = height;
  board.variant.menPerSide = men;
  board.variant.corner = corner;
  setupBoard(board.variant, board.position, board.geometry, board.gameRecord);
  board.moveStack.cply = 0;
}

// An empty board of the variant with side to move.
inline void emptyBoard(int16_t width, int16_t height, int16_t corner, Side side) {
  useVariant(width, height, 1, corner);
  for (int16_t n = 1; n <= board.geometry.playableCount; ++n) board.position.board[board.geometry.numberToSquare[n]] = EMPTY;
  board.position.color = side;
}

inline int16_t at(int16_t row, int16_t column) { return board.geometry.squareIndex(column, row); }
inline void put(int16_t row, int16_t column, int16_t code) { board.position.board[at(row, column)] = code; }

// The position by square number, one of . w W b B each.
inline std::string positionText() {
  return formatPosition(board.position, board.geometry);
}

// Any position of the text form, reachable or not; the text may go on after the squares.
inline void setPosition(const std::string& text, Side side) {
  std::string error;
  if (!readPositionText(board.position, board.geometry, std::string_view(text).substr(0, static_cast<size_t>(board.geometry.playableCount)), error)) {
    throw std::invalid_argument("test position: " + error);
  }
  board.position.color = side;
}

// The current list as "from>to" pairs of (row,column), for readable failures.
struct ListedMove {
  int16_t from;
  int16_t offset;
  bool operator==(const ListedMove&) const = default;
};

inline std::vector<ListedMove> currentList() {
  std::vector<ListedMove> moves;
  for (uint16_t k = 1; k <= board.moveStack.moveCount; ++k) moves.push_back({board.moveStack.moves[k].from, board.moveStack.moves[k].offset});
  return moves;
}

}  // namespace rulestest
