// The seam between the portable platform code and its two backends (SDL and headless),
// chosen at link time. Nothing outside src/platform calls these except endProgram and
// consistencyStop.
#pragma once
#include <cstdint>

// The program's exit statuses.
constexpr int EXIT_STATUS_NORMAL = 0;
constexpr int EXIT_STATUS_OUT_OF_MEMORY = 1;
constexpr int EXIT_STATUS_BAD_SCRIPT = 2;         // the headless runner's script or options
constexpr int EXIT_STATUS_CONSISTENCY_STOP = 3;   // the headless runner's only

// Ends the program: the text mode is restored and everything is flushed.
[[noreturn]] void endProgram(int status);
// An internal inconsistency was found and its diagnostic written: ends the program.
// The game's status is 0; the headless runner copies `what` to stderr and exits 3.
[[noreturn]] void consistencyStop(const char* what);

// Backend services.
int32_t hostTicksSinceMidnight();    // 18.2 a second (virtual in the headless runner)
int64_t hostFrameCount();            // display frames of 1/60 second since start
// The next key code of the queue, 0 when empty. A screen loop's read (mayIdle) may rest
// briefly when nothing is waiting; the search's read never does.
int16_t hostNextKey(bool mayIdle);
// False once no key can reach the program any more: a run without a keyboard, or one
// whose input script is used up.
bool hostKeysMayCome();
void hostIdleFrame();                // the program busy-waits for time to pass
void hostToneOn(uint16_t divisor);   // square wave of 1193182 / divisor Hz
void hostToneOff();
void hostSoundEvent(const char* text);  // the headless runner logs it; SDL ignores it
bool hostMousePresent();
void hostMouseVisible(bool visible);
// A screen waits for a click: the pointer shows whatever the game's own show and hide say.
void hostPointerWanted(bool wanted);
// The text mode's blinking cursor at a 1-based cell; column 0 hides it.
void hostTextCursor(int16_t column, int16_t row);
// The buttons held now and the pointer; `pressed` gets the buttons pressed since the last
// read, held or already released.
int16_t hostMouseRead(int16_t* x, int16_t* y, int16_t* pressed);
int32_t hostFreeBytes();
void hostScreenChanged();            // a mode change is about to clear the screen
