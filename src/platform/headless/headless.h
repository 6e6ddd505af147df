// The headless backend: a virtual clock, a queue of keys, a mouse state set from outside
// and a log of the sounds played. Unit tests drive it through these calls; the script
// runner drives it through the same state.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Back to the start: empty queue, clock at `startTicks`, no buttons, empty sound log.
void headlessReset(int32_t startTicks = 0);
void headlessQueueKey(int16_t code);          // an ordinary key code
void headlessQueueText(const char* text);     // each character as an ordinary key
void headlessQueueExtended(int16_t scan);     // KEY_EXTENDED, then the scan code
int headlessQueuedKeys();
void headlessSetMouse(int16_t x, int16_t y, int16_t buttons);
// A quick click: the buttons pressed and released again before the program's next read.
void headlessClickMouse(int16_t x, int16_t y, int16_t buttons);
void headlessSetMousePresent(bool present);
bool headlessMouseVisible();
bool headlessPointerWanted();                 // a screen waits for a click
// The text cursor the game shows: true with its cell, false when hidden.
bool headlessTextCursor(int16_t* column, int16_t* row);
// The logged sound lines since last asked: the newest HEADLESS_SOUND_LOG_LINES of them,
// after a line "(N earlier sounds dropped)" when there were more.
constexpr size_t HEADLESS_SOUND_LOG_LINES = 10000;
std::string headlessSoundLog();
// The character grid as the script's `text` command prints it: one line per text row of
// the current mode, trailing blanks cut, each ended by a newline.
std::string headlessGridText();
bool headlessGridContains(const char* text);
int64_t headlessFrames();                     // virtual frames since the reset
void headlessSetFreeBytes(int32_t bytes);
// The tool runs the engine over the headless screen with the real clock.
void headlessUseRealClock(bool real);
void headlessSetLogScreens(bool on);
// The tone the speaker would sound now: its divisor, 0 when silent.
uint16_t headlessToneDivisor();

// The script runner's hook: runs the script's commands at a screen loop's key poll.
void scriptAtScreenPoll();
// The search's key read runs only the input commands (type, key, code, scan, wait).
void scriptAtSearchPoll();
extern bool scriptActive;
// True while the script still has commands to run.
bool scriptCommandsLeft();
// Ends the run: the final screen when logging, all output flushed.
[[noreturn]] void headlessExit(int status);
// The line the script's `board` command prints comes from the game, which the runner does
// not see: the entry registers where it comes from. Without a source the line is "board".
using BoardLineSource = std::string (*)();
void headlessSetBoardLineSource(BoardLineSource source);
std::string headlessBoardLine();
