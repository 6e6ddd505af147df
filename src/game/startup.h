// The program's start-up, up to the start notice: fixed random tables, the clock-seeded
// generator, the mouse, the text screen and the transposition table's memory.
#pragma once
#include <cstdint>

extern int32_t freeBytes;   // measured once at start-up

// The number of table elements the free memory allows: ((bytes - 4000) div 1200) x 100.
int32_t transElementsFor(int32_t bytes);
// Runs the start-up; ends the program with status 1 when the table cannot be had.
void startUp();
