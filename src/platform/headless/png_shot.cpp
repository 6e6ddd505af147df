// PNG screenshots of what a user sees, at the mode's own resolution, and the PNG writer they
// share with the build's icons.
#include <png.h>
#include <cstdio>
#include <vector>
#include "platform/files.h"
#include "platform/headless/png_write.h"
#include "platform/screen.h"
#include "platform/shot.h"

bool writeScreenPng(const char* path) {
  std::vector<uint8_t> rgb(RENDER_MAX_BYTES);
  int width = 0, height = 0;
  renderScreen(rgb.data(), &width, &height);
  FileRefusal refusal = FileRefusal::NONE;
  std::FILE* f = createRegularFile(path, refusal);   // a FIFO or a device is refused, never waited on
  if (!f) return false;
  return writePngFile(f, width, height, PngPixels::RGB, rgb.data());
}

bool writePngFile(std::FILE* f, int width, int height, PngPixels pixels, const uint8_t* data) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    std::fclose(f);
    return false;
  }
  const int channels = static_cast<int>(pixels);
  png_init_io(png, f);
  png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8,
               pixels == PngPixels::RGB ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) png_write_row(png, data + size_t(y) * size_t(width) * size_t(channels));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return std::fclose(f) == 0;
}
