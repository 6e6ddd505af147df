// Board geometry, the start position and the piece lists.
#include "rules/board.h"

#include "rules/corners.h"
#include "rules/moves.h"
#include "rules/record.h"

GameVariant gameVariant;
BoardGeometry geometry;
Position position;

// Two rows stay free, the rest are halved between the sides, and half of a row's squares are
// playable: 8 x 8 gives 3 * 8 / 2 = 12 men, 10 x 10 gives 20.
int16_t defaultMenPerSide(int16_t width, int16_t height) {
  return static_cast<int16_t>((((height - 2) / 2) * width) / 2);
}

int16_t squareIndex(int16_t column, int16_t row) {
  return static_cast<int16_t>(row * stride + column);
}

static void setGeometry() {
  // The two extra columns are the border on either side: width 8 gives stride 10, so down-right is
  // +11 and up-left -11.
  stride = static_cast<int16_t>(gameVariant.width + 2);
  lastSquare = static_cast<int16_t>((gameVariant.height + 2) * stride - 1);
  stepUpLeft = static_cast<int16_t>(-stride - 1);
  stepUpRight = static_cast<int16_t>(-stride + 1);
  stepDownLeft = static_cast<int16_t>(stride - 1);
  stepDownRight = static_cast<int16_t>(stride + 1);
  jumpUpLeft = static_cast<int16_t>(2 * stepUpLeft);
  jumpUpRight = static_cast<int16_t>(2 * stepUpRight);
  jumpDownLeft = static_cast<int16_t>(2 * stepDownLeft);
  jumpDownRight = static_cast<int16_t>(2 * stepDownRight);
}

static void markSquares() {
  // Filling the whole array first makes the border OFFBOARD and leaves no squares from a larger
  // board.
  for (int16_t& cell : board) cell = OFFBOARD;
  for (int16_t c = 1; c <= gameVariant.width; ++c) {
    for (int16_t r = 1; r <= gameVariant.height; ++r) {
      int16_t i = squareIndex(c, r);
      promotionRow[i] = 0;
      squareNumber[i] = 0;
      board[i] = (r + c) % 2 == gameVariant.corner ? OFFBOARD : EMPTY;
      if (r == 1 || r == gameVariant.height) promotionRow[i] = 1;
    }
  }
}

// Numbers run from the highest index down: right to left, bottom row first.
static void numberSquares() {
  int16_t n = 0;
  for (int16_t i = lastSquare; i >= 1; --i) {
    if (board[i] != EMPTY) continue;
    ++n;
    squareNumber[i] = n;
    numberToSquare[n] = i;
  }
  playableCount = n;
}

// Neither scan passes the centre of the padded array, so a side whose half holds fewer
// playable squares simply starts with fewer men.
static void placeMen() {
  fromStartPosition = 1;
  color = WHITE;
  // On 8 x 8 lastSquare is 99 and centre 49: White fills upward from index 1, Black downward from
  // 88 to 50 at the lowest.
  int16_t centre = static_cast<int16_t>(lastSquare / 2);
  int16_t left = gameVariant.menPerSide;
  for (int16_t i = 1; i < centre && left > 0; ++i) {
    if (board[i] == EMPTY) { board[i] = WHITE_MAN; --left; }
  }
  left = gameVariant.menPerSide;
  for (int16_t i = squareIndex(gameVariant.width, gameVariant.height); i > centre && left > 0; --i) {
    if (board[i] == EMPTY) { board[i] = BLACK_MAN; --left; }
  }
}

void setupBoard() {
  setGeometry();
  fromStartPosition = 0;
  recordCount = 0;
  continuingSquare = 0;
  standardBoard = gameVariant.width == 8 && gameVariant.height == 8 && gameVariant.corner != 0;
  // The order matters: numberSquares and placeMen look for EMPTY cells, so squares are marked
  // first and numbered before men occupy them.
  markSquares();
  numberSquares();
  placeMen();
  buildCornerGroups();
}

void buildPieceLists() {
  static constexpr int16_t KIND_ORDER[4] = {WHITE_KING, WHITE_MAN, BLACK_KING, BLACK_MAN};
  whiteList.count = 0;
  blackList.count = 0;
  for (int16_t kind : KIND_ORDER) {
    PieceList& list = (kind & WHITE) ? whiteList : blackList;
    // Kings come before men in each list, so with one white king the white men start at 1. A kind
    // without pieces gets the place where it would have begun.
    kindStart[kind] = list.count;
    for (int16_t n = 1; n <= playableCount; ++n) {
      int16_t sq = numberToSquare[n];
      if (board[sq] != kind || list.count >= PIECE_LIST_SIZE) continue;
      list.squares[list.count] = sq;
      list.kinds[list.count] = kind;
      ++list.count;
    }
  }
  // Index 0 lies in the border, so a zero square cannot be a piece and marks the list's end.
  whiteList.squares[whiteList.count] = 0;
  whiteList.kinds[whiteList.count] = 0;
  blackList.squares[blackList.count] = 0;
  blackList.kinds[blackList.count] = 0;
}
