// One game on the game screen: the cursor, the keys, the mouse and the turns.
#pragma once
#include <cstdint>

// Plays one game from the variant's start position. Returns with lastKey 27 (ESC),
// 3 (CTRL-C) or 'q' (the menu's "Q U I T").
void playGame();
