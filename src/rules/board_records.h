// One game's records together, for a caller that plays a game of its own (the tool's
// commands, the notation's import and export, the tests): the variant, its geometry, the
// position, the move stack and the record.
#pragma once
#include "rules/board.h"
#include "rules/moves.h"
#include "rules/record.h"

struct BoardRecords {
  GameVariant variant;
  Geometry geometry;
  Position position;
  MoveStack moveStack;
  GameRecord gameRecord;

  // The variant's start position, on an empty record.
  void setUp() { setupBoard(variant, position, geometry, gameRecord); }
};
