// One PNG writer for the runner's screenshots and the build's icons.
#pragma once
#include <cstdint>
#include "platform/atomic_file.h"

enum class PngPixels { RGB = 3, RGBA = 4 };

// Writes width x height pixels, rows top first, as the PNG file path, whole or not at all.
FileWriteResult writePngFile(const char* path, int width, int height, PngPixels pixels, const uint8_t* data);
