// The SDL backend: the 60 Hz frame clock, the key queue filled from SDL events, the mouse,
// the rests that keep a waiting game idle, and the end of the program.
#include <SDL.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include "platform/clock.h"
#include "platform/host.h"
#include "platform/key_queue.h"
#include "platform/keyboard.h"
#include "platform/memory.h"
#include "platform/screen.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/text_dump.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int64_t MICROSECONDS_PER_SECOND = 1000000;
constexpr int64_t FRAMES_PER_SECOND = 60;
constexpr int64_t SECONDS_PER_DAY = 86400;
constexpr int64_t MICROSECONDS_PER_DAY = MICROSECONDS_PER_SECOND * SECONDS_PER_DAY;
constexpr int VIEW_HEIGHT = 480;
// The desktop entry's name without ".desktop".
constexpr const char* WINDOW_CLASS = "org.brellowicksen.Brellowicksen";
// A rest ends by this at the latest, whatever else would wake it.
constexpr int64_t LONGEST_REST_MICROSECONDS = 1000000;

Clock::time_point startTime;
int32_t ticksAtStart = 0;
int64_t pumpedFrame = -1;
bool restOnEmptyPoll = false;   // the last call was a key poll that found nothing
// The clocks the game read since it last rested. A screen loop reads the same clocks on
// every pass, so a rest may last until one of them moves: a waiting game whose loop
// reads only keys and the mouse sleeps until input comes.
bool framesRead = false, ticksRead = false;

KeyQueue keys;

int16_t pointerX = 0, pointerY = 0;
int16_t buttonsDown = 0;
// The presses since the game last read the mouse: a click whose press and release come
// between two reads still counts.
int16_t pressesUnread = 0;
bool gameShowsPointer = false;
bool clickWanted = false;

int64_t elapsedMicroseconds() {
  return std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - startTime).count();
}

int64_t currentFrame() { return elapsedMicroseconds() * FRAMES_PER_SECOND / MICROSECONDS_PER_SECOND; }

// Microseconds from now until a clock that counts `counts` in `span` microseconds reads
// one more, rounded up so that a rest never ends before the count moves.
int64_t microsecondsToNextCount(int64_t counts, int64_t span) {
  int64_t now = elapsedMicroseconds();
  int64_t next = now * counts / span + 1;
  return (next * span + counts - 1) / counts - now;
}

int64_t microsecondsToNextFrame() { return microsecondsToNextCount(FRAMES_PER_SECOND, MICROSECONDS_PER_SECOND); }

int modeLines() {
  switch (screen.mode) {
    case VIDEO_VGA: return VGA_LINES;
    case VIDEO_CGA: return CGA_LINES;
    default: return CGA_LINES;   // the mouse driver's text-mode range
  }
}

void notePointer(int x, int y) {
  int viewX = 0, viewY = 0;
  sdlWindowToView(x, y, &viewX, &viewY);
  pointerX = int16_t(viewX);
  pointerY = int16_t(viewY * modeLines() / VIEW_HEIGHT);
}

int16_t buttonBit(uint8_t button) {
  return button == SDL_BUTTON_LEFT ? 1 : button == SDL_BUTTON_RIGHT ? 2 : 0;
}

void updatePointerShape() { SDL_ShowCursor(gameShowsPointer || clickWanted ? SDL_ENABLE : SDL_DISABLE); }

void handleKey(const SDL_KeyboardEvent& key) {
  if (sdlIsFullscreenKey(key)) {
    if (!key.repeat) sdlToggleFullscreen();
    return;
  }
  if (sdlIsScreenshotKey(key)) {
    if (!key.repeat) sdlWriteScreenshot();
    return;
  }
  int16_t code;
  bool extended;
  if (!sdlTranslateKey(key, &code, &extended)) return;
  if (extended) keys.push(KEY_EXTENDED);
  keys.push(code);
}

void handleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      // A close request on any screen: back to the text mode and a normal end.
      setVideoMode(VIDEO_TEXT);
      endProgram(0);
    case SDL_KEYDOWN: handleKey(e.key); break;
    case SDL_TEXTINPUT:
      // Printable characters arrive here, so the keyboard layout and Shift are honoured.
      for (const char* s = e.text.text; *s; ++s)
        if ((unsigned char)*s >= 32 && (unsigned char)*s < 127) keys.push(int16_t(*s));
      break;
    case SDL_MOUSEMOTION: notePointer(e.motion.x, e.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
      notePointer(e.button.x, e.button.y);
      buttonsDown = int16_t(buttonsDown | buttonBit(e.button.button));
      pressesUnread = int16_t(pressesUnread | buttonBit(e.button.button));
      break;
    case SDL_MOUSEBUTTONUP:
      notePointer(e.button.x, e.button.y);
      buttonsDown = int16_t(buttonsDown & ~buttonBit(e.button.button));
      break;
    case SDL_WINDOWEVENT: sdlWindowEvent(e.window); break;
  }
}

// Once a frame: take the window's events and show the screen if it changed. Called from
// every poll and wait, so the picture stays live while the program busy-waits or thinks.
void serviceFrame() {
  int64_t frame = currentFrame();
  if (frame == pumpedFrame) return;
  pumpedFrame = frame;
  SDL_Event e;
  while (SDL_PollEvent(&e)) handleEvent(e);
  sdlPresent();
}

// Until the first clock the game reads moves, or the text cursor blinks.
int64_t restLength() {
  int64_t rest = LONGEST_REST_MICROSECONDS;
  if (framesRead) rest = std::min(rest, microsecondsToNextFrame());
  if (ticksRead) rest = std::min(rest, microsecondsToNextCount(TICKS_PER_DAY, MICROSECONDS_PER_DAY));
  int64_t blink = sdlMicrosecondsToBlink();
  if (blink >= 0) rest = std::min(rest, blink);
  return rest;
}

// Nothing to do until the screen loop would see something new: sleep in the event wait,
// so that input wakes the program at once. What the game drew since this frame was shown
// (the menu's marker moved to the pointer) is shown first, not after the rest.
void restUntilChange() {
  sdlPresent();
  int64_t rest = restLength();
  framesRead = ticksRead = false;
  SDL_Event e;
  if (SDL_WaitEventTimeout(&e, int((rest + 999) / 1000))) handleEvent(e);
  pumpedFrame = -1;
  serviceFrame();
}

constexpr const char* NO_DISPLAY_TEXT =
    "brellowicksen: cannot open the display (no X11 or Wayland display found)\n";

}  // namespace

bool sdlStart(const WindowOptions& options) {
  // The window's class (X11) and application id (Wayland) name the desktop entry, so the
  // desktop shows the entry's name and icon for the window; a class set outside wins.
  SDL_setenv("SDL_VIDEO_X11_WMCLASS", WINDOW_CLASS, 0);
  SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", WINDOW_CLASS, 0);
  const bool named = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
  if (!sdlChooseVideoDriver()) {
    std::fputs(NO_DISPLAY_TEXT, stderr);
    return false;
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    if (named)
      std::fprintf(stderr, "brellowicksen: cannot open the display: %s\n", SDL_GetError());
    else
      std::fputs(NO_DISPLAY_TEXT, stderr);
    return false;
  }
  // Without a display SDL falls back to drivers that show nothing; a game nobody can see
  // would wait for keys forever, so refuse them unless they were asked for by name.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!named && driver &&
      (SDL_strcmp(driver, "offscreen") == 0 || SDL_strcmp(driver, "dummy") == 0)) {
    std::fputs(NO_DISPLAY_TEXT, stderr);
    SDL_Quit();
    return false;
  }
  if (!sdlOpenWindow(options)) {
    std::fprintf(stderr, "brellowicksen: cannot create the window: %s\n", SDL_GetError());
    SDL_Quit();
    return false;
  }
  updatePointerShape();
  SDL_StartTextInput();
  sdlOpenAudio();
  startTime = Clock::now();
  ticksAtStart = ticksSinceLocalMidnight();
  setVideoMode(VIDEO_TEXT);
  return true;
}

void sdlApplyKeptSettings(WindowOptions* options) {
  std::string note;
  WindowSettings kept = loadWindowSettings(note);
  if (!note.empty()) std::fprintf(stderr, "brellowicksen: %s\n", note.c_str());
  if (options->scale == 0) options->scale = kept.scale;
  if (!options->fullscreen) options->fullscreen = kept.fullscreen;
}

[[noreturn]] void endProgram(int status) {
  hostToneOff();
  if (sdlWindow()) {
    FileWriteResult kept = saveWindowSettings(sdlWindowSettings());
    if (!kept.ok()) std::fprintf(stderr, "brellowicksen: %s\n", kept.message.c_str());
  }
  sdlCloseAudio();
  sdlCloseWindow();
  SDL_Quit();
  // The last text screen stays readable in the terminal, as a DOS program leaves it.
  std::string last = textScreenDump();
  std::fputs(last.c_str(), stdout);
  std::fflush(stdout);
  std::exit(status);
}

[[noreturn]] void consistencyStop(const char*) {
  setVideoMode(VIDEO_TEXT);   // the diagnostic belongs to the picture, not the terminal
  endProgram(0);
}

bool hostKeysMayCome() { return true; }

int64_t hostFrameCount() {
  framesRead = true;
  return currentFrame();
}

int32_t hostTicksSinceMidnight() {
  ticksRead = true;
  int64_t passed = elapsedMicroseconds() * TICKS_PER_DAY / MICROSECONDS_PER_DAY;
  return int32_t((ticksAtStart + passed) % TICKS_PER_DAY);
}

int16_t hostNextKey(bool mayIdle) {
  serviceFrame();
  if (keys.empty() && mayIdle) {
    // A screen loop that keeps finding nothing rests until the next frame; a single poll
    // between two waits does not, so the waits keep their length.
    if (restOnEmptyPoll) restUntilChange();
    restOnEmptyPoll = true;
  }
  if (keys.empty()) return 0;
  restOnEmptyPoll = false;
  return keys.pop();
}

void hostIdleFrame() {
  restOnEmptyPoll = false;
  serviceFrame();
  // Sleep to the next frame boundary: the caller checks the frame count after it.
  std::this_thread::sleep_for(std::chrono::microseconds(microsecondsToNextFrame()));
}

bool hostMousePresent() { return true; }

void hostMouseVisible(bool visible) {
  gameShowsPointer = visible;
  updatePointerShape();
}

void hostPointerWanted(bool wanted) {
  clickWanted = wanted;
  updatePointerShape();
}

void hostTextCursor(int16_t column, int16_t row) { sdlSetTextCursor(column, row); }

int16_t hostMouseRead(int16_t* x, int16_t* y, int16_t* pressed) {
  serviceFrame();
  *x = pointerX;
  *y = pointerY;
  *pressed = pressesUnread;
  pressesUnread = 0;
  return buttonsDown;
}

int32_t hostFreeBytes() { return systemFreeBytes(); }
void hostScreenChanged() { sdlForgetTextCursor(); }
