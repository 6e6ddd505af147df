// The corner squares of the board that the evaluation's back-rank and double-corner
// terms test, derived from the geometry by setupBoard.
#include "rules/corners.h"
#include "rules/board.h"

static bool playable(const Geometry& geometry, const Position& position, int16_t row, int16_t column) {
  return position.board[geometry.squareIndex(column, row)] != OFFBOARD;
}

// One corner: `edgeRow` is its end row, `inward` +1 or -1 the row direction into the
// board, `side` the edge column and `toward` +1 or -1 the column direction inward. The
// anchor is the end-row square next to the corner when that is playable (a double
// corner), else the one beyond it.
static void buildCorner(const Geometry& geometry, const Position& position, CornerGroup& group, CornerPair& pair, int16_t edgeRow, int16_t inward,
                        int16_t side, int16_t toward) {
  const int16_t near = static_cast<int16_t>(side + toward);
  const bool doubleCorner = playable(geometry, position, edgeRow, near);
  const int16_t anchorColumn = doubleCorner ? near : static_cast<int16_t>(side + 2 * toward);
  const int16_t intruderRow = static_cast<int16_t>(edgeRow + (doubleCorner ? inward : 2 * inward));
  group.anchor = geometry.squareIndex(anchorColumn, edgeRow);
  group.intruder = geometry.squareIndex(side, intruderRow);
  group.mates[0] = geometry.squareIndex(static_cast<int16_t>(anchorColumn + 2 * toward), edgeRow);
  group.mates[1] = geometry.squareIndex(static_cast<int16_t>(anchorColumn + toward),
                               static_cast<int16_t>(edgeRow + inward));
  if (doubleCorner) pair = {1, {group.anchor, group.intruder}};
}

// In the order top-left, top-right, bottom-left, bottom-right, so on boards of odd width
// the right-hand corner's pair is the one kept.
void buildCornerGroups(const GameVariant& variant, Geometry& geometry, const Position& position) {
  const int16_t w = variant.width;
  const int16_t h = variant.height;
  geometry.corners.topPair = {0, {0, 0}};
  geometry.corners.bottomPair = {0, {0, 0}};
  buildCorner(geometry, position, geometry.corners.groups[TOP_LEFT], geometry.corners.topPair, 1, 1, 1, 1);
  buildCorner(geometry, position, geometry.corners.groups[TOP_RIGHT], geometry.corners.topPair, 1, 1, w, -1);
  buildCorner(geometry, position, geometry.corners.groups[BOTTOM_LEFT], geometry.corners.bottomPair, h, -1, 1, 1);
  buildCorner(geometry, position, geometry.corners.groups[BOTTOM_RIGHT], geometry.corners.bottomPair, h, -1, w, -1);
}
