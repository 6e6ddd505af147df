// The evaluation tables, built once per think from the root position: material by the
// number of pieces and kings, and one piece-square table per kind of piece.
#include "engine/engine.h"
#include <algorithm>
#include <cstdlib>
#include "engine/params.h"
#include "rules/board.h"

void Search::buildMaterialTables() {
  const int16_t m = engineParams.manValue;
  const int16_t n = engineParams.kingValue;
  evalTables.manTable[0] = -10000;
  evalTables.kingTable[0] = -40;
  evalTables.kingTable[1] = static_cast<int16_t>(n - m);
  for (int16_t i = 1; i < MATERIAL_TABLE_SIZE; ++i) evalTables.manTable[i] = static_cast<int16_t>(i * m);
  for (int16_t i = 2; i < MATERIAL_TABLE_SIZE; ++i) evalTables.kingTable[i] = static_cast<int16_t>(i * (n - m - 70) + 70);
  // Trading incentive: the side ahead at the root loses 70 until it makes an exchange.
  if (evalTables.whiteTotal > evalTables.blackTotal) evalTables.manTable[evalTables.whiteTotal] -= 70;
  if (evalTables.blackTotal > evalTables.whiteTotal) evalTables.manTable[evalTables.blackTotal] -= 70;
}

// The four values of one playable square before scaling, from its row r and column c.
SquareValues Search::squareValues(int16_t r, int16_t c, int16_t difference) const {
  const int16_t h = gameVariant.height;
  const int16_t w = gameVariant.width;
  const int16_t sq = geometry.squareIndex(c, r);
  const int16_t rowDist = static_cast<int16_t>(std::abs(2 * r - h - 1) / 2);
  const int16_t colDist = static_cast<int16_t>(std::abs(2 * c - w - 1) / 2);
  SquareValues v{static_cast<int16_t>(2 * (h + 1 - r)), static_cast<int16_t>(2 * r), 0, 0};
  const int16_t ring = std::max(rowDist, colDist);
  v.wk = v.bk = static_cast<int16_t>(20 - 4 * ring - (ring == 0 ? 3 : 0));
  if (evalTables.gamePhase < 67) {
    std::swap(v.wm, v.bm);   // end game: men value advancing
  } else if (2 * r > h) {
    --v.wm;                  // opening: men value staying back
  } else {
    --v.bm;
  }
  if (c == 1 || c == w) {
    if (position.board[sq] == EMPTY) { --v.wm; --v.bm; }
    if (r == 1 || r == h) { --v.wm; --v.bm; }
  }
  if (rowDist + colDist == 0) { ++v.wm; ++v.bm; }
  if (r <= 2) v.bm += 10;          // near BLACK's crowning row
  if (r >= h - 1) v.wm += 10;
  // The king of the side ahead is drawn toward the opponent's pieces.
  int16_t near = static_cast<int16_t>(position.board[sq] | position.board[sq + geometry.stepUpLeft] | position.board[sq + geometry.stepUpRight] |
                                      position.board[sq + geometry.stepDownLeft] | position.board[sq + geometry.stepDownRight] |
                                      position.board[sq - 2] | position.board[sq + 2]);
  if (r > 1) near = static_cast<int16_t>(near | position.board[sq - 2 * geometry.stride]);
  if (r < h) near = static_cast<int16_t>(near | position.board[sq + 2 * geometry.stride]);
  if (difference > 0 && (near & 2)) v.wk += 5;
  if (difference < 0 && (near & 4)) v.bk += 5;
  return v;
}

void Search::addToTables(int16_t row, int16_t column, int16_t men, int16_t kings) {
  const int16_t sq = geometry.squareIndex(column, row);
  evalTables.whiteManTable[sq] = static_cast<int16_t>(evalTables.whiteManTable[sq] + men);
  evalTables.blackManTable[sq] = static_cast<int16_t>(evalTables.blackManTable[sq] + men);
  evalTables.whiteKingTable[sq] = static_cast<int16_t>(evalTables.whiteKingTable[sq] + kings);
  evalTables.blackKingTable[sq] = static_cast<int16_t>(evalTables.blackKingTable[sq] + kings);
}

void Search::buildPositionalTables() {
  const int16_t h = gameVariant.height;
  const int16_t w = gameVariant.width;
  const int16_t total = static_cast<int16_t>(evalTables.whiteTotal + evalTables.blackTotal);
  evalTables.gamePhase = static_cast<int16_t>(total * 50 / std::max<int16_t>(gameVariant.menPerSide, 1));
  const int16_t difference = static_cast<int16_t>(evalTables.whiteTotal - evalTables.blackTotal);
  for (int i = 0; i < NUMBER_TABLE_SIZE; ++i) {
    evalTables.whiteManTable[i] = evalTables.blackManTable[i] = evalTables.whiteKingTable[i] = evalTables.blackKingTable[i] = 0;
  }
  for (int16_t r = 1; r <= h; ++r) {
    for (int16_t c = 1; c <= w; ++c) {
      const int16_t sq = geometry.squareIndex(c, r);
      if (position.board[sq] == OFFBOARD) continue;
      const SquareValues v = squareValues(r, c, difference);
      evalTables.whiteManTable[sq] = static_cast<int16_t>(v.wm * 10);
      evalTables.blackManTable[sq] = static_cast<int16_t>(v.bm * 10);
      evalTables.whiteKingTable[sq] = static_cast<int16_t>(v.wk * 10);
      evalTables.blackKingTable[sq] = static_cast<int16_t>(v.bk * 10);
    }
  }
  // Single corners are poor squares for men and kings alike.
  if (position.board[geometry.squareIndex(1, 1)] != OFFBOARD) {
    addToTables(1, 1, -40, -50);
    addToTables(2, 2, -20, -20);
  }
  if (position.board[geometry.squareIndex(w, h)] != OFFBOARD) {
    addToTables(h, w, -40, -50);
    addToTables(static_cast<int16_t>(h - 1), static_cast<int16_t>(w - 1), -20, -20);
  }
  if (geometry.standardBoard) {
    // Kings belong in the double corners, away from the squares beside the single ones.
    addToTables(1, 3, 0, -20);
    addToTables(3, 1, 0, -20);
    addToTables(6, 8, 0, -20);
    addToTables(8, 6, 0, -20);
    addToTables(1, 7, 0, 40);
    addToTables(2, 8, 0, 40);
    addToTables(7, 1, 0, 40);
    addToTables(8, 2, 0, 40);
  }
}
