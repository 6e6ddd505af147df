// Whole-file reading into a caller's buffer.
#pragma once
#include <cstdint>

extern bool fileError;   // the last loadFile could not open its file

void loadFile(const char* name, uint8_t* buffer, int32_t maxBytes);
