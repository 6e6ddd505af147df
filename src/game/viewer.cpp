// Undo and the viewer rebuild the game from its start by playing the record again; a
// stored game file supplies a variant, a start, a record and a comment to watch.
#include "game/viewer.h"

#include <cstring>
#include "display/board_draw.h"
#include "display/panel.h"
#include "display/text.h"
#include "display/video.h"
#include "game/noise.h"
#include "game/shown_move.h"
#include "game/switches.h"
#include "platform/files.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "rules/board.h"
#include "rules/game_file.h"
#include "rules/moves.h"
#include "rules/record.h"
#include "rules/shared_records.h"

char gameFileName[GAME_FILE_NAME_LENGTH + 1];

namespace {


// Cells 0..(height + 2) * stride: the board with its border and the cell after it.
int16_t positionCells() { return static_cast<int16_t>((gameVariant.height + 2) * geometry.stride + 1); }

// The viewer's step key: true for ESC, false for SPACE; other keys are ignored.
bool waitSpaceOrEscape() {
  for (;;) {
    int16_t key = pollKey();
    if (key == KEY_EXTENDED) {
      pollKey();   // a scan code is never SPACE or ESC
      continue;
    }
    if (key == KEY_SPACE) return false;
    if (key == KEY_ESC) return true;
  }
}

// The viewer's opening screen: the board and, below it unless a 10-row board fills the
// screen, the comment of the loaded game.
void showViewerStart() {
  screenCurtain(true);
  redrawBoard(position, geometry);
  setTextColour(COLOUR_LIGHT_CYAN);
  if (gameVariant.height != 10) {
    // Only what fits the bottom row: a longer comment, or a line break in it, would wrap
    // and scroll the whole screen, board and all.
    char line[TEXT_COLUMNS];
    size_t length = 0;
    while (length < TEXT_COLUMNS - 1 && gameRecord.gameComment[length] != 0 && gameRecord.gameComment[length] != '\n') {
      line[length] = gameRecord.gameComment[length];
      ++length;
    }
    line[length] = 0;
    setTextCursor(1, display.layout.screenRows);
    putString(line);
    setTextCursor(1, 1);
  }
  screenCurtain(false);
  setTextColour(COLOUR_LIGHT_GREEN);
}

}  // namespace

void saveStartPosition() {
  std::memcpy(gameRecord.startPosition, position.board, sizeof(int16_t) * static_cast<size_t>(positionCells()));
}

void makeStartPosition() {
  saveStartPosition();
  gameRecord.startColor = position.color;
  game.computerSeconds = 0;
  game.computerMoveCount = 0;
  position.fromStartPosition = 0;
  gameRecord.recordCount = 0;
  // A jump left unfinished is not part of the new start: a rebuild could not repeat it.
  position.continuingSquare = 0;
}

void replayRecord(int16_t show) {
  const int16_t n = gameRecord.recordCount;
  const int16_t keepFrom = position.fromStartPosition;
  setupBoard(gameVariant, position, geometry, gameRecord);
  resetGameCounters();
  position.fromStartPosition = keepFrom;
  if (position.fromStartPosition == 0) {
    std::memcpy(position.board, gameRecord.startPosition, sizeof(int16_t) * static_cast<size_t>(positionCells()));
    position.color = gameRecord.startColor;
  }
  if (n == 0) return;
  if (show == 1) showViewerStart();

  for (int16_t i = 1; i <= n; ++i) {
    if (show == 1) {
      setTextColour(COLOUR_LIGHT_GREEN);
      showPanelLine("Hit SPACE/ESC..    ", PANEL_LEVEL);
      showPanelLine("(CTRL-P =Printout) ", PANEL_HINT);
    }
    const int16_t from = recordFrom(gameRecord.record[i]);
    const int16_t to = recordTo(gameRecord.record[i]);
    const int16_t side = position.board[from] & 6;
    if (side == 0) {
      // No piece to move: the record is broken here. The turn passes as after the last
      // entry played, unless that entry was a jump that must go on.
      makeNoise();
      if (i > 1 && position.captureContinues == 0) position.color = opponent(position.color);
      return;
    }
    position.color = static_cast<Side>(side);
    if (show == 1) {
      showPanelLine(":", PANEL_CURSOR);
      putMoveText(geometry, from, static_cast<int16_t>(to - from));
      if (waitSpaceOrEscape()) return;
    }
    if (playShownMove(from, to, show != 0 ? MoveShow::REDRAWN : MoveShow::NONE) != 0) {
      makeNoise();
      return;
    }
  }
  // The move belongs to the side that did not make the last entry; with the turn passed,
  // no jump of the last piece is pending any more.
  position.color = opponent(position.color);
  position.captureContinues = 0;
}

void undoMove() {
  if (gameRecord.recordCount < 1) return;
  --gameRecord.recordCount;
  replayRecord(0);
  redrawBoard(position, geometry);
}

int16_t loadGameBytes(const uint8_t* bytes) {
  static GameFile stored;
  const int16_t result = parseGameFile(bytes, stored);
  if (result == GAME_FILE_NOT_GAME) return 0;
  if (result == GAME_FILE_BAD) {
    putString("Bad game file!\n");
    return 0;
  }
  installGameFile(gameVariant, position, geometry, gameRecord, stored);
  resetGameCounters();
  // The panel column follows the square size, so the sprites for the new board size come
  // before the screen is rebuilt; the mode set clears the palette, which is set again.
  selectSpriteSet(0);
  initGraphicsScreen();
  applyPalette();
  replayRecord(0);        // the final position of the stored game
  game.cursorColumn = 1;
  game.cursorRow = 1;
  redrawBoard(position, geometry);
  return 1;
}

int16_t loadGameFile() {
  static uint8_t buffer[GAME_FILE_BYTES];
  std::memset(buffer, 0, sizeof buffer);   // bytes past the file's end read as 0
  loadFile(gameFileName, buffer, GAME_FILE_BYTES);
  if (fileError) {
    putString("Cannot load ");
    putString(gameFileName);
    putString("\n");
    return 0;
  }
  return loadGameBytes(buffer);
}
