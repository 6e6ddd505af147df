// The window: the screen memory shown sharp at any window size. The picture is first
// enlarged by whole numbers (each pixel a block of equal pixels), then that texture is
// scaled the last bit to the window with linear filtering, letterboxed to 4:3. At a whole
// multiple of 640 x 480 the last step changes nothing, so every pixel stays a square block.
// Only the lines that changed are rendered and uploaded again.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>
#include "platform/screen.h"
#include "platform/sdl/sdl_backend.h"

namespace {

constexpr int PICTURE_WIDTH = 640;
constexpr int VIEW_WIDTH = 640;    // the 4:3 view every mode is shown in
constexpr int VIEW_HEIGHT = 480;
constexpr int MIN_WINDOW_WIDTH = 320;
constexpr int MIN_WINDOW_HEIGHT = 240;
// Room below the usable desktop's height for the window's own title bar and frame.
constexpr int FRAME_ALLOWANCE = 48;
constexpr int VGA_TEXT_COLUMNS_PX = 8;
// The text mode's underline cursor: the cell's last lines but one, as the machine showed it.
constexpr int CURSOR_FIRST_LINE = 13;
constexpr int CURSOR_LAST_LINE = 14;
constexpr int64_t CURSOR_BLINK_MICROSECONDS = 266667;   // 16 frames on, 16 off

SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
SDL_Texture* enlarged = nullptr;    // the picture at whole-number scale
int scaleX = 0, scaleY = 0, enlargedLines = 0;
int maxTextureWidth = 0, maxTextureHeight = 0;
SDL_Rect target{0, 0, VIEW_WIDTH, VIEW_HEIGHT};   // the picture's place in the drawable

std::vector<uint8_t> rgb(RENDER_MAX_BYTES);
ScreenMemory shown;          // the screen memory last rendered into `enlarged`
bool shownValid = false;     // false: everything is rendered again
bool windowStale = true;     // the window needs the picture again (exposed, resized)

struct CursorCell {
  int16_t column = 0, row = 0;   // 1-based; column 0 none
  bool lit = false;              // in the visible half of its blink
  bool operator==(const CursorCell&) const = default;
};
CursorCell wantedCursor, drawnCursor;
int64_t cursorSince = 0;         // when the cursor last moved: it blinks from there

int64_t nowMicroseconds() { return int64_t(SDL_GetTicks64()) * 1000; }

// The whole multiple of 640 x 480 that fits the usable desktop, in the drawable's pixels.
int fittingScale(double pixelsPerPoint) {
  SDL_Rect usable;
  int display = SDL_GetWindowDisplayIndex(window);
  if (SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &usable) != 0) return 1;
  int width = int(usable.w * pixelsPerPoint);
  int height = int((usable.h - FRAME_ALLOWANCE) * pixelsPerPoint);
  return std::max(1, std::min(width / VIEW_WIDTH, height / VIEW_HEIGHT));
}

// The letterbox in the drawable and the whole-number enlargement that fits in it; a new
// texture when that changed.
void fitPicture() {
  int width = VIEW_WIDTH, height = VIEW_HEIGHT;
  SDL_GetRendererOutputSize(renderer, &width, &height);
  width = std::max(width, 1);
  height = std::max(height, 1);
  int w = width, h = height;
  if (w * 3 > h * 4) w = h * 4 / 3;
  else h = w * 3 / 4;
  target = SDL_Rect{(width - w) / 2, (height - h) / 2, std::max(w, 1), std::max(h, 1)};
  int lines = screenPictureLines();
  int sx = std::clamp(target.w / PICTURE_WIDTH, 1, std::max(1, maxTextureWidth / PICTURE_WIDTH));
  int sy = std::clamp(target.h / lines, 1, std::max(1, maxTextureHeight / lines));
  if (enlarged && sx == scaleX && sy == scaleY && lines == enlargedLines) return;
  if (enlarged) SDL_DestroyTexture(enlarged);
  enlarged = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                               PICTURE_WIDTH * sx, lines * sy);
  if (enlarged) SDL_SetTextureScaleMode(enlarged, SDL_ScaleModeLinear);
  scaleX = sx;
  scaleY = sy;
  enlargedLines = lines;
  shownValid = false;
}

// The first and the end line of the picture whose screen memory changed.
void changedLines(int* first, int* end) {
  int lines = screenPictureLines();
  if (!shownValid || shown.mode != screen.mode ||
      std::memcmp(shown.paletteRegisters, screen.paletteRegisters, sizeof screen.paletteRegisters) != 0 ||
      std::memcmp(shown.dac, screen.dac, sizeof screen.dac) != 0) {
    *first = 0;
    *end = lines;
    return;
  }
  // Lines for VGA and CGA, character rows of 16 lines in text mode.
  auto differs = [](int unit) {
    size_t at = size_t(unit) * SCREEN_BYTES_PER_LINE;
    switch (screen.mode) {
      case VIDEO_VGA:
        for (int p = 0; p < 4; ++p)
          if (std::memcmp(shown.planes[p] + at, screen.planes[p] + at, SCREEN_BYTES_PER_LINE) != 0) return true;
        return false;
      case VIDEO_CGA: return std::memcmp(shown.mono + at, screen.mono + at, SCREEN_BYTES_PER_LINE) != 0;
      default:
        return std::memcmp(shown.textChar + at, screen.textChar + at, TEXT_COLUMNS) != 0 ||
               std::memcmp(shown.textAttr + at, screen.textAttr + at, TEXT_COLUMNS) != 0;
    }
  };
  int unitLines = screen.mode == VIDEO_TEXT ? TEXT_CELL_LINES : 1;
  int units = lines / unitLines;
  int top = 0, bottom = units;
  while (top < units && !differs(top)) ++top;
  while (bottom > top && !differs(bottom - 1)) --bottom;
  *first = top * unitLines;
  *end = bottom * unitLines;
}

void includeLines(int* first, int* end, int from, int to) {
  if (from >= to) return;
  if (*first >= *end) {
    *first = from;
    *end = to;
    return;
  }
  *first = std::min(*first, from);
  *end = std::max(*end, to);
}

CursorCell cursorNow() {
  CursorCell cell = wantedCursor;
  if (screen.mode != VIDEO_TEXT || cell.column < 1 || cell.column > TEXT_COLUMNS || cell.row < 1 ||
      cell.row > TEXT_ROWS)
    return CursorCell{};
  cell.lit = ((nowMicroseconds() - cursorSince) / CURSOR_BLINK_MICROSECONDS) % 2 == 0;
  return cell;
}

// The underline in the cell's own colour, drawn over the rendered picture.
void drawCursor(const CursorCell& cell) {
  int index = (cell.row - 1) * TEXT_COLUMNS + (cell.column - 1);
  uint8_t colour = screen.paletteRegisters[screen.textAttr[index] & 15] & 63;
  for (int line = CURSOR_FIRST_LINE; line <= CURSOR_LAST_LINE; ++line) {
    uint8_t* p = rgb.data() + (((cell.row - 1) * TEXT_CELL_LINES + line) * PICTURE_WIDTH +
                               (cell.column - 1) * VGA_TEXT_COLUMNS_PX) * 3;
    for (int x = 0; x < VGA_TEXT_COLUMNS_PX * 3; x += 3)
      for (int k = 0; k < 3; ++k) p[x + k] = uint8_t(screen.dac[colour][k] * 255 / 63);
  }
}

// Lines first to end of `rgb` into the enlarged texture, each pixel a scaleX x scaleY block.
void uploadLines(int first, int end) {
  SDL_Rect area{0, first * scaleY, PICTURE_WIDTH * scaleX, (end - first) * scaleY};
  void* data = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(enlarged, &area, &data, &pitch) != 0) return;
  for (int y = first; y < end; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(data) + size_t(y - first) * scaleY * pitch);
    const uint8_t* source = rgb.data() + size_t(y) * PICTURE_WIDTH * 3;
    for (int x = 0; x < PICTURE_WIDTH; ++x) {
      uint32_t pixel = 0xFF000000u | uint32_t(source[3 * x]) << 16 | uint32_t(source[3 * x + 1]) << 8 | source[3 * x + 2];
      std::fill_n(row + x * scaleX, scaleX, pixel);
    }
    for (int copy = 1; copy < scaleY; ++copy)
      std::memcpy(reinterpret_cast<uint8_t*>(row) + size_t(copy) * pitch, row, size_t(PICTURE_WIDTH) * scaleX * 4);
  }
  SDL_UnlockTexture(enlarged);
}

}  // namespace

bool sdlOpenWindow(const WindowOptions& options) {
  window = SDL_CreateWindow("BRELLOWICKSEN", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, VIEW_WIDTH,
                            VIEW_HEIGHT, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (window) renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) return false;
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0) {
    maxTextureWidth = info.max_texture_width > 0 ? info.max_texture_width : 16384;
    maxTextureHeight = info.max_texture_height > 0 ? info.max_texture_height : 16384;
  }
  // On a high-DPI desktop the drawable has more pixels than the window has points.
  int drawableWidth = VIEW_WIDTH, drawableHeight = VIEW_HEIGHT;
  SDL_GetRendererOutputSize(renderer, &drawableWidth, &drawableHeight);
  double pixelsPerPoint = std::max(1.0, double(drawableWidth) / VIEW_WIDTH);
  int scale = options.scale > 0 ? options.scale : fittingScale(pixelsPerPoint);
  SDL_SetWindowSize(window, int(VIEW_WIDTH * scale / pixelsPerPoint + 0.5),
                    int(VIEW_HEIGHT * scale / pixelsPerPoint + 0.5));
  SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  SDL_SetWindowMinimumSize(window, MIN_WINDOW_WIDTH, MIN_WINDOW_HEIGHT);
  if (options.fullscreen) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  SDL_ShowWindow(window);
  fitPicture();
  return enlarged != nullptr;
}

void sdlCloseWindow() {
  if (enlarged) SDL_DestroyTexture(enlarged);
  if (renderer) SDL_DestroyRenderer(renderer);
  if (window) SDL_DestroyWindow(window);
  enlarged = nullptr;
  renderer = nullptr;
  window = nullptr;
}

void sdlPresent() {
  if (!renderer) return;
  if (!shownValid || shown.mode != screen.mode) fitPicture();
  if (!enlarged) return;
  int first = 0, end = 0;
  changedLines(&first, &end);
  CursorCell cursor = cursorNow();
  bool cursorMoved = !(cursor == drawnCursor);
  if (first >= end && !cursorMoved && !windowStale) return;
  if (cursorMoved) {
    // The old underline goes with its row rendered again; the new one is drawn over.
    if (drawnCursor.lit)
      includeLines(&first, &end, (drawnCursor.row - 1) * TEXT_CELL_LINES, drawnCursor.row * TEXT_CELL_LINES);
    if (cursor.lit) includeLines(&first, &end, (cursor.row - 1) * TEXT_CELL_LINES, cursor.row * TEXT_CELL_LINES);
  }
  if (first < end) {
    renderScreenLines(rgb.data(), first, end);
    if (cursor.lit) drawCursor(cursor);
    uploadLines(first, end);
  }
  std::memcpy(&shown, &screen, sizeof screen);
  shownValid = true;
  drawnCursor = cursor;
  windowStale = false;
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, enlarged, nullptr, &target);
  SDL_RenderPresent(renderer);
}

void sdlWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
      fitPicture();
      windowStale = true;
      break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      windowStale = true;
      break;
    default: break;
  }
}

void sdlToggleFullscreen() {
  bool full = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  fitPicture();
  windowStale = true;
}

void sdlWindowToView(int x, int y, int* viewX, int* viewY) {
  int windowWidth = 1, windowHeight = 1, drawableWidth = 1, drawableHeight = 1;
  SDL_GetWindowSize(window, &windowWidth, &windowHeight);
  SDL_GetRendererOutputSize(renderer, &drawableWidth, &drawableHeight);
  int64_t px = int64_t(x) * drawableWidth / std::max(windowWidth, 1);
  int64_t py = int64_t(y) * drawableHeight / std::max(windowHeight, 1);
  *viewX = int(std::clamp<int64_t>((px - target.x) * VIEW_WIDTH / target.w, 0, VIEW_WIDTH - 1));
  *viewY = int(std::clamp<int64_t>((py - target.y) * VIEW_HEIGHT / target.h, 0, VIEW_HEIGHT - 1));
}

void sdlSetTextCursor(int16_t column, int16_t row) {
  if (column == wantedCursor.column && row == wantedCursor.row) return;
  wantedCursor.column = column;
  wantedCursor.row = row;
  cursorSince = nowMicroseconds();   // a moved cursor shows at once
}

void sdlForgetTextCursor() { sdlSetTextCursor(0, 0); }

int64_t sdlMicrosecondsToBlink() {
  if (cursorNow().column == 0) return -1;
  int64_t into = (nowMicroseconds() - cursorSince) % CURSOR_BLINK_MICROSECONDS;
  return CURSOR_BLINK_MICROSECONDS - into;
}
