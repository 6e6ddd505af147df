// Checked look-ups of a piece's position in its side's list: a piece that is not where
// the board says ends the run.
#include <cstdio>

#include "rules/diagnostics.h"
#include "rules/moves.h"

namespace {

[[noreturn]] void listCheckFailed(const char* side, int16_t square, int16_t kind) {
  static char text[48];   // also the stop text of the dump's waits
  std::snprintf(text, sizeof text, "%s%d,%d,%d", side, square, kind, listCheckTag);
  rulesFailed(RulesFailure::LIST_POSITION, text);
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

}  // namespace

int16_t listPosWhite(int16_t square, int16_t kind) {
  return listPosition(whiteList, "W!", square, kind);
}

int16_t listPosBlack(int16_t square, int16_t kind) {
  return listPosition(blackList, "B!", square, kind);
}
