// Keyboard polling and the character search of the key tables.
#include "platform/keyboard.h"
#include <cstring>
#include "platform/host.h"

int16_t lastKey = 0;

int16_t pollKey() { return hostNextKey(true); }

int16_t pollKeySearch() { return hostNextKey(false); }

int16_t findChar(const char* s, int c) {
  for (int16_t i = 0; s[i] != 0; ++i)
    if ((unsigned char)s[i] == (unsigned char)c) return i;
  return -1;
}

void waitSpaceAtStop(const char* what) {
  for (;;) {
    if (!hostKeysMayCome()) consistencyStop(what);
    if (pollKey() == ' ') return;
  }
}
