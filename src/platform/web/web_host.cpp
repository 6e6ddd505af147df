// The web backend: the game in a dedicated Worker of the page. Time is the worker's own
// clock (performance.now), the waits sleep on the memory shared with the page until it
// queues input or shows a frame, and every frame whose picture changed is posted to it.
#include <emscripten.h>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>
#include "platform/clock.h"
#include "platform/host.h"
#include "platform/key_queue.h"
#include "platform/keyboard.h"
#include "platform/memory.h"
#include "platform/screen.h"
#include "platform/web/web_backend.h"
#include "platform/web/web_start.h"

namespace {

constexpr double MILLISECONDS_PER_FRAME = 1000.0 / 60.0;
constexpr double MILLISECONDS_PER_DAY = 86400000.0;
constexpr double TIMER_CLOCK = 1193182.0;
constexpr int PICTURE_WIDTH = 640;
constexpr int VIEW_HEIGHT = 480;
constexpr int EVENTS_AT_ONCE = 64;
// The text mode's underline cursor: 16 frames on, 16 off.
constexpr int64_t CURSOR_BLINK_FRAMES = 16;

double startMilliseconds = 0;
int32_t ticksAtStart = 0;
int64_t servicedFrame = -1;
bool restOnEmptyPoll = false;   // the last call was a key poll that found nothing

KeyQueue keys;

int16_t pointerX = 0, pointerY = 0;
int16_t buttonsDown = 0;
// The presses since the game last read the mouse, held or already released.
int16_t pressesUnread = 0;
bool gameShowsPointer = false, clickWanted = false;

int16_t cursorColumn = 0, cursorRow = 0;
int64_t cursorSince = 0;         // the frame the cursor last moved: it blinks from there
bool cursorLitShown = false;

ScreenMemory shown;              // the screen memory last posted
bool shownValid = false;
std::vector<uint8_t> rgb(RENDER_MAX_BYTES);

double elapsedMilliseconds() { return emscripten_get_now() - startMilliseconds; }
int64_t currentFrame() { return int64_t(elapsedMilliseconds() / MILLISECONDS_PER_FRAME); }

double millisecondsToNextFrame() {
  double now = elapsedMilliseconds();
  return (double(int64_t(now / MILLISECONDS_PER_FRAME)) + 1) * MILLISECONDS_PER_FRAME - now;
}

int modeLines() { return screen.mode == VIDEO_VGA ? VGA_LINES : CGA_LINES; }

void notePointer(const WebEvent& e) {
  pointerX = int16_t(std::clamp(e.a, 0, PICTURE_WIDTH - 1));
  pointerY = int16_t(std::clamp(e.b, 0, VIEW_HEIGHT - 1) * modeLines() / VIEW_HEIGHT);
}

void takeEvents() {
  WebEvent events[EVENTS_AT_ONCE];
  int32_t count = web_take_events(events, EVENTS_AT_ONCE);
  for (int32_t i = 0; i < count; ++i) {
    const WebEvent& e = events[i];
    int16_t bit = int16_t(e.c & 3);
    switch (WebEventKind(e.kind)) {
      case WebEventKind::KEY: keys.push(int16_t(e.a)); break;
      case WebEventKind::MOVE: notePointer(e); break;
      case WebEventKind::PRESS:
        notePointer(e);
        buttonsDown = int16_t(buttonsDown | bit);
        pressesUnread = int16_t(pressesUnread | bit);
        break;
      case WebEventKind::RELEASE:
        notePointer(e);
        buttonsDown = int16_t(buttonsDown & ~bit);
        break;
    }
  }
}

bool cursorLit() {
  if (screen.mode != VIDEO_TEXT || cursorColumn < 1 || cursorColumn > TEXT_COLUMNS || cursorRow < 1 ||
      cursorRow > TEXT_ROWS)
    return false;
  return ((currentFrame() - cursorSince) / CURSOR_BLINK_FRAMES) % 2 == 0;
}


// The picture goes to the page when its screen memory or the cursor's blink changed.
void present() {
  bool lit = cursorLit();
  if (shownValid && lit == cursorLitShown && std::memcmp(&shown, &screen, sizeof screen) == 0) return;
  std::memcpy(&shown, &screen, sizeof screen);
  shownValid = true;
  cursorLitShown = lit;
  int width = 0, height = 0;
  renderScreen(rgb.data(), &width, &height);
  if (lit) drawTextCursor(rgb.data(), cursorColumn, cursorRow);
  web_present(rgb.data(), width, height);
}

// Once a frame: the page's input, a dropped file, and the picture if it changed. Called
// from every poll and wait, so the picture stays live while the program thinks.
void serviceFrame() {
  int64_t frame = currentFrame();
  if (frame == servicedFrame) return;
  servicedFrame = frame;
  takeEvents();
  web_take_inbox();
  present();
}

void updatePointer() { web_pointer(gameShowsPointer || clickWanted); }

}  // namespace

void webStart() {
  startMilliseconds = emscripten_get_now();
  ticksAtStart = ticksSinceLocalMidnight();
}

[[noreturn]] void endProgram(int status) {
  hostToneOff();
  servicedFrame = -1;
  serviceFrame();   // the last screen stays on the page
  web_end(status);
  std::exit(status);
}

[[noreturn]] void consistencyStop(const char*) {
  setVideoMode(VIDEO_TEXT);   // the diagnostic belongs to the picture
  endProgram(0);
}

bool hostKeysMayCome() { return true; }
int64_t hostFrameCount() { return currentFrame(); }

int32_t hostTicksSinceMidnight() {
  double passed = elapsedMilliseconds() * TICKS_PER_DAY / MILLISECONDS_PER_DAY;
  return int32_t((ticksAtStart + int64_t(passed)) % TICKS_PER_DAY);
}

int16_t hostNextKey(bool mayIdle) {
  serviceFrame();
  if (keys.empty() && mayIdle) {
    // A screen loop that keeps finding nothing sleeps until input or the next frame; a
    // single poll between two waits does not, so the waits keep their length.
    if (restOnEmptyPoll) {
      web_wait(millisecondsToNextFrame());
      serviceFrame();
    }
    restOnEmptyPoll = true;
  }
  if (keys.empty()) return 0;
  restOnEmptyPoll = false;
  return keys.pop();
}

void hostIdleFrame() {
  restOnEmptyPoll = false;
  serviceFrame();
  web_wait(millisecondsToNextFrame());   // the caller checks the frame count after it
}

void hostToneOn(uint16_t divisor) { web_tone(TIMER_CLOCK / (divisor == 0 ? 65536.0 : double(divisor))); }
void hostToneOff() { web_tone(0); }
void hostSoundEvent(const char*) {}
bool hostMousePresent() { return true; }

void hostMouseVisible(bool visible) {
  gameShowsPointer = visible;
  updatePointer();
}

void hostPointerWanted(bool wanted) {
  clickWanted = wanted;
  updatePointer();
}

void hostTextCursor(int16_t column, int16_t row) {
  if (column == cursorColumn && row == cursorRow) return;
  cursorColumn = column;
  cursorRow = row;
  cursorSince = currentFrame();   // a moved cursor shows at once
}

int16_t hostMouseRead(int16_t* x, int16_t* y, int16_t* pressed) {
  serviceFrame();
  *x = pointerX;
  *y = pointerY;
  *pressed = pressesUnread;
  pressesUnread = 0;
  return buttonsDown;
}

int32_t hostFreeBytes() { return FREE_BYTES_CAP; }
void hostScreenChanged() { hostTextCursor(0, 0); }
