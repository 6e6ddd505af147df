// PNG screenshots of what a user sees, at the mode's own resolution, and the PNG writer they
// share with the build's icons. The picture is made in memory and written in one piece.
#include <png.h>
#include <vector>
#include "platform/atomic_file.h"
#include "platform/png/png_write.h"
#include "platform/screen.h"
#include "platform/shot.h"

namespace {

void appendBytes(png_structp png, png_bytep bytes, png_size_t size) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), bytes, bytes + size);
}

void flushNothing(png_structp) {}

// The PNG bytes into out; false when libpng fails. Nothing here has a destructor that the
// error jump could skip.
bool encodePng(std::vector<uint8_t>& out, int width, int height, PngPixels pixels, const uint8_t* data) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return false;
  }
  const int channels = static_cast<int>(pixels);
  png_set_write_fn(png, &out, appendBytes, flushNothing);
  png_set_IHDR(png, info, png_uint_32(width), png_uint_32(height), 8,
               pixels == PngPixels::RGB ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) png_write_row(png, data + size_t(y) * size_t(width) * size_t(channels));
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

FileWriteResult writeScreenPng(const char* path) {
  std::vector<uint8_t> rgb(RENDER_MAX_BYTES);
  int width = 0, height = 0;
  renderScreen(rgb.data(), &width, &height);
  return writePngFile(path, width, height, PngPixels::RGB, rgb.data());
}

FileWriteResult writePngFile(const char* path, int width, int height, PngPixels pixels, const uint8_t* data) {
  std::vector<uint8_t> png;
  if (!encodePng(png, width, height, pixels, data)) {
    constexpr const char* ENCODER_FAILED = "the PNG encoder failed";
    return FileWriteResult{ENCODER_FAILED, std::string("cannot write ") + path + ": " + ENCODER_FAILED};
  }
  return writeFileAtomically(path, png.data(), png.size());
}
