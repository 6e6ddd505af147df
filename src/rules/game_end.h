// The end of a game in each of the three modes: NORMAL play is lost by the side left
// without a move, KAMIKAZI won by it, and KING_RACE goes to the first side to crown a king.
#pragma once
#include <cstdint>
#include "rules/moves.h"

// The winner of the position with its color to move, WHITE or BLACK, or 0 while the
// game goes on. The move stack is left holding color's moves.
int16_t gameWinner(Position& position, const Geometry& geometry, MoveStack& moveStack, GameMode mode);
