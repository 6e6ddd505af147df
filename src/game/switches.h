// The game loop's state that other subsystems read: switches that persist from game to
// game and the board cursor.
#pragma once
#include <cstdint>

extern int16_t twoPlayer;       // 1: two people play, the computer does not reply
extern int16_t autoPlay;        // 1: the computer plays both sides
extern int16_t cursorOn;        // 1: the flashing cursor is shown
extern int16_t bestLineOn;      // 1: the search shows its best line
extern int16_t cursorColumn;    // board column and row of the cursor, from 1
extern int16_t cursorRow;
extern int16_t computerMoveCount;   // the computer's moves this game, for its time budget
extern int32_t computerSeconds;     // the seconds it has spent on them

// A new board for the game loop or the viewer: the computer's counters start again and
// automatic play stops.
void resetGameCounters();
