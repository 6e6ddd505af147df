// The cursor writer: one character cell at a time, on the text screen and on both graphics
// screens, with the character grid kept in step.
#include "display/text.h"
#include <cstring>
#include "display/panel.h"
#include "display/video.h"
#include "platform/font.h"
#include "platform/screen.h"

// Writes characters at a 1-based cursor held in display, painting each into screen.grid and the
// memory of the current video mode. Strings and numbers go through putChar, which handles control
// codes, draws with drawCell, advances the cursor and either wraps or, on a panel line, swallows
// what runs past the right edge. setPanelCursor starts a panel line; a return or a newly placed
// cursor ends it.
static void endPanelLine() {
  display.stopAtEdge = false;
  display.pastEdge = 0;
}

void setTextColour(Colour colour) {
  if (display.displayKind == DISPLAY_CGA) return;
  display.textColour = colour;
}

// A rejected position leaves the cursor and panel state as they were. A row below the screen is
// accepted: drawCell then draws nothing and the next line feed scrolls. The drawn-text cursor
// moves along.
void setTextCursor(int16_t column, int16_t row) {
  if (column < 1 || column > TEXT_COLUMNS || row < 1) return;
  display.textCursorColumn = column;
  display.textCursorRow = row;
  display.drawnColumn = column;
  display.drawnRow = row;
  endPanelLine();
}

void setPanelCursor(int16_t column, int16_t row) {
  setTextCursor(column, row);
  // Set after the move, because setTextCursor clears it.
  display.stopAtEdge = true;
}

static void drawCell(int column, int row, uint8_t c) {
  int rows = screenTextRows();
  if (column < 1 || column > TEXT_COLUMNS || row < 1 || row > rows) return;
  screen.grid[row - 1][column - 1] = char(c);
  switch (screen.mode) {
    case VIDEO_TEXT:
      screen.textChar[(row - 1) * TEXT_COLUMNS + column - 1] = c;   // the attribute stays
      break;
    case VIDEO_VGA:
      for (int y = 0; y < TALL_GLYPH_LINES; ++y) {
        int offset = ((row - 1) * TALL_GLYPH_LINES + y) * SCREEN_BYTES_PER_LINE + column - 1;
        // Planes outside the colour are written as 0, so the glyph replaces the old cell on a
        // black background.
        for (int p = 0; p < VGA_PLANES; ++p) screen.planes[p][offset] = (display.textColour >> p) & 1 ? FONT_8X16[c][y] : 0;
      }
      break;
    case VIDEO_CGA:
      for (int y = 0; y < SHORT_GLYPH_LINES; ++y)
        screen.mono[((row - 1) * SHORT_GLYPH_LINES + y) * SCREEN_BYTES_PER_LINE + column - 1] = FONT_8X8[c][y];
      break;
  }
}

// The whole screen moves up one text row; the new bottom row is blank and black.
static void scrollUp() {
  int rows = screenTextRows();
  std::memmove(screen.grid[0], screen.grid[1], size_t(rows - 1) * TEXT_COLUMNS);
  std::memset(screen.grid[rows - 1], 0, TEXT_COLUMNS);
  auto scrollLines = [](uint8_t* memory, int lines, int rowHeight) {
    size_t rowBytes = size_t(rowHeight) * SCREEN_BYTES_PER_LINE;
    std::memmove(memory, memory + rowBytes, (size_t(lines) * SCREEN_BYTES_PER_LINE) - rowBytes);
    std::memset(memory + size_t(lines) * SCREEN_BYTES_PER_LINE - rowBytes, 0, rowBytes);
  };
  switch (screen.mode) {
    case VIDEO_TEXT:
      std::memmove(screen.textChar, screen.textChar + TEXT_COLUMNS, (TEXT_ROWS - 1) * TEXT_COLUMNS);
      std::memset(screen.textChar + (TEXT_ROWS - 1) * TEXT_COLUMNS, ' ', TEXT_COLUMNS);
      std::memmove(screen.textAttr, screen.textAttr + TEXT_COLUMNS, (TEXT_ROWS - 1) * TEXT_COLUMNS);
      break;
    case VIDEO_VGA:
      for (auto& plane : screen.planes) scrollLines(plane, VGA_LINES, TALL_GLYPH_LINES);
      break;
    case VIDEO_CGA:
      scrollLines(screen.mono, CGA_LINES, SHORT_GLYPH_LINES);
      break;
  }
}

static void lineFeed() {
  if (display.textCursorRow >= screenTextRows()) {
    scrollUp();
    display.textCursorRow = int16_t(screenTextRows());
  } else {
    ++display.textCursorRow;
  }
}

void putChar(int c) {
  // Counts control codes and swallowed characters too, so padToColumn's loop ends even past the
  // edge.
  ++display.outputColumn;
  uint8_t ch = uint8_t(c);
  if (ch == 0) ch = ' ';
  switch (ch) {
    case CHAR_RETURN: display.textCursorColumn = 1; endPanelLine(); return;
    case CHAR_LINE_FEED: lineFeed(); return;
    case CHAR_BACKSPACE:
      // Backspace first takes back swallowed characters: two characters written from column 80
      // leave pastEdge at 2, and after two backspaces the next one lands on column 80 again.
      if (display.pastEdge > 0) --display.pastEdge;
      else if (display.textCursorColumn > 1) --display.textCursorColumn;
      return;
  }
  if (display.pastEdge > 0) {
    if (display.pastEdge < INT16_MAX) ++display.pastEdge;
    return;
  }
  drawCell(display.textCursorColumn, display.textCursorRow, ch);
  if (display.textCursorColumn < TEXT_COLUMNS) {
    ++display.textCursorColumn;
  } else if (display.stopAtEdge) {
    display.pastEdge = 1;
  } else {
    display.textCursorColumn = 1;
    lineFeed();
  }
}

void putString(const char* s) {
  for (; *s; ++s) {
    putChar(*s);
    // A line feed alone keeps the column, so the return is added here; it also ends a panel line.
    if (*s == CHAR_LINE_FEED) putChar(CHAR_RETURN);
  }
}

void putNumber(int32_t value) {
  char digits[12];
  int n = 0;
  // In 64 bits, -2147483648 can be negated without overflow.
  int64_t magnitude = value;
  if (magnitude < 0) {
    putChar('-');
    magnitude = -magnitude;
  }
  do {
    digits[n++] = char('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude > 0);
  while (n > 0) putChar(digits[--n]);
}

void putLabelNumber(const char* s, int32_t value) {
  putString(s);
  putNumber(value);
}

// Pads by outputColumn, not the cursor, so callers set that first: counted from 0, "9-14" padded
// to 5 gets one space.
void padToColumn(int16_t column) {
  while (display.outputColumn < column) putChar(' ');
}

void homeTextCursor() {
  display.textCursorColumn = 1;
  display.textCursorRow = 1;
  endPanelLine();
}
