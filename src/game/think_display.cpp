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

namespace {

void showBestLine(Search& search);

}  // namespace

void showIterationStart(int16_t iq, int32_t elapsed) {
  showPanelNumber("IQ:", iq, PANEL_IQ);
  showPanelNumber("Sec : ", wholeSeconds(elapsed), PANEL_SECONDS);
}

void showRootProgress(Search& search, int32_t elapsed) {
  putPanelText("Sec : ", PANEL_SECONDS);
  putNumber(wholeSeconds(elapsed));
  putString("    ");
  putPanelText("Pos :", PANEL_POSITIONS);
  putNumber(search.searchState.positionCount);
  putString("    ");
  putPanelText("Best: ", PANEL_BEST);
  putMoveText(search.geometry, search.searchState.bestFrom[1], search.searchState.bestDir[1]);
  putChar(' ');
  putPanelText("Eval: ", PANEL_EVAL);
  putNumber(search.searchState.bestValue[1]);
  putString("     ");
  setTextCursor(1, display.layout.screenRows);
  showBestLine(search);
  putPanelText("(", PANEL_SEARCHED);
  putNumber(search.moveStack.cmove);
  putChar(':');
  putMoveText(search.geometry, search.moveStack.xbrd, search.moveStack.moves[search.moveStack.cmove].offset);
  putChar(')');
  putPanelText("Max :", PANEL_MESSAGE);
  putNumber(search.searchState.maxPly);
  putString(" Ply  ");
}

void toggleBestLine() { game.bestLineOn = static_cast<int16_t>(1 - game.bestLineOn); }

namespace {

// The root's best line at the text cursor, when it is on and its first move changed.
void showBestLine(Search& search) {
  if (!game.bestLineOn || search.searchState.bestLine[1][1] == search.searchState.lastShownFirstMove) return;
  search.searchState.lastShownFirstMove = search.searchState.bestLine[1][1];
  const int16_t length = search.engineParams.bestlineDisplay < BEST_LINE_SIZE ? search.engineParams.bestlineDisplay
                                                                       : BEST_LINE_SIZE - 1;
  int16_t k = 1;
  for (; k < length && search.searchState.bestLine[1][k] != 0; ++k) {
    display.outputColumn = 0;
    putNumber(search.geometry.squareNumber[search.searchState.bestLine[1][k] & 0xFF]);
    putNumber(search.geometry.squareNumber[search.searchState.bestLine[1][k] >> 8]);
    padToColumn(5);
  }
  for (; k < length; ++k) putString("     ");
}

}  // namespace
