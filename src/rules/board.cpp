// Board geometry, the start position and the piece lists.
#include "rules/board.h"

#include "rules/corners.h"
#include "rules/moves.h"
#include "rules/record.h"

GameVariant gameVariant;

// Integer division drops the odd row: height 8 gives (6 / 2) * 8 / 2 = 12 men, and height 9 on the
// same width also gives 12 because 7 / 2 is 3. Two middle rows stay clear on an even height, three
// on an odd one.
int16_t defaultMenPerSide(int16_t width, int16_t height) {
  return static_cast<int16_t>((((height - 2) / 2) * width) / 2);
}

// The stride must be set first, since every other value is derived from it. Width and height 8
// give stride 10, lastSquare 99, steps of -11, -9, 9 and 11, and jumps of twice those.
static void setGeometry(const GameVariant& variant, Geometry& geometry) {
  geometry.stride = static_cast<int16_t>(variant.width + 2);
  geometry.lastSquare = static_cast<int16_t>((variant.height + 2) * geometry.stride - 1);
  geometry.stepUpLeft = static_cast<int16_t>(-geometry.stride - 1);
  geometry.stepUpRight = static_cast<int16_t>(-geometry.stride + 1);
  geometry.stepDownLeft = static_cast<int16_t>(geometry.stride - 1);
  geometry.stepDownRight = static_cast<int16_t>(geometry.stride + 1);
  geometry.jumpUpLeft = static_cast<int16_t>(2 * geometry.stepUpLeft);
  geometry.jumpUpRight = static_cast<int16_t>(2 * geometry.stepUpRight);
  geometry.jumpDownLeft = static_cast<int16_t>(2 * geometry.stepDownLeft);
  geometry.jumpDownRight = static_cast<int16_t>(2 * geometry.stepDownRight);
}

static void markSquares(const GameVariant& variant, Position& position, Geometry& geometry) {
  // The whole array is filled first because the loops below write only squares inside the board;
  // what they leave becomes the border that stops moves at the edge.
  for (int16_t& cell : position.board) cell = OFFBOARD;
  for (int16_t c = 1; c <= variant.width; ++c) {
    for (int16_t r = 1; r <= variant.height; ++r) {
      int16_t i = geometry.squareIndex(c, r);
      geometry.promotionRow[i] = 0;
      geometry.squareNumber[i] = 0;
      // With corner 1, row 1 column 1 sums to 2, whose remainder 0 differs from 1, so the square
      // is EMPTY.
      position.board[i] = (r + c) % 2 == variant.corner ? OFFBOARD : EMPTY;
      if (r == 1 || r == variant.height) geometry.promotionRow[i] = 1;
    }
  }
}

// Numbers run from the highest index down: right to left, bottom row first.
static void numberSquares(const Position& position, Geometry& geometry) {
  int16_t n = 0;
  for (int16_t i = geometry.lastSquare; i >= 1; --i) {
    // EMPTY stands for "playable" here, so this must run before any man is placed. On the standard
    // board index 88 gets number 1 and index 11 gets number 32.
    if (position.board[i] != EMPTY) continue;
    ++n;
    geometry.squareNumber[i] = n;
    geometry.numberToSquare[n] = i;
  }
  geometry.playableCount = n;
}

// Neither scan passes the centre of the padded array, so a side whose half holds fewer
// playable squares simply starts with fewer men.
static void placeMen(const GameVariant& variant, Position& position, const Geometry& geometry) {
  position.fromStartPosition = 1;
  position.color = WHITE;
  // For 8 by 8 this is 49: white fills 11, 13, 15 and so on up to 37, black 88 down to 62.
  int16_t centre = static_cast<int16_t>(geometry.lastSquare / 2);
  int16_t left = variant.menPerSide;
  for (int16_t i = 1; i < centre && left > 0; ++i) {
    if (position.board[i] == EMPTY) { position.board[i] = WHITE_MAN; --left; }
  }
  left = variant.menPerSide;
  for (int16_t i = geometry.squareIndex(variant.width, variant.height); i > centre && left > 0; --i) {
    if (position.board[i] == EMPTY) { position.board[i] = BLACK_MAN; --left; }
  }
}

// Each step feeds the next: offsets, then cells, then numbers, then men. The piece lists are not
// touched, so they describe the earlier position until buildPieceLists runs.
void setupBoard(const GameVariant& variant, Position& position, Geometry& geometry, GameRecord& gameRecord) {
  setGeometry(variant, geometry);
  position.fromStartPosition = 0;
  gameRecord.recordCount = 0;
  position.continuingSquare = 0;
  geometry.standardBoard = variant.width == 8 && variant.height == 8 && variant.corner != 0;
  markSquares(variant, position, geometry);
  numberSquares(position, geometry);
  placeMen(variant, position, geometry);
  buildCornerGroups(variant, geometry, position);
}

void buildPieceLists(Position& position, const Geometry& geometry) {
  static constexpr int16_t KIND_ORDER[4] = {WHITE_KING, WHITE_MAN, BLACK_KING, BLACK_MAN};
  position.whiteList.count = 0;
  position.blackList.count = 0;
  for (int16_t kind : KIND_ORDER) {
    PieceList& list = (kind & WHITE) ? position.whiteList : position.blackList;
    // Recorded before the scan, so it equals the entries already in that list. With two white
    // kings, WHITE_KING starts at 0 and WHITE_MAN at 2.
    position.kindStart[kind] = list.count;
    for (int16_t n = 1; n <= geometry.playableCount; ++n) {
      int16_t sq = geometry.numberToSquare[n];
      // The size test keeps one slot free for the terminator written after the loops.
      if (position.board[sq] != kind || list.count >= PIECE_LIST_SIZE) continue;
      list.squares[list.count] = sq;
      list.kinds[list.count] = kind;
      ++list.count;
    }
  }
  position.whiteList.squares[position.whiteList.count] = 0;
  position.whiteList.kinds[position.whiteList.count] = 0;
  position.blackList.squares[position.blackList.count] = 0;
  position.blackList.kinds[position.blackList.count] = 0;
}
