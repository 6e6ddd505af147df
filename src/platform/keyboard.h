// Keyboard polling and the character search used by the key tables.
#pragma once
#include <cstdint>
#include "platform/keys.h"

extern int16_t lastKey;                // the key that ended the last screen loop or edit

int16_t pollKey();        // for the screen loops: may idle briefly when nothing is waiting
int16_t pollKeySearch();  // for the search's periodic read: never sleeps
int16_t findChar(const char* s, int c);
// The wait for SPACE of an internal diagnostic stop. Where no key can come any more it
// ends the run at once with `what`, rather than waiting for ever.
void waitSpaceAtStop(const char* what);
