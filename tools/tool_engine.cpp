/*
 * Sets up one engine for the commands, runs single thinks on it and words the moves in square
 * numbers. startToolEngine must succeed before runToolThink, whose search uses the table it
 * provides. Table, search and random state outlast a think, so one think can influence the next.
 */
#include "tool_engine.h"
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include "engine/engine.h"
#include "game/switches.h"
#include "platform/headless/headless.h"
#include "platform/memory.h"
#include "rules/moves.h"
#include "rules/random.h"

namespace {

// The tool's own search and table, kept from one think to the next as the game keeps its.
TransTable toolTable;
Search toolSearch(toolTable);

}  // namespace

bool startToolEngine(uint32_t seed) {
  headlessUseRealClock(true);
  fillKeyTables();
  buildEvalNoise(toolSearch.engineParams.evalRndOffset);
  seedRandom(seed);
  // A repeated call keeps the block and what the table holds.
  if (toolTable.block == nullptr) {
    void* block = requestBlock(TOOL_TABLE_BYTES - 3900);
    if (block == nullptr) {
      std::fprintf(stderr, "Out of memory!\n");
      return false;
    }
    // 12,000,000 / 1200 * 100 makes 1,000,000 records.
    adoptClearTable(toolTable, static_cast<uint16_t*>(block), ((TOOL_TABLE_BYTES - 4000) / 1200) * 100);
  }
  return true;
}

ToolThink runToolThink(BoardRecords& board, int32_t level, int16_t iq) {
  game.computerMoveCount = 0;
  game.computerSeconds = 0;
  board.position.captureContinues = 0;
  toolSearch.searchState.lastIterationValue = 0;
  const auto start = std::chrono::steady_clock::now();
  toolSearch.prepareThink();
  ThinkRequest request{level, iq, game.computerMoveCount, game.computerSeconds};
  request.randomState = randomState;
  const ThinkResult result = toolSearch.think(board.position, board.geometry, board.variant, request);
  // Stored back so that the next think continues the random sequence instead of repeating it.
  randomState = result.randomState;
  return {result, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count()};
}

std::string moveText(const Geometry& geometry, int16_t from, int16_t to) {
  const int distance = std::abs(to - from);
  // With a stride of 10 a step spans 9 or 11, a jump 18 or 22.
  const bool jump = distance > geometry.stride + 1;
  return std::to_string(geometry.squareNumber[from]) + (jump ? "x" : "-") + std::to_string(geometry.squareNumber[to]);
}

std::string bestLineText(const Geometry& geometry, const ThinkResult& result) {
  std::string line;
  // Entry 0 is skipped and a zero entry ends the line. Low byte from, high byte to: 0x2A1B is 27
  // to 42.
  for (int k = 1; k < BEST_LINE_SIZE && result.bestLine[k] != 0; ++k) {
    if (!line.empty()) line += ' ';
    line += moveText(geometry, static_cast<int16_t>(result.bestLine[k] & 0xFF), static_cast<int16_t>(result.bestLine[k] >> 8));
  }
  return line;
}
