// Position keys and the transposition table (the block start-up allocates).
#pragma once
#include <cstdint>

extern uint16_t* transTable;     // the block of transElements * 6 words, allocated once
extern int32_t transElements;

void fillKeyTables();            // seeds the generator with 1 and fills both key tables
