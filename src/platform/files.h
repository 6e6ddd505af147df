// Whole-file reading into a caller's buffer.
#pragma once
#include <cstdint>

extern int16_t fileError;

void loadFile(const char* name, uint8_t* buffer, int32_t maxBytes);
