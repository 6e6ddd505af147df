// The SDL backend: a window that shows the current mode, the 60 Hz frame clock, the key
// queue filled from SDL events, the mouse and the end of the program.
#include <SDL.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <thread>
#include <vector>
#include "platform/clock.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/memory.h"
#include "platform/screen.h"
#include "platform/sdl/sdl_backend.h"

void sdlOpenAudio();
void sdlCloseAudio();
bool sdlTranslateKey(const SDL_KeyboardEvent& key, int16_t* code, bool* extended);

namespace {

using Clock = std::chrono::steady_clock;

// Everything is shown in a 4:3 picture: 640 x 480 as it is, the 640 x 200 screen with its
// pixels 2.4 times as tall as wide, the text screen as on a monitor of the time.
constexpr int VIEW_WIDTH = 640;
constexpr int VIEW_HEIGHT = 480;

SDL_Window* window = nullptr;
SDL_Renderer* renderer = nullptr;
SDL_Texture* texture = nullptr;
std::vector<uint8_t> pixels(RENDER_MAX_BYTES);
ScreenMemory shown;          // the screen memory of the picture last presented
bool mustPresent = true;     // the window needs the picture again (exposed, resized)
Clock::time_point startTime;
int32_t ticksAtStart = 0;
int64_t presentedFrame = -1;
int64_t pumpedFrame = -1;

constexpr int QUEUE_SIZE = 64;
int16_t keyQueue[QUEUE_SIZE];
int queueHead = 0, queueCount = 0;

int16_t pointerX = 0, pointerY = 0, pointerButtons = 0;

int64_t elapsedMicroseconds() {
  return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - startTime).count();
}

void queueKey(int16_t code) {
  if (queueCount == QUEUE_SIZE) return;   // typed far ahead of the game: dropped
  keyQueue[(queueHead + queueCount++) % QUEUE_SIZE] = code;
}

void present() {
  int width = 0, height = 0;
  renderScreen(pixels.data(), &width, &height);
  SDL_Rect source{0, 0, width, height};
  SDL_UpdateTexture(texture, &source, pixels.data(), width * 3);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, &source, nullptr);
  SDL_RenderPresent(renderer);
}

int modeLines() {
  switch (screen.mode) {
    case VIDEO_VGA: return VGA_LINES;
    case VIDEO_CGA: return CGA_LINES;
    default: return CGA_LINES;   // the mouse driver's text-mode range
  }
}

void notePointer(int x, int y) {
  x = x < 0 ? 0 : x >= VIEW_WIDTH ? VIEW_WIDTH - 1 : x;
  y = y < 0 ? 0 : y >= VIEW_HEIGHT ? VIEW_HEIGHT - 1 : y;
  pointerX = int16_t(x);
  pointerY = int16_t(y * modeLines() / VIEW_HEIGHT);
}

int16_t buttonBit(uint8_t button) {
  return button == SDL_BUTTON_LEFT ? 1 : button == SDL_BUTTON_RIGHT ? 2 : 0;
}

void handleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      // A close request on any screen: back to the text mode and a normal end.
      setVideoMode(VIDEO_TEXT);
      present();
      endProgram(0);
    case SDL_KEYDOWN: {
      int16_t code;
      bool extended;
      if (!sdlTranslateKey(e.key, &code, &extended)) break;
      if (extended) queueKey(KEY_EXTENDED);
      queueKey(code);
      break;
    }
    case SDL_TEXTINPUT:
      // Printable characters arrive here, so the keyboard layout and Shift are honoured.
      for (const char* s = e.text.text; *s; ++s)
        if ((unsigned char)*s >= 32 && (unsigned char)*s < 127) queueKey(int16_t(*s));
      break;
    case SDL_MOUSEMOTION: notePointer(e.motion.x, e.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
      notePointer(e.button.x, e.button.y);
      pointerButtons = int16_t(pointerButtons | buttonBit(e.button.button));
      break;
    case SDL_MOUSEBUTTONUP:
      notePointer(e.button.x, e.button.y);
      pointerButtons = int16_t(pointerButtons & ~buttonBit(e.button.button));
      break;
    case SDL_WINDOWEVENT:
      mustPresent = true;
      break;
  }
}

// Once a frame: take the window's events and show the screen. Called from every poll and
// wait, so the picture stays live while the program busy-waits or thinks.
void serviceFrame() {
  int64_t frame = hostFrameCount();
  if (frame == pumpedFrame) return;
  pumpedFrame = frame;
  SDL_Event e;
  while (SDL_PollEvent(&e)) handleEvent(e);
  // An unchanged screen is not drawn again: that keeps a waiting game nearly idle.
  if (frame != presentedFrame && (mustPresent || std::memcmp(&shown, &screen, sizeof screen) != 0)) {
    presentedFrame = frame;
    mustPresent = false;
    std::memcpy(&shown, &screen, sizeof screen);
    present();
  }
}

// Seconds since local midnight, for the tick count at start.
int32_t ticksSinceMidnightNow() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  int64_t seconds = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
  return int32_t(seconds * TICKS_PER_DAY / 86400);
}

}  // namespace

bool sdlStart() {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");   // sharp pixels, no blur
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "brellowicksen: cannot open the display: %s\n", SDL_GetError());
    return false;
  }
  // Without a display SDL falls back to drivers that show nothing; a game nobody can see
  // would wait for keys forever, so refuse them unless they were asked for by name.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!SDL_getenv("SDL_VIDEODRIVER") && driver &&
      (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0)) {
    std::fprintf(stderr, "brellowicksen: cannot open the display (no X11 or Wayland display found)\n");
    SDL_Quit();
    return false;
  }
  window = SDL_CreateWindow("BRELLOWICKSEN", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960, 720,
                            SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window) renderer = SDL_CreateRenderer(window, -1, 0);
  if (renderer) texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB24, SDL_TEXTUREACCESS_STREAMING, 640, 480);
  if (!texture) {
    std::fprintf(stderr, "brellowicksen: cannot create the window: %s\n", SDL_GetError());
    SDL_Quit();
    return false;
  }
  SDL_SetWindowMinimumSize(window, 320, 240);
  SDL_RenderSetLogicalSize(renderer, VIEW_WIDTH, VIEW_HEIGHT);   // keeps the aspect
  SDL_ShowCursor(SDL_DISABLE);
  SDL_StartTextInput();
  sdlOpenAudio();
  startTime = Clock::now();
  ticksAtStart = ticksSinceMidnightNow();
  setVideoMode(VIDEO_TEXT);
  return true;
}

[[noreturn]] void endProgram(int status) {
  hostToneOff();
  sdlCloseAudio();
  SDL_Quit();
  std::fflush(stdout);
  std::exit(status);
}

[[noreturn]] void consistencyStop(const char*) { endProgram(0); }

bool hostKeysMayCome() { return true; }

int64_t hostFrameCount() { return elapsedMicroseconds() * 60 / 1000000; }

int32_t hostTicksSinceMidnight() {
  int64_t passed = elapsedMicroseconds() * TICKS_PER_DAY / 86400000000LL;
  return int32_t((ticksAtStart + passed) % TICKS_PER_DAY);
}

int16_t hostNextKey(bool mayIdle) {
  serviceFrame();
  if (queueCount == 0 && mayIdle) {
    // Nothing typed: rest a millisecond rather than spin, unless an event is already here.
    if (SDL_WaitEventTimeout(nullptr, 1)) {
      pumpedFrame = -1;
      serviceFrame();
    }
  }
  if (queueCount == 0) return 0;
  int16_t key = keyQueue[queueHead];
  queueHead = (queueHead + 1) % QUEUE_SIZE;
  --queueCount;
  return key;
}

void hostIdleFrame() {
  serviceFrame();
  // Sleep to the next frame boundary, or a millisecond at most, so waits stay exact.
  int64_t now = elapsedMicroseconds();
  int64_t next = (now * 60 / 1000000 + 1) * 1000000 / 60;
  int64_t rest = next - now;
  std::this_thread::sleep_for(std::chrono::microseconds(rest < 1000 ? rest : 1000));
}

bool hostMousePresent() { return true; }
void hostMouseVisible(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

int16_t hostMouseRead(int16_t* x, int16_t* y) {
  serviceFrame();
  *x = pointerX;
  *y = pointerY;
  return pointerButtons;
}

int32_t hostFreeBytes() { return systemFreeBytes(); }
void hostScreenChanged() {}
