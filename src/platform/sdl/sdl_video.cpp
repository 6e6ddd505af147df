// The window: the screen memory shown sharp at any window size, letterboxed to 4:3 (the
// 640 x 200 screen with its lines 2.4 times as tall as a pixel is wide). Only the parts
// that changed are rendered, scaled and sent to the window again.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>
#include "platform/screen.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/sdl/window_icon.h"

namespace {

constexpr int PICTURE_WIDTH = 640;
constexpr int VIEW_WIDTH = 640;    // the 4:3 view every mode is shown in
constexpr int VIEW_HEIGHT = 480;
constexpr int MIN_WINDOW_WIDTH = 320;
constexpr int MIN_WINDOW_HEIGHT = 240;
// Room below the usable desktop's height for the window's own title bar and frame.
constexpr int FRAME_ALLOWANCE = 48;
constexpr int VGA_TEXT_COLUMNS_PX = 8;
constexpr int64_t CURSOR_BLINK_MICROSECONDS = 266667;   // 16 frames on, 16 off

SDL_Window* window = nullptr;
int windowedScale = 1;           // what the window holds when not fullscreen
SDL_Surface* frame = nullptr;    // the whole window's picture, letterbox included
int frameLines = 0;              // the picture height the taps were built for
SDL_Rect target{0, 0, VIEW_WIDTH, VIEW_HEIGHT};   // the picture's place in the window

std::vector<uint8_t> rgb(RENDER_MAX_BYTES);
ScreenMemory shown;          // the screen memory last drawn into the frame
bool shownValid = false;     // false: everything is drawn again
bool windowStale = true;     // the window needs the picture again (exposed, resized)

struct CursorCell {
  int16_t column = 0, row = 0;   // 1-based; column 0 none
  bool lit = false;              // in the visible half of its blink
  bool operator==(const CursorCell&) const = default;
};
CursorCell wantedCursor, drawnCursor;
int64_t cursorSince = 0;         // when the cursor last moved: it blinks from there

int64_t nowMicroseconds() { return int64_t(SDL_GetTicks64()) * 1000; }

// The largest whole multiple of 640 x 480 that fits the usable desktop, in the window's
// pixels; 0 when the desktop does not say how large it is.
int fittingScale(double pixelsPerPoint) {
  SDL_Rect usable;
  int display = SDL_GetWindowDisplayIndex(window);
  if (SDL_GetDisplayUsableBounds(display < 0 ? 0 : display, &usable) != 0) return 0;
  int width = int(usable.w * pixelsPerPoint);
  int height = int((usable.h - FRAME_ALLOWANCE) * pixelsPerPoint);
  return std::max(1, std::min(width / VIEW_WIDTH, height / VIEW_HEIGHT));
}

// The scale asked for, lowered with a note when the window would not fit the desktop (its
// title bar off the screen); the largest that fits when none was asked for.
int windowScale(int asked, double pixelsPerPoint) {
  int fits = fittingScale(pixelsPerPoint);
  if (asked == 0) return std::max(fits, 1);
  if (fits == 0 || asked <= fits) return asked;
  std::fprintf(stderr, "brellowicksen: window scale %d does not fit the desktop; the window opens at scale %d\n",
               asked, fits);
  return fits;
}

// The letterbox in the window and the taps for the current mode; everything is drawn
// again when that changed.
void fitPicture() {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return;
  int width = std::max(surface->w, 1), height = std::max(surface->h, 1);
  int w = width, h = height;
  if (w * 3 > h * 4) w = h * 4 / 3;
  else h = w * 3 / 4;
  SDL_Rect place{(width - w) / 2, (height - h) / 2, std::max(w, 1), std::max(h, 1)};
  int lines = screenPictureLines();
  bool same = frame && frame->w == width && frame->h == height && lines == frameLines &&
              SDL_RectEquals(&place, &target);
  if (same) return;
  if (!frame || frame->w != width || frame->h != height) {
    if (frame) SDL_FreeSurface(frame);
    frame = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  }
  if (!frame) return;
  SDL_FillRect(frame, nullptr, 0xFF000000u);
  target = place;
  frameLines = lines;
  sdlFitScaler(target, lines);
  shownValid = false;
  windowStale = true;
}

// A part of the picture to draw again: lines first to end - 1, pixel columns left to
// right - 1.
struct Area {
  int first, end, left, right;
};
// Changed lines closer than this go into one area: fewer, larger updates.
constexpr int MERGE_GAP_LINES = 8;
constexpr int PIXELS_PER_BYTE = 8;

bool paletteChanged() {
  return std::memcmp(shown.paletteRegisters, screen.paletteRegisters, sizeof screen.paletteRegisters) != 0 ||
         std::memcmp(shown.dac, screen.dac, sizeof screen.dac) != 0;
}

// The screen memory of one unit (a line, or a text row) as byte arrays, drawn and now.
struct UnitBytes {
  const uint8_t* was[4];
  const uint8_t* now[4];
  int arrays;
};

UnitBytes unitBytes(int unit) {
  size_t at = size_t(unit) * SCREEN_BYTES_PER_LINE;   // 80 bytes a line, 80 cells a row
  switch (screen.mode) {
    case VIDEO_VGA:
      return {{shown.planes[0] + at, shown.planes[1] + at, shown.planes[2] + at, shown.planes[3] + at},
              {screen.planes[0] + at, screen.planes[1] + at, screen.planes[2] + at, screen.planes[3] + at},
              4};
    case VIDEO_CGA: return {{shown.mono + at}, {screen.mono + at}, 1};
    default: return {{shown.textChar + at, shown.textAttr + at}, {screen.textChar + at, screen.textAttr + at}, 2};
  }
}

// The byte columns [*low, *high) of one unit that changed; false when none did.
bool changedColumns(int unit, int* low, int* high) {
  UnitBytes bytes = unitBytes(unit);
  bool same = true;
  for (int a = 0; a < bytes.arrays && same; ++a) same = std::memcmp(bytes.was[a], bytes.now[a], SCREEN_BYTES_PER_LINE) == 0;
  if (same) return false;
  auto differs = [&bytes](int column) {
    for (int a = 0; a < bytes.arrays; ++a)
      if (bytes.was[a][column] != bytes.now[a][column]) return true;
    return false;
  };
  int left = 0, right = SCREEN_BYTES_PER_LINE;
  while (!differs(left)) ++left;
  while (!differs(right - 1)) --right;
  *low = left;
  *high = right;
  return true;
}

void addArea(std::vector<Area>* areas, const Area& area) {
  if (!areas->empty() && area.first - areas->back().end < MERGE_GAP_LINES && area.end > areas->back().first) {
    Area& last = areas->back();
    last.first = std::min(last.first, area.first);
    last.end = std::max(last.end, area.end);
    last.left = std::min(last.left, area.left);
    last.right = std::max(last.right, area.right);
  } else {
    areas->push_back(area);
  }
}

// The areas whose screen memory changed since it was last drawn, top to bottom.
std::vector<Area> changedAreas() {
  int lines = screenPictureLines();
  if (!shownValid || shown.mode != screen.mode || paletteChanged()) return {Area{0, lines, 0, PICTURE_WIDTH}};
  // Lines for VGA and CGA, character rows of 16 lines in text mode.
  int unitLines = screen.mode == VIDEO_TEXT ? TEXT_CELL_LINES : 1;
  std::vector<Area> areas;
  for (int unit = 0; unit < lines / unitLines; ++unit) {
    int low = 0, high = 0;
    if (changedColumns(unit, &low, &high))
      addArea(&areas, Area{unit * unitLines, (unit + 1) * unitLines, low * PIXELS_PER_BYTE, high * PIXELS_PER_BYTE});
  }
  return areas;
}

CursorCell cursorNow() {
  CursorCell cell = wantedCursor;
  if (screen.mode != VIDEO_TEXT || cell.column < 1 || cell.column > TEXT_COLUMNS || cell.row < 1 ||
      cell.row > TEXT_ROWS)
    return CursorCell{};
  cell.lit = ((nowMicroseconds() - cursorSince) / CURSOR_BLINK_MICROSECONDS) % 2 == 0;
  return cell;
}

Area cellArea(const CursorCell& cell) {
  int left = (cell.column - 1) * VGA_TEXT_COLUMNS_PX;
  return Area{(cell.row - 1) * TEXT_CELL_LINES, cell.row * TEXT_CELL_LINES, left, left + VGA_TEXT_COLUMNS_PX};
}


// The desktop icon's picture on the window, for the task bar and the window switcher.
void setWindowIcon() {
  constexpr int BYTES_PER_PIXEL = 4;
  // SDL only reads the pixels; its surface type has no const.
  void* pixels = const_cast<uint8_t*>(WINDOW_ICON_RGBA);
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels, WINDOW_ICON_SIZE, WINDOW_ICON_SIZE, 32,
                                                         WINDOW_ICON_SIZE * BYTES_PER_PIXEL, SDL_PIXELFORMAT_RGBA32);
  if (!icon) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace

bool sdlOpenWindow(const WindowOptions& options) {
  // The frame goes to the window as it is, and only the rows that changed: no texture
  // upload of the whole window for a blinking cursor.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  window = SDL_CreateWindow("BRELLOWICKSEN", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, VIEW_WIDTH,
                            VIEW_HEIGHT, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!window) return false;
  setWindowIcon();
  // On a high-DPI desktop the window has more pixels than points.
  int pointsWide = VIEW_WIDTH, pointsHigh = VIEW_HEIGHT, pixelsWide = VIEW_WIDTH, pixelsHigh = VIEW_HEIGHT;
  SDL_GetWindowSize(window, &pointsWide, &pointsHigh);
  SDL_GetWindowSizeInPixels(window, &pixelsWide, &pixelsHigh);
  double pixelsPerPoint = std::max(1.0, double(pixelsWide) / std::max(pointsWide, 1));
  int scale = windowScale(options.scale, pixelsPerPoint);
  windowedScale = scale;
  SDL_SetWindowSize(window, int(VIEW_WIDTH * scale / pixelsPerPoint + 0.5),
                    int(VIEW_HEIGHT * scale / pixelsPerPoint + 0.5));
  SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  SDL_SetWindowMinimumSize(window, MIN_WINDOW_WIDTH, MIN_WINDOW_HEIGHT);
  if (options.fullscreen) SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  SDL_ShowWindow(window);
  fitPicture();
  return frame != nullptr;
}

void sdlCloseWindow() {
  if (frame) SDL_FreeSurface(frame);
  if (window) SDL_DestroyWindow(window);
  frame = nullptr;
  window = nullptr;
}

SDL_Window* sdlWindow() { return window; }

void sdlPresent() {
  if (!window) return;
  if (!shownValid || shown.mode != screen.mode || windowStale) fitPicture();
  if (!frame) return;
  std::vector<Area> areas = changedAreas();
  CursorCell cursor = cursorNow();
  if (!(cursor == drawnCursor)) {
    // The old underline goes with its cell drawn again; the new one is drawn over.
    if (drawnCursor.lit) areas.push_back(cellArea(drawnCursor));
    if (cursor.lit) areas.push_back(cellArea(cursor));
  }
  if (areas.empty() && !windowStale) return;
  for (const Area& area : areas) renderScreenArea(rgb.data(), area.first, area.end, area.left, area.right);
  if (cursor.lit) drawTextCursor(rgb.data(), cursor.column, cursor.row);
  std::vector<SDL_Rect> rects;
  SDL_LockSurface(frame);
  for (const Area& area : areas) {
    SDL_Rect rect = sdlScaleArea(rgb.data(), frame, area.first, area.end, area.left, area.right);
    if (rect.w > 0 && rect.h > 0) rects.push_back(rect);
  }
  SDL_UnlockSurface(frame);
  std::memcpy(&shown, &screen, sizeof screen);
  shownValid = true;
  drawnCursor = cursor;
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return;
  if (windowStale) rects.assign(1, SDL_Rect{0, 0, frame->w, frame->h});
  windowStale = false;
  if (rects.empty()) return;
  for (const SDL_Rect& rect : rects) {
    SDL_Rect from = rect, to = rect;   // the blit clips its rectangles in place
    SDL_BlitSurface(frame, &from, surface, &to);
  }
  SDL_UpdateWindowSurfaceRects(window, rects.data(), int(rects.size()));
}

// The whole multiple of 640 x 480 a window of the user's size holds, at least 1.
static void noteWindowedScale() {
  if (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) return;
  int width = VIEW_WIDTH, height = VIEW_HEIGHT;
  SDL_GetWindowSizeInPixels(window, &width, &height);
  windowedScale = std::clamp(std::min(width / VIEW_WIDTH, height / VIEW_HEIGHT), 1, MAX_WINDOW_SCALE);
}

void sdlWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      noteWindowedScale();
      windowStale = true;
      break;
    case SDL_WINDOWEVENT_RESIZED:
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
  windowStale = true;
}

WindowSettings sdlWindowSettings() {
  WindowSettings settings;
  settings.scale = windowedScale;
  settings.fullscreen = window && (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  return settings;
}

void sdlWindowToView(int x, int y, int* viewX, int* viewY) {
  int windowWidth = 1, windowHeight = 1;
  SDL_GetWindowSize(window, &windowWidth, &windowHeight);
  int frameWidth = frame ? frame->w : windowWidth, frameHeight = frame ? frame->h : windowHeight;
  int64_t px = int64_t(x) * frameWidth / std::max(windowWidth, 1);
  int64_t py = int64_t(y) * frameHeight / std::max(windowHeight, 1);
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
