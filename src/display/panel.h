// Fixed fields, the drawn-text writer with its shadow, the status panel lines and the
// square and move notations.
#pragma once
#include <cstdint>
#include "display/video.h"
#include "rules/board.h"

// The status panel's rows, shared by the screens that write them.
enum PanelRow : int16_t {
  PANEL_TITLE = 1,
  PANEL_MOVE_NUMBER = 5,    // the computer's move count, or a refused load's message
  PANEL_TIME_SPENT = 6,     // its seconds so far
  PANEL_SECONDS = 7,        // the think's time
  PANEL_POSITIONS = 8,
  PANEL_BEST = 9,
  PANEL_EVAL = 10,
  PANEL_SEARCHED = 11,      // the root move just searched
  PANEL_MESSAGE = 12,       // switches, the deepest ply, results and refusals
  PANEL_PROMPT = 13,
  PANEL_MODE = 14,
  PANEL_IQ = 15,
  PANEL_LEVEL = 16,
  PANEL_HINT = 17,
  PANEL_SIDE = 18,
  PANEL_CURSOR = 20,        // also the viewer's move and the file-name prompt
  PANEL_ENTRY = 21,         // move entry
  PANEL_KEYS = 22,
  PANEL_HELP = 23,
};


void putNumberLabel(int32_t value, const char* s);
void putFixedField(const char* s, char stopChar, int16_t width);
void putPanelText(const char* s, int16_t row);
void showPanelLine(const char* s, int16_t row);
void showPanelNumber(const char* s, int32_t value, int16_t row);
void putSquareName(int16_t column, int16_t row);
void putMoveText(const Geometry& geometry, int16_t from, int16_t step);
void drawGlyph(int16_t x, int16_t y, int c, int16_t attribute);
void putDrawnChar(int c);
void putDrawnString(const char* s);
void showSwitch(const char* label, int16_t value);
