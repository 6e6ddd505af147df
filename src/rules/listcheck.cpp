// Checked look-ups of a piece's position in its side's list: a piece that is not where
// the board says ends the run.
#include <cstdio>

#include "rules/diagnostics.h"
#include "rules/moves.h"

namespace {

[[noreturn]] void listCheckFailed(const Position& position, const char* side, int16_t square, int16_t kind) {
  static char text[48];   // also the stop text of the dump's waits
  std::snprintf(text, sizeof text, "%s%d,%d,%d", side, square, kind, position.listCheckTag);
  rulesFailed(RulesFailure::LIST_POSITION, text);
}

int16_t listPosition(const Position& position, const PieceList& list, const char* side, int16_t square, int16_t kind) {
  if (kind < BLACK_MAN || kind > WHITE_KING) listCheckFailed(position, side, square, kind);
  int16_t i = position.kindStart[kind];
  while (list.squares[i] != square) {
    ++i;
    if (i >= list.count) listCheckFailed(position, side, square, kind);
  }
  return i;
}

}  // namespace

int16_t listPosWhite(const Position& position, int16_t square, int16_t kind) {
  return listPosition(position, position.whiteList, "W!", square, kind);
}

int16_t listPosBlack(const Position& position, int16_t square, int16_t kind) {
  return listPosition(position, position.blackList, "B!", square, kind);
}
