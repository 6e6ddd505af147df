// The live display of a think: the depth budget at each iteration, and after root moves
// the time, the positions, the best move and value, the move just searched and the
// deepest ply, written over the panel rows without clearing them.
#include "game/think_display.h"
#include "display/panel.h"
#include "display/text.h"
#include "display/video.h"
#include "engine/engine.h"
#include "game/switches.h"
#include "platform/clock.h"
#include "rules/board.h"
#include "rules/moves.h"
#include "rules/shared_records.h"

namespace {

void showBestLine();

}  // namespace

void showIterationStart(int16_t iq, int32_t elapsed) {
  showPanelNumber("IQ:", iq, PANEL_IQ);
  showPanelNumber("Sec : ", wholeSeconds(elapsed), PANEL_SECONDS);
}

void showRootProgress(int32_t elapsed) {
  putPanelText("Sec : ", PANEL_SECONDS);
  putNumber(wholeSeconds(elapsed));
  putString("    ");
  putPanelText("Pos :", PANEL_POSITIONS);
  putNumber(searchState.positionCount);
  putString("    ");
  putPanelText("Best: ", PANEL_BEST);
  putMoveText(geometry, searchState.bestFrom[1], searchState.bestDir[1]);
  putChar(' ');
  putPanelText("Eval: ", PANEL_EVAL);
  putNumber(searchState.bestValue[1]);
  putString("     ");
  setTextCursor(1, display.layout.screenRows);
  showBestLine();
  putPanelText("(", PANEL_SEARCHED);
  putNumber(moveStack.cmove);
  putChar(':');
  putMoveText(geometry, moveStack.xbrd, moveStack.moves[moveStack.cmove].offset);
  putChar(')');
  putPanelText("Max :", PANEL_MESSAGE);
  putNumber(searchState.maxPly);
  putString(" Ply  ");
}

void toggleBestLine() { game.bestLineOn = static_cast<int16_t>(1 - game.bestLineOn); }

namespace {

// The root's best line at the text cursor, when it is on and its first move changed.
void showBestLine() {
  if (!game.bestLineOn || searchState.bestLine[1][1] == searchState.lastShownFirstMove) return;
  searchState.lastShownFirstMove = searchState.bestLine[1][1];
  const int16_t length = engineParams.bestlineDisplay < BEST_LINE_SIZE ? engineParams.bestlineDisplay
                                                                       : BEST_LINE_SIZE - 1;
  int16_t k = 1;
  for (; k < length && searchState.bestLine[1][k] != 0; ++k) {
    display.outputColumn = 0;
    putNumber(geometry.squareNumber[searchState.bestLine[1][k] & 0xFF]);
    putNumber(geometry.squareNumber[searchState.bestLine[1][k] >> 8]);
    padToColumn(5);
  }
  for (; k < length; ++k) putString("     ");
}

}  // namespace
