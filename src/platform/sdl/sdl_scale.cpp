// The sharp-bilinear scaler: the 640-wide picture drawn into its place in the window's
// frame, only a given part of it at a time.
#include <algorithm>
#include <cstring>
#include <vector>
#include "platform/sdl/sdl_backend.h"

namespace {

constexpr int PICTURE_WIDTH = 640;

// One output pixel along one axis: the two picture pixels it mixes and the weight of the
// second in 256ths. Sharp bilinear: the picture is thought enlarged by the largest whole
// number that fits, and that enlargement is sampled linearly, so a pixel's edges blur by
// at most one output pixel and at a whole-number size not at all.
struct Tap {
  int first, second;
  uint32_t weight;
};
std::vector<Tap> columnTaps, rowTaps;
bool columnsWhole = false;   // no column mixes two pixels
SDL_Rect target{0, 0, PICTURE_WIDTH, 0};   // the picture's place in the frame

std::vector<Tap> buildTaps(int outputSize, int pictureSize) {
  int scale = std::max(1, outputSize / pictureSize);
  int enlarged = pictureSize * scale;
  std::vector<Tap> taps(size_t(std::max(outputSize, 0)));
  for (int d = 0; d < outputSize; ++d) {
    double u = (d + 0.5) * enlarged / outputSize - 0.5;
    u = std::clamp(u, 0.0, double(enlarged - 1));
    int i = int(u);
    int next = std::min(i + 1, enlarged - 1);
    Tap tap{i / scale, next / scale, uint32_t((u - i) * 256 + 0.5)};
    if (tap.first == tap.second) tap.weight = 0;
    taps[size_t(d)] = tap;
  }
  return taps;
}

// The output positions [*from, *to) whose taps read picture pixels first to end - 1.
void tapRange(const std::vector<Tap>& taps, int first, int end, int* from, int* to) {
  int size = int(taps.size());
  int a = 0;
  while (a < size && taps[size_t(a)].second < first) ++a;
  int b = a;
  while (b < size && taps[size_t(b)].first < end) ++b;
  *from = a;
  *to = b;
}

// One picture line across the window's columns from to to - 1: the columns' two pixels
// mixed, channels kept in 8.8 fixed point.
void mixLine(const uint8_t* line, int from, int to, uint32_t* out) {
  for (int x = from; x < to; ++x) {
    const Tap& tap = columnTaps[size_t(x)];
    const uint8_t* a = line + tap.first * 3;
    const uint8_t* b = line + tap.second * 3;
    for (int k = 0; k < 3; ++k) out[x * 3 + k] = a[k] * (256 - tap.weight) + b[k] * tap.weight;
  }
}

// Two mixed lines (see mixLine) mixed again by the row's weight into frame pixels.
void blendLines(const uint32_t* upper, const uint32_t* lower, uint32_t weight, int from, int to, uint32_t* out) {
  for (int x = from; x < to; ++x) {
    uint32_t colour[3];
    for (int k = 0; k < 3; ++k)
      colour[k] = (upper[x * 3 + k] * (256 - weight) + lower[x * 3 + k] * weight + 32768) >> 16;
    out[x] = 0xFF000000u | colour[0] << 16 | colour[1] << 8 | colour[2];
  }
}

// A whole-number scale's line: each frame pixel copies one picture pixel.
void copyLine(const uint8_t* line, int from, int to, uint32_t* out) {
  for (int x = from; x < to; ++x) {
    const uint8_t* p = line + columnTaps[size_t(x)].first * 3;
    out[x] = 0xFF000000u | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
  }
}

uint32_t* framePixels(SDL_Surface* frame, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(frame->pixels) + size_t(target.y + y) * size_t(frame->pitch)) +
         target.x;
}

}  // namespace

SDL_Rect sdlScaleArea(const uint8_t* rgb, SDL_Surface* frame, int first, int end, int left, int right) {
  int top = 0, bottom = 0, from = 0, to = 0;
  tapRange(rowTaps, first, end, &top, &bottom);
  tapRange(columnTaps, left, right, &from, &to);
  std::vector<uint32_t> upper(columnTaps.size() * 3), lower(columnTaps.size() * 3);
  int upperLine = -1, lowerLine = -1;
  size_t rowBytes = size_t(to - from) * 4;
  for (int y = top; y < bottom; ++y) {
    const Tap& row = rowTaps[size_t(y)];
    uint32_t* out = framePixels(frame, y);
    // At a whole-number scale most rows repeat the one above.
    if (y > top && rowTaps[size_t(y - 1)].first == row.first && rowTaps[size_t(y - 1)].second == row.second &&
        rowTaps[size_t(y - 1)].weight == row.weight) {
      std::memcpy(out + from, framePixels(frame, y - 1) + from, rowBytes);
      continue;
    }
    if (row.weight == 0 && columnsWhole) {   // a whole-number scale: plain copies
      copyLine(rgb + size_t(row.first) * PICTURE_WIDTH * 3, from, to, out);
      continue;
    }
    if (upperLine != row.first) {
      if (lowerLine == row.first) upper.swap(lower), std::swap(upperLine, lowerLine);
      else mixLine(rgb + size_t(row.first) * PICTURE_WIDTH * 3, from, to, upper.data());
      upperLine = row.first;
    }
    if (row.weight != 0 && lowerLine != row.second) {
      mixLine(rgb + size_t(row.second) * PICTURE_WIDTH * 3, from, to, lower.data());
      lowerLine = row.second;
    }
    blendLines(upper.data(), row.weight != 0 ? lower.data() : upper.data(), row.weight, from, to, out);
  }
  return SDL_Rect{target.x + from, target.y + top, to - from, bottom - top};
}

void sdlFitScaler(const SDL_Rect& place, int pictureLines) {
  target = place;
  columnTaps = buildTaps(place.w, PICTURE_WIDTH);
  columnsWhole = std::all_of(columnTaps.begin(), columnTaps.end(), [](const Tap& t) { return t.weight == 0; });
  rowTaps = buildTaps(place.h, pictureLines);
}
