// The headless backend services. Time is virtual: it moves on one display frame at every
// key poll that finds no key and at every frame the program waits, and nowhere else, so
// every run is deterministic and fast.
#include "platform/headless/headless.h"
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include "platform/clock.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/memory.h"
#include "platform/screen.h"
#include "platform/standard_output.h"

// Serves the host calls the game makes for keys, time, mouse, tone and sound events from one
// in-memory state, which the headless calls set and read. hostNextKey drives a run: an active
// script acts first, then the front key is handed out, or one frame passes and 0 is returned.
// Virtual ticks are worked out from the frame count, so a waiting loop ends because hostIdleFrame
// raises it. headlessReset replaces the whole state except the clock choice, so settings such as
// the free bytes must be made after it.
bool scriptActive = false;
// The script runner clears this with each mouse or click command; hostMouseRead and headlessReset
// set it again.
bool headlessMouseReadFlag = true;   // the program has read the state the script last set

namespace {

struct HeadlessState {
  int64_t frames = 0;
  int32_t startTicks = 0;
  bool realClock = false;
  std::chrono::steady_clock::time_point realStart = std::chrono::steady_clock::now();
  std::deque<int16_t> keys;
  bool mousePresent = true;
  bool mouseVisible = false;
  bool pointerWanted = false;
  // Column 0 stands for a hidden cursor.
  int16_t textCursorColumn = 0, textCursorRow = 0;
  int16_t mouseX = 0, mouseY = 0, mouseButtons = 0;
  int16_t mousePresses = 0;   // a quick click's buttons, until the program reads them
  // The sound log's newest lines; older ones are only counted, so a script that never
  // asks for the log cannot make it grow without bound.
  std::deque<std::string> soundLines;
  int64_t soundDropped = 0;
  int32_t freeBytes = FREE_BYTES_CAP;
  bool logScreens = false;
  uint16_t toneDivisor = 0;
};

HeadlessState state;

int64_t realMilliseconds() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - state.realStart)
      .count();
}

void printGrid() {
  std::fputs("--- text\n", stdout);
  std::fputs(headlessGridText().c_str(), stdout);
  std::fputs("---\n", stdout);
}

}  // namespace

// The fresh state also takes a new realStart, so under the real clock time counts from this call
// too.
void headlessReset(int32_t startTicks) {
  bool real = state.realClock;
  state = HeadlessState{};
  state.realClock = real;
  state.startTicks = startTicks;
  headlessMouseReadFlag = true;
}

void headlessQueueKey(int16_t code) { state.keys.push_back(code); }

// The cast through unsigned char keeps codes of 128 and up positive: byte 0x82 is queued as 130,
// where a signed char would give -126.
void headlessQueueText(const char* text) {
  for (; *text; ++text) state.keys.push_back(int16_t((unsigned char)*text));
}

void headlessQueueExtended(int16_t scan) {
  state.keys.push_back(KEY_EXTENDED);
  state.keys.push_back(scan);
}

int headlessQueuedKeys() { return int(state.keys.size()); }

void headlessSetMouse(int16_t x, int16_t y, int16_t buttons) {
  state.mouseX = x;
  state.mouseY = y;
  state.mouseButtons = buttons;
}

// The buttons go only into mousePresses, so the next hostMouseRead reports them as pressed while
// the held buttons read 0. A second click before that read replaces the first.
void headlessClickMouse(int16_t x, int16_t y, int16_t buttons) {
  headlessSetMouse(x, y, 0);
  state.mousePresses = buttons;
}

void headlessSetMousePresent(bool present) { state.mousePresent = present; }
bool headlessMouseVisible() { return state.mouseVisible; }
bool headlessPointerWanted() { return state.pointerWanted; }

bool headlessTextCursor(int16_t* column, int16_t* row) {
  *column = state.textCursorColumn;
  *row = state.textCursorRow;
  return state.textCursorColumn != 0;
}

std::string headlessSoundLog() {
  std::string log;
  if (state.soundDropped > 0) log = "(" + std::to_string(state.soundDropped) + " earlier sounds dropped)\n";
  for (const std::string& line : state.soundLines) log += line + '\n';
  state.soundLines.clear();
  state.soundDropped = 0;
  return log;
}

std::string headlessGridText() {
  std::string text;
  for (int r = 0; r < screenTextRows(); ++r) {
    std::string row(TEXT_COLUMNS, ' ');
    for (int c = 0; c < TEXT_COLUMNS; ++c)
      if (screen.grid[r][c] != 0) row[c] = screen.grid[r][c];
    // On a blank row find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole row is
    // erased and only its newline is printed.
    row.erase(row.find_last_not_of(' ') + 1);
    text += row + '\n';
  }
  return text;
}

// Rows are searched one at a time with their trailing blanks kept, so text running over two rows
// is not found.
bool headlessGridContains(const char* text) {
  for (int r = 0; r < screenTextRows(); ++r) {
    std::string row(TEXT_COLUMNS, ' ');
    for (int c = 0; c < TEXT_COLUMNS; ++c)
      if (screen.grid[r][c] != 0) row[c] = screen.grid[r][c];
    if (row.find(text) != std::string::npos) return true;
  }
  return false;
}

int64_t headlessFrames() { return state.frames; }
void headlessSetFreeBytes(int32_t bytes) { state.freeBytes = bytes; }
void headlessSetLogScreens(bool on) { state.logScreens = on; }
uint16_t headlessToneDivisor() { return state.toneDivisor; }

void headlessUseRealClock(bool real) {
  state.realClock = real;
  state.realStart = std::chrono::steady_clock::now();
}

[[noreturn]] void headlessExit(int status) {
  if (state.logScreens) printGrid();
  const int checked = checkedExitStatus(status);
  std::fflush(stderr);
  std::exit(checked);
}

[[noreturn]] void endProgram(int status) { headlessExit(status); }

[[noreturn]] void consistencyStop(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  headlessExit(EXIT_STATUS_CONSISTENCY_STOP);
}

int64_t hostFrameCount() {
  if (state.realClock) return realMilliseconds() * 60 / 1000;
  return state.frames;
}

// Multiplying before dividing keeps the fraction of a tick: 3 frames give 0 ticks, 4 give 1 and 60
// give 18. The remainder takes the count back to 0 at midnight, so callers must allow for a later
// reading being smaller.
int32_t hostTicksSinceMidnight() {
  // 1,573,040 ticks in the 5,184,000 frames of a day.
  int64_t passed = state.realClock ? realMilliseconds() * TICKS_PER_DAY / 86400000 : state.frames * TICKS_PER_DAY / 5184000;
  return int32_t((state.startTicks + passed) % TICKS_PER_DAY);
}

int16_t hostNextKey(bool mayIdle) {
  // The script runs before the queue is looked at, so a key it adds can be returned by this same
  // call.
  if (scriptActive) {
    if (mayIdle) scriptAtScreenPoll();
    else scriptAtSearchPoll();
  }
  if (!state.keys.empty()) {
    int16_t key = state.keys.front();
    state.keys.pop_front();
    return key;
  }
  // Without this frame a loop that only polls for keys would hold the virtual clock still, and the
  // script's waits would never end.
  hostIdleFrame();
  return 0;
}

bool hostKeysMayCome() { return !state.keys.empty() || (scriptActive && scriptCommandsLeft()); }

// Under the real clock this returns at once without sleeping, and headlessFrames stands still.
void hostIdleFrame() {
  if (!state.realClock) ++state.frames;
}

void hostToneOn(uint16_t divisor) { state.toneDivisor = divisor; }
void hostToneOff() { state.toneDivisor = 0; }

void hostSoundEvent(const char* text) {
  if (state.soundLines.size() >= HEADLESS_SOUND_LOG_LINES) {
    state.soundLines.pop_front();
    ++state.soundDropped;
  }
  state.soundLines.emplace_back(text);
}

bool hostMousePresent() { return state.mousePresent; }
void hostMouseVisible(bool visible) { state.mouseVisible = visible; }
void hostPointerWanted(bool wanted) { state.pointerWanted = wanted; }

void hostTextCursor(int16_t column, int16_t row) {
  state.textCursorColumn = column;
  state.textCursorRow = row;
}

// Reading uses up the quick click: a second read reports no presses, while the position and held
// buttons stay.
int16_t hostMouseRead(int16_t* x, int16_t* y, int16_t* pressed) {
  headlessMouseReadFlag = true;
  *x = state.mouseX;
  *y = state.mouseY;
  *pressed = state.mousePresses;
  state.mousePresses = 0;
  return state.mouseButtons;
}

int32_t hostFreeBytes() { return state.freeBytes; }

void hostScreenChanged() {
  // The cursor stays hidden until the next hostTextCursor call.
  state.textCursorColumn = 0;
  if (state.logScreens) printGrid();
}
