// Undo, the game viewer and the stored-game file, all built on the game record: a game is
// rebuilt from its start by playing the record again.
#pragma once
#include <cstdint>

constexpr int16_t GAME_FILE_NAME_LENGTH = 12;
extern char gameFileName[GAME_FILE_NAME_LENGTH + 1];   // typed after "View:"

// The current position becomes the start of a new, empty record, with color to move.
void makeStartPosition();
// Copies board cells 0..(height + 2) * stride into startPosition.
void saveStartPosition();
// Rebuilds the game from the record's start: show 0 silently, 1 as the step-by-step viewer
// (SPACE plays the next entry, ESC stops and leaves the game at the position shown).
void replayRecord(int16_t show);
// Takes back the last record entry (one step or one jump).
void undoMove();
// Loads the file named by gameFileName: 1 when a game was loaded, 0 when the file cannot
// be read, is not a game file or is refused ("Bad game file!"); the game in progress is
// then untouched.
int16_t loadGameFile();
// The same from the file's bytes (GAME_FILE_BYTES of them, zero past the end).
int16_t loadGameBytes(const uint8_t* bytes);
