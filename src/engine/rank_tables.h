// The back-rank terms of the leaf evaluation as tables over the squares they read, made
// for the current layout.
#pragma once

// Fills patternMasks' two rank tables from its masks, or marks them absent.
void buildRankTables();
