// The back-rank terms of the leaf evaluation as tables over the squares they read, made
// for the current layout.
#pragma once
#include "engine/occupancy.h"

// Fills the masks' two rank tables from the masks, or marks them absent.
void buildRankTables(PatternMasks& m);
