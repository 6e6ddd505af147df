// Placeholders until the platform layer lands.
#include <cstdlib>
#include "platform/clock.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/sound.h"

// Satisfies the platform interface without timing, input or sound: waits return at once, ticks
// stay at zero, and playTone does nothing.
int16_t retraceAvailable = 1;
int16_t lastKey = 0;
int16_t soundOn = 1;

void waitRetrace() {}
void waitFrames(int16_t) {}
int32_t readTicks() { return 0; }
// A space on every poll ends waitSpaceOrClick's loop at its first test.
int16_t pollKey() { return ' '; }
int16_t pollKeySearch() { return 0; }
void playTone(int16_t, int16_t) {}
[[noreturn]] void endProgram(int status) { std::exit(status); }
[[noreturn]] void consistencyStop(const char*) { std::exit(0); }

#include <cstring>
#include "platform/screen.h"

ScreenMemory screen;

void setVideoMode(VideoMode mode) {
  std::memset(&screen, 0, sizeof screen);
  screen.mode = mode;
}
