// The corner squares of the board that the evaluation's back-rank and double-corner
// terms test, derived from the geometry by setupBoard.
#include "rules/corners.h"
#include "rules/board.h"

CornerSquares corners;

static bool playable(int16_t row, int16_t column) {
  return board[squareIndex(column, row)] != OFFBOARD;
}

// One corner: `edgeRow` is its end row, `inward` +1 or -1 the row direction into the
// board, `side` the edge column and `toward` +1 or -1 the column direction inward. The
// anchor is the end-row square next to the corner when that is playable (a double
// corner), else the one beyond it.
static void buildCorner(CornerGroup& group, CornerPair& pair, int16_t edgeRow, int16_t inward,
                        int16_t side, int16_t toward) {
  const int16_t near = static_cast<int16_t>(side + toward);
  const bool doubleCorner = playable(edgeRow, near);
  const int16_t anchorColumn = doubleCorner ? near : static_cast<int16_t>(side + 2 * toward);
  const int16_t intruderRow = static_cast<int16_t>(edgeRow + (doubleCorner ? inward : 2 * inward));
  group.anchor = squareIndex(anchorColumn, edgeRow);
  group.intruder = squareIndex(side, intruderRow);
  group.mates[0] = squareIndex(static_cast<int16_t>(anchorColumn + 2 * toward), edgeRow);
  group.mates[1] = squareIndex(static_cast<int16_t>(anchorColumn + toward),
                               static_cast<int16_t>(edgeRow + inward));
  if (doubleCorner) pair = {1, {group.anchor, group.intruder}};
}

// In the order top-left, top-right, bottom-left, bottom-right, so on boards of odd width
// the right-hand corner's pair is the one kept.
void buildCornerGroups() {
  const int16_t w = gameVariant.width;
  const int16_t h = gameVariant.height;
  topPair = {0, {0, 0}};
  bottomPair = {0, {0, 0}};
  buildCorner(cornerGroups[TOP_LEFT], topPair, 1, 1, 1, 1);
  buildCorner(cornerGroups[TOP_RIGHT], topPair, 1, 1, w, -1);
  buildCorner(cornerGroups[BOTTOM_LEFT], bottomPair, h, -1, 1, 1);
  buildCorner(cornerGroups[BOTTOM_RIGHT], bottomPair, h, -1, w, -1);
}
