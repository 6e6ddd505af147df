// What the engine commands share: the engine's start-up with a fixed table, one think as
// the computer turn runs it, and moves written in square numbers.
#pragma once
#include <cstdint>
#include <string>
#include "engine/engine.h"
#include "rules/board_records.h"

// Records in the tool's transposition table: fixed, so position counts repeat anywhere.
constexpr int32_t TOOL_TABLE_BYTES = 12004000;   // 1,000,000 records

// Key tables and noise as at start-up, the table, the real clock and the seed of the
// varied play. False (with a message) when the table cannot be had.
bool startToolEngine(uint32_t seed);
// One think for the side to move on board, as the first computer move of a game: level 0 searches
// once at iq, any other level deepens within that level's budget.
struct ToolThink {
  ThinkResult result;
  double seconds;
};
ToolThink runToolThink(BoardRecords& board, int32_t level, int16_t iq);
// "22-18" for a step, "22x15" for a jump.
std::string moveText(const Geometry& geometry, int16_t from, int16_t to);
// The root's best line in square numbers, separated by spaces.
std::string bestLineText(const Geometry& geometry, const ThinkResult& result);
