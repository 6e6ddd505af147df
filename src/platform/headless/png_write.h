// One PNG writer for the runner's screenshots and the build's icons.
#pragma once
#include <cstdint>
#include <cstdio>

enum class PngPixels { RGB = 3, RGBA = 4 };

// Writes width x height pixels, rows top first, to the open file, and closes it; false
// when libpng or the file fails.
bool writePngFile(std::FILE* f, int width, int height, PngPixels pixels, const uint8_t* data);
