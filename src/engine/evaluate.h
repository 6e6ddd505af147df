// The static evaluation, always from WHITE's side, and the piece counts it rests on.
#pragma once
#include <cstdint>
#include "rules/board.h"
#include "rules/corners.h"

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


void countPieces();
void buildMaterialTables();
void buildPositionalTables();
void evaluate();
// The same value with the fixed patterns read from bit sets by cell code (as
// `occupancy`, which buildOccupancy fills), which must agree with the board.
void evaluateSets(const uint64_t* sets);
