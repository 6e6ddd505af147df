#include "game/diagnostics.h"
#include "display/board_draw.h"
#include "display/text.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "rules/board.h"
#include "rules/moves.h"
#include "game/switches.h"

namespace {

int16_t dumpDepth = 0;
const char* stopText = "LISTPOS!";   // what a run that can read no key ends with

void waitForSpace() { waitSpaceAtStop(stopText); }

void dumpList(const PieceList& list, const char* label, int16_t (*lookUp)(const Position&, int16_t, int16_t)) {
  for (int16_t i = 0; i < list.count; ++i) {
    display.outputColumn = 0;
    putLabelNumber(label, i);
    putLabelNumber(",", list.squares[i]);
    putLabelNumber(",", list.kinds[i]);
    int16_t found = lookUp(game.position, list.squares[i], list.kinds[i]);
    putLabelNumber(",", found);
    padToColumn(20);
  }
}

}  // namespace

void dumpPieceLists() {
  ++dumpDepth;
  putString("LISTPOS!");
  redrawBoard(game.position, game.geometry);
  waitForSpace();
  setTextCursor(1, 17);
  dumpList(game.position.whiteList, "  W:", listPosWhite);
  putString("     \n");
  dumpList(game.position.blackList, "  B:", listPosBlack);
  putLabelNumber("    \nCmove ", game.moveStack.cmove);
  putLabelNumber(",color ", game.position.color);
  putLabelNumber(", Cply ", game.moveStack.cply);
  putLabelNumber(", Xindex ", game.moveStack.xindex);
  putLabelNumber(", Xbrd ", game.moveStack.xbrd);
  putString("   \n");
  waitForSpace();
  --dumpDepth;
}

void showRulesFailure(RulesFailure failure, const char* text) {
  if (failure == RulesFailure::CAPTURE_RECURSION) {
    redrawBoard(game.position, game.geometry);
    putString(text);
    waitSpaceAtStop(text);
  } else {
    putString(text);
    stopText = text;
    // The dump checks every entry again, so a bad entry met while dumping would start
    // dumps without end: one nested dump shows it, and the run ends from there.
    if (dumpDepth < 2) dumpPieceLists();
  }
  consistencyStop(text);
}

void showSearchFailure(SearchFailure failure, const char* text) {
  putString(text);
  if (failure == SearchFailure::SCAN) dumpPieceLists();
}
