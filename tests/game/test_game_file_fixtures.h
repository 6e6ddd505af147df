// Small stored-game files built word by word for the format and viewer tests.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "rules/board.h"
#include "rules/game_file.h"

// A file given as its 16-bit words, then raw comment bytes, zero-padded like the reader's
// cleared buffer.
inline std::vector<uint8_t> fileBytes(const std::vector<int>& words, const std::string& tail = "") {
  std::vector<uint8_t> bytes(GAME_FILE_BYTES, 0);
  size_t at = 0;
  for (int w : words) {
    bytes[at++] = static_cast<uint8_t>(w & 0xFF);
    bytes[at++] = static_cast<uint8_t>((w >> 8) & 0xFF);
  }
  for (char c : tail)
    if (at < bytes.size()) bytes[at++] = static_cast<uint8_t>(c);
  return bytes;
}

// Cells 0..m of an empty board: playable squares EMPTY, the rest OFFBOARD.
inline std::vector<int> emptyCells(int width, int height, int corner) {
  std::vector<int> cells;
  const int cellsPerRow = width + 2;
  for (int i = 0; i <= (height + 2) * cellsPerRow; ++i) {
    const int r = i / cellsPerRow, c = i % cellsPerRow;
    const bool inside = r >= 1 && r <= height && c >= 1 && c <= width;
    cells.push_back(inside && (r + c) % 2 != corner ? EMPTY : OFFBOARD);
  }
  return cells;
}

// A file that starts from the variant's start position.
inline std::vector<uint8_t> startFile(const std::vector<int>& moves, int width, int height, int corner,
                                      int men, const std::string& comment = "") {
  std::vector<int> words = {7000 + static_cast<int>(moves.size())};
  words.insert(words.end(), moves.begin(), moves.end());
  words.insert(words.end(), {width, height, corner, 1, 0, men, 0, 0, 0});
  return fileBytes(words, comment);
}

// A file that starts from the given cells with firstColor to move.
inline std::vector<uint8_t> positionFile(const std::vector<int>& moves, const std::vector<int>& cells,
                                         int width, int height, int corner, int firstColor, int men,
                                         const std::string& comment = "") {
  std::vector<int> words = {7000 + static_cast<int>(moves.size())};
  words.insert(words.end(), moves.begin(), moves.end());
  words.insert(words.end(), {width, height, corner, 0, firstColor, men, 0});
  words.insert(words.end(), cells.begin(), cells.end());
  words.push_back(0);
  return fileBytes(words, comment);
}
