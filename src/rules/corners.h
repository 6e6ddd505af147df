// The corner squares of the board that the evaluation's back-rank and double-corner
// terms test: a property of the geometry, rebuilt by setupBoard.
#pragma once
#include <cstdint>

// The squares of one board corner that the back-rank terms look at.
struct CornerGroup {
  int16_t anchor;
  int16_t intruder;
  int16_t mates[2];
};
enum CornerName { TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT };
// A double corner: two squares, or unset (set 0) where the corner is single.
struct CornerPair {
  int16_t set;
  int16_t squares[2];
};
struct CornerSquares {
  CornerGroup groups[4];   // by CornerName
  CornerPair topPair;
  CornerPair bottomPair;
};

struct Geometry;
struct Position;
struct GameVariant;
void buildCornerGroups(const GameVariant& variant, Geometry& geometry, const Position& position);
