// The line editor of the file-name prompt: it echoes through the text writer.
#include "display/line_input.h"
#include <cstring>
#include "display/text.h"
#include "platform/keyboard.h"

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
    } else if (key == KEY_BACKSPACE && i > 0) {
      buffer[--i] = 0;
      putString(" \b\b \b");
    }
  } while (key != KEY_RETURN && key != KEY_ESC);
  putString(" \n");
  if (key == KEY_ESC) buffer[0] = 0;
  lastKey = key;
}

void inputLine(char* buffer, int16_t maxLength) {
  buffer[0] = 0;
  editLine(buffer, maxLength);
}
