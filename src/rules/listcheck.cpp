// Checked look-ups of a piece's position in its side's list, and the dump that ends the
// run when the board and the lists disagree.
#include <cstdio>

#include "display/board_draw.h"
#include "display/text.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "rules/moves.h"

int16_t listCheckTag;

namespace {

int16_t dumpDepth = 0;
const char* stopText = "LISTPOS!";   // what a run that can read no key ends with

void waitForSpace() { waitSpaceAtStop(stopText); }

[[noreturn]] void listCheckFailed(const char* side, int16_t square, int16_t kind) {
  static char text[48];   // also the stop text of the dump's waits
  std::snprintf(text, sizeof text, "%s%d,%d,%d", side, square, kind, listCheckTag);
  putString(text);
  stopText = text;
  // The dump checks every entry again, so a bad entry met while dumping would start
  // dumps without end: one nested dump shows it, and the run ends from there.
  if (dumpDepth < 2) dumpPieceLists();
  consistencyStop(text);
}

int16_t listPosition(const PieceList& list, const char* side, int16_t square, int16_t kind) {
  if (kind < BLACK_MAN || kind > WHITE_KING) listCheckFailed(side, square, kind);
  int16_t i = kindStart[kind];
  while (list.squares[i] != square) {
    ++i;
    if (i >= list.count) listCheckFailed(side, square, kind);
  }
  return i;
}

void dumpList(const PieceList& list, const char* label, int16_t (*lookUp)(int16_t, int16_t)) {
  for (int16_t i = 0; i < list.count; ++i) {
    outputColumn = 0;
    putLabelNumber(label, i);
    putLabelNumber(",", list.squares[i]);
    putLabelNumber(",", list.kinds[i]);
    int16_t found = lookUp(list.squares[i], list.kinds[i]);
    putLabelNumber(",", found);
    padToColumn(20);
  }
}

}  // namespace

int16_t listPosWhite(int16_t square, int16_t kind) {
  return listPosition(whiteList, "W!", square, kind);
}

int16_t listPosBlack(int16_t square, int16_t kind) {
  return listPosition(blackList, "B!", square, kind);
}

void dumpPieceLists() {
  ++dumpDepth;
  putString("LISTPOS!");
  redrawBoard();
  waitForSpace();
  setTextCursor(1, 17);
  dumpList(whiteList, "  W:", listPosWhite);
  putString("     \n");
  dumpList(blackList, "  B:", listPosBlack);
  putLabelNumber("    \nCmove ", cmove);
  putLabelNumber(",color ", color);
  putLabelNumber(", Cply ", cply);
  putLabelNumber(", Xindex ", xindex);
  putLabelNumber(", Xbrd ", xbrd);
  putString("   \n");
  waitForSpace();
  --dumpDepth;
}
