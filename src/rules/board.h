// The board model shared by every part of the game: the padded cell array for every
// variant, the diagonal offsets, the crowning rows, the square numbering, the start
// position and the two piece lists, with their checked look-ups.
#pragma once
#include <cstdint>
#include "rules/bitboard_layout.h"
#include "rules/board_size.h"
#include "rules/corners.h"

// Game modes: the objective changes, the board does not.
enum GameMode : int16_t {
  NORMAL,
  KAMIKAZI,    // a side left without a legal move wins
  KING_RACE,   // the first side to crown a king wins
};
constexpr int GAME_MODES = 3;

// The settings the setup screen edits; they persist for the whole run. The rules take a
// variant as an argument and read no instance of their own.
struct GameVariant {
  int16_t width = 8;        // columns, 4 to 10
  int16_t height = 8;       // rows, 4 to 10
  int16_t menPerSide = 12;
  int16_t corner = 1;       // 1: (row 1, column 1) is playable
  GameMode mode = NORMAL;
};
extern GameVariant gameVariant;   // the running game's

// The men per side the setup screen resets to when the width or height changes.
int16_t defaultMenPerSide(int16_t width, int16_t height);

// Cell codes. Bit 0 marks a king, bit 1 a black piece, bit 2 a white piece; OFFBOARD has
// bits 0 to 2 clear, so it never tests as a piece.
constexpr int16_t EMPTY = 0;
constexpr int16_t OFFBOARD = -8;
constexpr int16_t BLACK_MAN = 2;
constexpr int16_t BLACK_KING = 3;
constexpr int16_t WHITE_MAN = 4;
constexpr int16_t WHITE_KING = 5;

// Sides equal their man codes, so a cell code ANDed with a side is non-zero exactly for
// that side's pieces.
enum Side : int16_t {
  BLACK = 2,
  WHITE = 4,
};
constexpr Side opponent(Side side) { return static_cast<Side>(WHITE + BLACK - side); }

// One side's pieces, kings first, then men, each kind by rising square number; square 0
// ends the list, and a 0 entry inside it is a piece the search has captured. Sized for
// every playable square of the largest board, so an edited position cannot overflow it.
constexpr int PIECE_LIST_SIZE = 51;
struct PieceList {
  int16_t squares[PIECE_LIST_SIZE + 1];
  int16_t kinds[PIECE_LIST_SIZE + 1];
  int16_t count;   // entries, terminator excluded
};

using Board = int16_t[BOARD_CELLS];

// The board geometry of a variant, built by setupBoard (the bit layout by buildBitLayout).
struct Geometry {
  int16_t stride = 10;       // width + 2
  int16_t lastSquare = 99;   // (height + 2) * stride - 1; every cell above is OFFBOARD
  // Diagonal offsets. "Up" is toward row 1 (lower indexes).
  int16_t stepUpLeft, stepUpRight, stepDownLeft, stepDownRight;
  int16_t jumpUpLeft, jumpUpRight, jumpDownLeft, jumpDownRight;
  int16_t promotionRow[BOARD_CELLS];          // 1 on rows 1 and height
  int16_t squareNumber[NUMBER_TABLE_SIZE];    // board index -> number, 0 if unplayable
  int16_t numberToSquare[NUMBER_TABLE_SIZE];  // number -> board index
  int16_t playableCount;
  bool standardBoard;                         // 8 by 8 with corner 1
  CornerSquares corners;
  BitLayout bits;

  void reset() { *this = Geometry{}; }
  // The board's rows, from the padded array's size.
  int16_t rows() const { return static_cast<int16_t>((lastSquare + 1) / stride - 2); }
  int16_t squareIndex(int16_t column, int16_t row) const { return static_cast<int16_t>(row * stride + column); }
};

// The position: the cells, the side to move, the piece lists, and the state of a capture
// sequence being played in the game.
struct Position {
  Board board;             // index = row * stride + column, OFFBOARD border ring
  Side color = WHITE;      // the side to move
  PieceList whiteList;
  PieceList blackList;
  int16_t kindStart[6];    // indexed by cell code 2..5: where that kind begins in its list
  int16_t fromStartPosition;   // 1: the game began at the variant's start position
  int16_t captureContinues;    // 1: the piece that just jumped must jump again
  int16_t promotedCount;       // men crowned by the last playGameMove (0 or 1)
  // The landing square of a jump that must continue, 0 when none. It counts only while
  // that square holds a piece of color; while it counts, only that piece may move.
  int16_t continuingSquare;
  // Who asked for a checked list look-up, shown in its failure line: 1 for pieceMoves,
  // 0 for the search while capturing.
  int16_t listCheckTag;

  void reset() { *this = Position{}; }
};

struct GameRecord;
// The variant's geometry and start position; the record starts empty.
void setupBoard(const GameVariant& variant, Position& position, Geometry& geometry, GameRecord& gameRecord);
void buildPieceLists(Position& position, const Geometry& geometry);


// Checked look-ups of a piece's list position.
int16_t listPosWhite(const Position& position, int16_t square, int16_t kind);
int16_t listPosBlack(const Position& position, int16_t square, int16_t kind);
