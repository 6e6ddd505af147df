// Keyboard polling and the line editor of the file-name prompt.
#include "platform/keyboard.h"
#include <cstring>
#include "display/text.h"
#include "platform/host.h"

int16_t lastKey = 0;

int16_t pollKey() { return hostNextKey(true); }

int16_t pollKeySearch() { return hostNextKey(false); }

int16_t findChar(const char* s, int c) {
  for (int16_t i = 0; s[i] != 0; ++i)
    if ((unsigned char)s[i] == (unsigned char)c) return i;
  return -1;
}

// A key for the editor: an extended key counts as its scan code.
static int16_t readEditKey() {
  for (;;) {
    int16_t key = pollKey();
    if (key == KEY_EXTENDED) key = pollKey();
    if (key >= 1) return key;
  }
}

void editLine(char* buffer, int16_t maxLength) {
  int16_t i = int16_t(std::strlen(buffer));
  putString(buffer);
  int16_t key;
  do {
    putString("_\b");   // the mark where the next character goes
    key = readEditKey();
    buffer[i] = 0;
    if (key >= 128) continue;
    if (key >= 32) {
      if (i < maxLength) {
        putChar(key);
        buffer[i++] = char(key);
      }
    } else if (key == 8 && i > 0) {
      buffer[--i] = 0;
      putString(" \b\b \b");
    }
  } while (key != 13 && key != 27);
  putString(" \n");
  if (key == 27) buffer[0] = 0;
  lastKey = key;
}

void waitSpaceAtStop(const char* what) {
  for (;;) {
    if (!hostKeysMayCome()) consistencyStop(what);
    if (pollKey() == ' ') return;
  }
}

void inputLine(char* buffer, int16_t maxLength) {
  buffer[0] = 0;
  editLine(buffer, maxLength);
}
