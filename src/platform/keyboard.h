// Keyboard polling, the line editor and the character search used by the key tables.
#pragma once
#include <cstdint>

constexpr int16_t KEY_NONE = 0;
constexpr int16_t KEY_EXTENDED = -1;   // the next poll returns the scan code

extern int16_t lastKey;                // the key that ended the last screen loop or edit

int16_t pollKey();        // for the screen loops: may idle briefly when nothing is waiting
int16_t pollKeySearch();  // for the search's periodic read: never sleeps
void editLine(char* buffer, int16_t maxLength);
void inputLine(char* buffer, int16_t maxLength);
int16_t findChar(const char* s, int c);
// The wait for SPACE of an internal diagnostic stop. Where no key can come any more it
// ends the run at once with `what`, rather than waiting for ever.
void waitSpaceAtStop(const char* what);
