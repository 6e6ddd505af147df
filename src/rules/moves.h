// Moves: the move stack, the generators under the Italian rules, the capture
// valuation that enforces capture priority, and playing a move on the game board.
#pragma once
#include <bit>
#include <cstdint>
#include "rules/board.h"
#include "rules/make_move.h"
#include "rules/record.h"

// The move stack: one array of packed move records and the capture values beside it.
// Move k (1 to moveCount) of the current list is entry k of the window pointers below;
// opening a deeper list advances them by the parent's moveCount, closing it moves them
// back. Entry 0 of the bottom list is unused. The arrays have room above MOVE_STACK_SIZE for one full list and the capture
// valuation's windows over it, so a window may be opened whenever its base is below
// MOVE_STACK_SIZE.
constexpr int MOVE_STACK_SIZE = 1024;
constexpr int MOVE_LIST_ROOM = 4 * PIECE_LIST_SIZE + 4;   // the most moves one list holds
constexpr int MOVE_STACK_CELLS = MOVE_STACK_SIZE + 512;
static_assert(MOVE_STACK_CELLS - MOVE_STACK_SIZE >= MOVE_LIST_ROOM + 4 * 58);

// One listed move, written and read as a whole.
struct StackedMove {
  int16_t from;     // from-square
  int16_t offset;   // to the destination (a step or a jump)
  int16_t score;    // ordering score, 0 from every generator
  int16_t index;    // the moving piece's index in its side's list
};

// A move as one 64-bit word, to be put together from a piece's part and a direction's
// part (the fields do not overlap) and written with one store.
using PackedMove = uint64_t;
inline PackedMove packedPiece(int16_t from, int16_t index) { return std::bit_cast<PackedMove>(StackedMove{from, 0, 0, index}); }
inline PackedMove packedOffset(int16_t offset) { return std::bit_cast<PackedMove>(StackedMove{0, offset, 0, 0}); }
inline StackedMove unpacked(PackedMove move) { return std::bit_cast<StackedMove>(move); }

// One ply of the capture valuation: the list it values there and the jump it follows.
constexpr int CAPTURE_SAVE_PLIES = 61;   // cply never passes 60 in the search
struct CaptureSave {
  uint16_t length;   // the list being valued at this ply
  int16_t value;     // captureValue on entry
  int16_t best;
  MoveUndo jump;     // the jump being followed
  uint16_t move;
};

// The move stack with the current list's window, and the node of the search (or of the
// capture valuation) that works on it.
struct MoveStack {
  StackedMove moveCells[MOVE_STACK_CELLS];
  int16_t capValueStack[MOVE_STACK_CELLS];
  StackedMove* moves = moveCells;      // the current list
  int16_t* capValue = capValueStack;   // best sequence value of each listed jump
  uint16_t moveCount;      // moves in the current list
  int16_t captureFound;    // 1: the current list holds jumps only
  int16_t pieceIndex;      // list index written into inx by generatePieceMoves
  // The search's current node, shared with the capture valuation and the diagnostics.
  uint16_t cply;           // ply, 1 at the search root
  uint16_t cmove;          // number of the move being tried
  int16_t xbrd;            // its from-square
  int16_t xindex;          // the moving piece's list position
  // The capture valuation.
  int16_t captureValue;        // running value of the sequence being followed
  uint16_t rootPly;            // cply at which the current valuation began
  int16_t bestSequenceValue;   // best complete sequence of the last valuation

  // The capture valuation's state at each ply of the sequence it follows.
  CaptureSave captureSaves[CAPTURE_SAVE_PLIES];

  MoveStack() = default;
  MoveStack(const MoveStack&) = delete;   // the window pointers point into this one
  void reset();
  // The current list back at the bottom of the stack.
  void rewind();
  // Opening and closing a list window for a deeper ply (the moves; the capture
  // valuation moves capValue on its own).
  void openMoveList(uint16_t parentCount) { moves += parentCount; }
  void closeMoveList(uint16_t parentCount) { moves -= parentCount; }
  // Entries of the current window's base, for guarding the stack bound.
  int moveListBase() const { return static_cast<int>(moves - moveCells); }
};

// The generators read the position and its geometry and list into moveStack's current
// window. Every move of side with the capture obligation; captureFound must be 0 on entry.
void generateMoves(const Position& position, const Geometry& geometry, MoveStack& moveStack, Side side);
// Jumps only.
void generateCaptures(const Position& position, const Geometry& geometry, MoveStack& moveStack, Side side);
// The same lists as generateMoves and generateCaptures for a caller that already knows
// whether side can jump anywhere (the search keeps bit sets of the board for that).
void generateMovesKnown(const Position& position, const Geometry& geometry, MoveStack& moveStack, Side side,
                        bool canJump);
void generateCapturesKnown(const Position& position, const Geometry& geometry, MoveStack& moveStack, Side side,
                           bool canJump);
// The moves of one piece from the start of the current list (moveCount must be 0):
// captureFound 0 gives its jumps or else its plain moves, 1 its jumps only.
void generatePieceMoves(const Position& position, const Geometry& geometry, MoveStack& moveStack, Side side,
                        int16_t square);
// The moves of the piece on square for color, looked up in its list.
void pieceMoves(Position& position, const Geometry& geometry, MoveStack& moveStack, int16_t square);
// The number of plain moves generateMoves would list for side, or -1 when side must
// capture; the move stack and the generation state are left untouched.
int16_t countPlainMoves(const Position& position, const Geometry& geometry, MoveStack& moveStack, Side side);
// The same, but when side must capture its jumps are listed as generateCaptures lists them.
int16_t countPlainMovesOrListCaptures(const Position& position, const Geometry& geometry, MoveStack& moveStack,
                                      Side side);

// Capture priority as one ordered key: a sequence is worth the sum of its jumps' keys,
// and the greater sum is the sequence the rules prefer: most pieces, then a king
// capturing, then more kings, then a king first. A man taken is worth 40, a king 42; the
// first jump adds 20 when a king makes it and 1 when it takes a king. The capture
// valuation, the search's valuation on bit sets and perft's all value by these.
constexpr int16_t CAPTURE_MAN_VALUE = 40;
constexpr int16_t CAPTURE_KING_VALUE = 42;
constexpr int16_t CAPTURE_BY_KING_BONUS = 20;
constexpr int16_t FIRST_CAPTURED_KING_BONUS = 1;
// A jump after the first.
constexpr int16_t jumpKey(bool kingTaken) { return kingTaken ? CAPTURE_KING_VALUE : CAPTURE_MAN_VALUE; }
// The first jump of a sequence.
constexpr int16_t firstJumpKey(bool byKing, bool kingTaken) {
  return static_cast<int16_t>(jumpKey(kingTaken) + (byKing ? CAPTURE_BY_KING_BONUS : 0) +
                              (kingTaken ? FIRST_CAPTURED_KING_BONUS : 0));
}
// The valuation's values are offset by the ply at which it began; this bounds that ply.
constexpr uint16_t CAPTURE_PLY_LIMIT = 57;

// Keeps only the jumps of the current list that begin a best sequence (unchanged if it
// holds fewer than two).
void keepMaximumCaptures(Position& position, const Geometry& geometry, MoveStack& moveStack);
// Values every listed jump, then keeps only the best ones from square.
void keepMaximumCapturesFrom(Position& position, const Geometry& geometry, MoveStack& moveStack, int16_t square);
// Keeps the listed jumps whose capValue equals bestSequenceValue (and, with onlyFrom set,
// only those from square), in list order.
void compactBest(MoveStack& moveStack, bool onlyFrom, int16_t square);
void scoreCaptureSequences(Position& position, const Geometry& geometry, MoveStack& moveStack);

// The legal moves of color in a fresh list at the bottom of the stack: the piece lists
// rebuilt, every move under the capture obligation, and of the jumps only those that begin
// a best sequence.
void listLegalMoves(Position& position, const Geometry& geometry, MoveStack& moveStack);
// The number (1..moveCount) of the legal move from -> to (to -1: any move of the piece)
// in a fresh list for color, else 0. The list left holds the piece's legal moves.
int16_t findLegalMove(Position& position, const Geometry& geometry, MoveStack& moveStack, int16_t from, int16_t to);
// What one played step or jump did, for the layer that shows it.
struct PlayedMove {
  int16_t from;
  int16_t to;
  int16_t over;      // the captured piece's square, 0 for a step
  int16_t mover;     // the piece's code before it moved
  bool jumped;
  bool crowned;
};
// Plays one step or jump on the board and appends it to the record: 1 if illegal
// (nothing changes), else 0, with what happened in *played when asked.
int16_t playGameMove(Position& position, const Geometry& geometry, MoveStack& moveStack, GameRecord& gameRecord, int16_t from, int16_t to,
                     PlayedMove* played = nullptr);
