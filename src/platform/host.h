// The seam between the portable platform code and its two backends (SDL and headless),
// chosen at link time. Nothing outside src/platform calls these except endProgram and
// consistencyStop.
#pragma once
#include <cstdint>

// Ends the program: the text mode is restored and everything is flushed.
[[noreturn]] void endProgram(int status);
// An internal inconsistency was found and its diagnostic written: ends the program.
// The game's status is 0; the headless runner copies `what` to stderr and exits 3.
[[noreturn]] void consistencyStop(const char* what);

// Backend services.
int64_t hostMilliseconds();          // monotonic (virtual in the headless runner)
int32_t hostTicksSinceMidnight();
int64_t hostFrameCount();            // display frames of 1/60 second
int16_t hostNextKey(bool mayIdle);   // the next key code of the queue, 0 when empty
void hostIdleFrame();                // one frame passes while the program busy-waits
void hostToneOn(uint16_t divisor);
void hostToneOff();
void hostSoundEvent(const char* text);  // the headless runner logs it; SDL ignores it
bool hostMousePresent();
void hostMouseVisible(bool visible);
int16_t hostMouseRead(int16_t* x, int16_t* y);
int32_t hostFreeBytes();
void hostScreenChanged();            // a mode change is about to clear the screen
