// The memory that can be spared for the transposition table, and the one block of it.
#pragma once
#include <cstdint>

// The slot index is a key sum of at most 50 x 65534 reduced modulo the element count, so
// slots past 3,276,700 are never addressed: this is the free-memory figure that gives
// exactly that many elements ((F - 4000) div 1200 x 100).
constexpr int32_t FREE_BYTES_CAP = 32767 * 1200 + 4000;

int32_t measureFreeBytes();
void* requestBlock(int32_t bytes);   // zero-filled; nullptr when refused; never released
int32_t systemFreeBytes();           // what this machine can spare, capped as above
