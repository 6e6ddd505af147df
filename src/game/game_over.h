// The end of a game in each of the three modes.
#pragma once
#include <cstdint>

// 0 while the game goes on; otherwise announces the winner on the panel, stops
// automatic play and returns 2 for a WHITE win, 1 for a BLACK win.
int16_t checkGameOver();
