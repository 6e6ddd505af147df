// The static evaluation, always from WHITE's side, and the piece counts it rests on.
#pragma once
#include <cstdint>
#include "rules/board.h"

// Heuristic values stay within this: beyond it they would pass for a won or lost game,
// and at the open window's bound a node would record no best move.
constexpr int EVAL_LIMIT = 30000;

// By a side's number of pieces or kings; one entry for every piece a list can hold, so an
// edited position with many pieces stays inside the tables.
constexpr int MATERIAL_TABLE_SIZE = PIECE_LIST_SIZE + 1;

extern int16_t pieceCount[6];       // by cell code 2 to 5
extern int16_t whiteTotal;
extern int16_t blackTotal;
extern int16_t manTable[MATERIAL_TABLE_SIZE];
extern int16_t kingTable[MATERIAL_TABLE_SIZE];
extern int16_t gamePhase;           // 100 at the start, below 67 the end game
extern int16_t whiteManTable[310];  // per board index, from the owner's side
extern int16_t blackManTable[310];
extern int16_t whiteKingTable[310];
extern int16_t blackKingTable[310];
extern int16_t positionalSum;       // positional balance relative to the root of the think
extern int16_t nodeValue;           // the value handed up by the last node
extern int32_t positionCount;       // evaluated positions in this think
extern uint16_t maxPly;             // deepest ply evaluated in this think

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
extern CornerGroup cornerGroups[4];
extern CornerPair topPair;
extern CornerPair bottomPair;

void countPieces();
void buildMaterialTables();
void buildPositionalTables();
void evaluate();
// The same value with the fixed patterns read from bit sets by cell code (as
// `occupancy`, which buildOccupancy fills), which must agree with the board.
void evaluateSets(const uint64_t* sets);
