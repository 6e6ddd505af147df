// The line editor: edits buffer in place at the text cursor, up to maxLength characters;
// RETURN keeps the text, ESC empties it. lastKey holds the key that ended the edit.
#pragma once
#include <cstdint>

void editLine(char* buffer, int16_t maxLength);
// The same on an empty buffer.
void inputLine(char* buffer, int16_t maxLength);
