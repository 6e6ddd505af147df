// Draws the desktop icons from the game's own pictures: a white king on a dark square of
// the colour screen, at its own 48 x 48 pixels, enlarged by whole numbers (with a clear
// margin) for the larger sizes and averaged down for the smaller ones.
// Usage: brello_icon_gen DIRECTORY NAME HEADER  ->  DIRECTORY/<N>x<N>/apps/NAME.png, and
// the window's own icon (the 64 x 64 one) as bytes in HEADER for the game to give its window.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include "display/board_draw.h"
#include "display/sprites.h"
#include "display/video.h"
#include "platform/png/png_write.h"
#include "platform/screen.h"
#include "rules/board.h"

namespace {

constexpr int ICON_SIZES[] = {16, 22, 24, 32, 48, 64, 128, 256};
constexpr int SQUARE_PIXELS = 48;   // a VGA square of the 8 x 8 board
constexpr int WINDOW_ICON_SIZE = 64;

using Image = std::vector<uint8_t>;   // RGBA rows

Image squareImage() {
  display.displayKind = DISPLAY_VGA;
  gameVariant.width = 8;
  gameVariant.height = 8;
  display.boardInverted = 0;   // column 1, row 1 at the top left
  selectSpriteSet(0);
  initGraphicsScreen();
  applyPalette();
  paintSquare(1, 1, WHITE_KING);
  std::vector<uint8_t> rgb(RENDER_MAX_BYTES);
  int width = 0, height = 0;
  renderScreen(rgb.data(), &width, &height);
  Image out(SQUARE_PIXELS * SQUARE_PIXELS * 4);
  int left = display.layout.boardLeft * 8, top = display.layout.boardTop;
  for (int y = 0; y < SQUARE_PIXELS; ++y)
    for (int x = 0; x < SQUARE_PIXELS; ++x) {
      const uint8_t* p = rgb.data() + ((top + y) * width + left + x) * 3;
      uint8_t* q = out.data() + (y * SQUARE_PIXELS + x) * 4;
      q[0] = p[0];
      q[1] = p[1];
      q[2] = p[2];
      q[3] = 255;
    }
  return out;
}

// Whole-number enlargement centred on a clear canvas, or an area average below 48.
Image resized(const Image& square, int size) {
  Image out(size_t(size) * size * 4, 0);
  if (size >= SQUARE_PIXELS) {
    int scale = size / SQUARE_PIXELS;
    int margin = (size - SQUARE_PIXELS * scale) / 2;
    for (int y = 0; y < SQUARE_PIXELS * scale; ++y)
      for (int x = 0; x < SQUARE_PIXELS * scale; ++x)
        for (int k = 0; k < 4; ++k)
          out[((y + margin) * size + x + margin) * 4 + k] = square[((y / scale) * SQUARE_PIXELS + x / scale) * 4 + k];
    return out;
  }
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      int x0 = x * SQUARE_PIXELS / size, x1 = (x + 1) * SQUARE_PIXELS / size;
      int y0 = y * SQUARE_PIXELS / size, y1 = (y + 1) * SQUARE_PIXELS / size;
      for (int k = 0; k < 4; ++k) {
        int sum = 0;
        for (int sy = y0; sy < y1; ++sy)
          for (int sx = x0; sx < x1; ++sx) sum += square[(sy * SQUARE_PIXELS + sx) * 4 + k];
        out[(y * size + x) * 4 + k] = uint8_t(sum / ((x1 - x0) * (y1 - y0)));
      }
    }
  return out;
}

bool writePng(const std::string& path, const Image& image, int size) {
  const FileWriteResult written = writePngFile(path.c_str(), size, size, PngPixels::RGBA, image.data());
  if (!written.ok()) std::fprintf(stderr, "%s\n", written.message.c_str());
  return written.ok();
}

// The icon's RGBA rows as a constexpr array the SDL backend includes.
bool writeHeader(const std::string& path, const Image& image) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream out(path);
  out << "// Drawn by cmake/icon_gen.cpp: the window's icon, " << WINDOW_ICON_SIZE << " x " << WINDOW_ICON_SIZE
      << " RGBA pixels, rows top first.\n#pragma once\n#include <cstdint>\n"
      << "constexpr int WINDOW_ICON_SIZE = " << WINDOW_ICON_SIZE << ";\n"
      << "constexpr uint8_t WINDOW_ICON_RGBA[] = {";
  for (size_t i = 0; i < image.size(); ++i) out << (i % 16 == 0 ? "\n    " : " ") << int(image[i]) << ",";
  out << "\n};\n";
  return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: brello_icon_gen DIRECTORY NAME HEADER\n");
    return 2;
  }
  Image square = squareImage();
  for (int size : ICON_SIZES) {
    std::string dir = std::string(argv[1]) + "/" + std::to_string(size) + "x" + std::to_string(size) + "/apps";
    std::filesystem::create_directories(dir);
    if (!writePng(dir + "/" + argv[2] + ".png", resized(square, size), size)) {
      std::fprintf(stderr, "brello_icon_gen: cannot write %s\n", dir.c_str());
      return 1;
    }
  }
  if (!writeHeader(argv[3], resized(square, WINDOW_ICON_SIZE))) {
    std::fprintf(stderr, "brello_icon_gen: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
