// The memory that can be spared for the transposition table, and the one block of it.
#pragma once
#include <cstdint>

int32_t measureFreeBytes();
void* requestBlock(int32_t bytes);   // nullptr when refused; never released
