// Positions for the rules tests, written by row and column or by square number.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "rules/board.h"
#include "rules/corners.h"
#include "rules/moves.h"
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

inline char pieceChar(int16_t code) {
  switch (code) {
    case WHITE_MAN: return 'w';
    case WHITE_KING: return 'W';
    case BLACK_MAN: return 'b';
    case BLACK_KING: return 'B';
    case EMPTY: return '.';
    default: return '?';
  }
}

// The position by square number, one of . w W b B each.
inline std::string positionText() {
  std::string s;
  for (int16_t n = 1; n <= playableCount; ++n) s += pieceChar(board[numberToSquare[n]]);
  return s;
}

inline void setPosition(const std::string& text, int16_t side) {
  for (int16_t n = 1; n <= playableCount; ++n) {
    char c = text[static_cast<size_t>(n - 1)];
    int16_t code = c == 'w' ? WHITE_MAN : c == 'W' ? WHITE_KING : c == 'b' ? BLACK_MAN
                 : c == 'B' ? BLACK_KING : EMPTY;
    board[numberToSquare[n]] = code;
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
