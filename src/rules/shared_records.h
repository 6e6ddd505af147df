// The one game's board, position, move stack and record, which the game, the engine and
// the tools hand to the rules.
#pragma once
#include "rules/board.h"
#include "rules/moves.h"
#include "rules/record.h"

extern Geometry geometry;
extern Position position;
extern MoveStack moveStack;
extern GameRecord gameRecord;
