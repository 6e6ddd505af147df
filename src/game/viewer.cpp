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

char gameFileName[GAME_FILE_NAME_LENGTH + 1];

namespace {


// Cells 0..(height + 2) * stride: the board with its border and the cell after it.
int16_t positionCells() { return static_cast<int16_t>((gameVariant.height + 2) * game.geometry.stride + 1); }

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
  redrawBoard(game.position, game.geometry);
  setTextColour(COLOUR_LIGHT_CYAN);
  if (gameVariant.height != 10) {
    // Only what fits the bottom row: a longer comment, or a line break in it, would wrap
    // and scroll the whole screen, board and all.
    char line[TEXT_COLUMNS];
    size_t length = 0;
    while (length < TEXT_COLUMNS - 1 && game.gameRecord.gameComment[length] != 0 && game.gameRecord.gameComment[length] != '\n') {
      line[length] = game.gameRecord.gameComment[length];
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
  std::memcpy(game.gameRecord.startPosition, game.position.board, sizeof(int16_t) * static_cast<size_t>(positionCells()));
}

void makeStartPosition() {
  saveStartPosition();
  game.gameRecord.startColor = game.position.color;
  game.computerSeconds = 0;
  game.computerMoveCount = 0;
  game.position.fromStartPosition = 0;
  game.gameRecord.recordCount = 0;
  // A jump left unfinished is not part of the new start: a rebuild could not repeat it.
  game.position.continuingSquare = 0;
}

void replayRecord(int16_t show) {
  const int16_t n = game.gameRecord.recordCount;
  const int16_t keepFrom = game.position.fromStartPosition;
  setupBoard(gameVariant, game.position, game.geometry, game.gameRecord);
  resetGameCounters();
  game.position.fromStartPosition = keepFrom;
  if (game.position.fromStartPosition == 0) {
    std::memcpy(game.position.board, game.gameRecord.startPosition, sizeof(int16_t) * static_cast<size_t>(positionCells()));
    game.position.color = game.gameRecord.startColor;
  }
  if (n == 0) return;
  if (show == 1) showViewerStart();

  for (int16_t i = 1; i <= n; ++i) {
    if (show == 1) {
      setTextColour(COLOUR_LIGHT_GREEN);
      showPanelLine("Hit SPACE/ESC..    ", PANEL_LEVEL);
      showPanelLine("(CTRL-P =Printout) ", PANEL_HINT);
    }
    const int16_t from = recordFrom(game.gameRecord.record[i]);
    const int16_t to = recordTo(game.gameRecord.record[i]);
    const int16_t side = game.position.board[from] & 6;
    if (side == 0) {
      // No piece to move: the record is broken here. The turn passes as after the last
      // entry played, unless that entry was a jump that must go on.
      makeNoise();
      if (i > 1 && game.position.captureContinues == 0) game.position.color = opponent(game.position.color);
      return;
    }
    game.position.color = static_cast<Side>(side);
    if (show == 1) {
      showPanelLine(":", PANEL_CURSOR);
      putMoveText(game.geometry, from, static_cast<int16_t>(to - from));
      if (waitSpaceOrEscape()) return;
    }
    if (playShownMove(from, to, show != 0 ? MoveShow::REDRAWN : MoveShow::NONE) != 0) {
      makeNoise();
      return;
    }
  }
  // The move belongs to the side that did not make the last entry; with the turn passed,
  // no jump of the last piece is pending any more.
  game.position.color = opponent(game.position.color);
  game.position.captureContinues = 0;
}

void undoMove() {
  if (game.gameRecord.recordCount < 1) return;
  --game.gameRecord.recordCount;
  replayRecord(0);
  redrawBoard(game.position, game.geometry);
}

int16_t loadGameBytes(const uint8_t* bytes) {
  static GameFile stored;
  const int16_t result = parseGameFile(bytes, stored);
  if (result == GAME_FILE_NOT_GAME) return 0;
  if (result == GAME_FILE_BAD) {
    putString("Bad game file!\n");
    return 0;
  }
  installGameFile(gameVariant, game.position, game.geometry, game.gameRecord, stored);
  resetGameCounters();
  // The panel column follows the square size, so the sprites for the new board size come
  // before the screen is rebuilt; the mode set clears the palette, which is set again.
  selectSpriteSet(0);
  initGraphicsScreen();
  applyPalette();
  replayRecord(0);        // the final position of the stored game
  game.cursorColumn = 1;
  game.cursorRow = 1;
  redrawBoard(game.position, game.geometry);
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
