// The game record: the position the game started from and every step or jump since.
#pragma once
#include <cstdint>
#include "rules/board.h"

constexpr int16_t RECORD_LIMIT = 1997;   // most entries ever recorded
constexpr int RECORD_WORDS = 1999;       // word 0 is not an entry
constexpr int GAME_COMMENT_SIZE = 200;

struct GameRecord {
  // Entry k (1..recordCount) is from * 256 + to, both board indexes (below 256).
  // Unsigned: a from-square of 128 or more fills the top bit.
  uint16_t record[RECORD_WORDS];
  int16_t recordCount;
  Board startPosition;             // valid while fromStartPosition is 0
  Side startColor = WHITE;         // side to move at startPosition
  char gameComment[GAME_COMMENT_SIZE];

  void reset() { *this = GameRecord{}; }
};

inline int16_t recordFrom(uint16_t entry) { return static_cast<int16_t>(entry >> 8); }
inline int16_t recordTo(uint16_t entry) { return static_cast<int16_t>(entry & 0xFF); }
inline uint16_t recordEntry(int16_t from, int16_t to) {
  return static_cast<uint16_t>(from * 256 + to);
}
