// Moves: the shared move stack, the generators under the Italian rules, the capture
// valuation that enforces capture priority, and playing a move on the game board.
#pragma once
#include <cstdint>
#include "rules/board.h"

// The move stack: five parallel arrays. Move k (1 to moveCount) of the current list is
// entry k of each field pointer below; opening a deeper list advances the pointers by
// the parent's moveCount, closing it moves them back. Entry 0 of the bottom list is
// unused. The arrays have room above MOVE_STACK_SIZE for one full list and the capture
// valuation's windows over it, so a window may be opened whenever its base is below
// MOVE_STACK_SIZE.
constexpr int MOVE_STACK_SIZE = 1024;
constexpr int MOVE_LIST_ROOM = 4 * PIECE_LIST_SIZE + 4;   // the most moves one list holds
constexpr int MOVE_STACK_CELLS = MOVE_STACK_SIZE + 512;
static_assert(MOVE_STACK_CELLS - MOVE_STACK_SIZE >= MOVE_LIST_ROOM + 4 * 58);

extern int16_t brdStack[MOVE_STACK_CELLS];
extern int16_t dirStack[MOVE_STACK_CELLS];
extern int16_t scoreStack[MOVE_STACK_CELLS];
extern int16_t inxStack[MOVE_STACK_CELLS];
extern int16_t capValueStack[MOVE_STACK_CELLS];

extern int16_t* brd;        // from-square
extern int16_t* dir;        // offset to the destination (a step or a jump)
extern int16_t* score;      // ordering score, 0 from every generator
extern int16_t* inx;        // the moving piece's index in its side's list
extern int16_t* capValue;   // best sequence value of each listed jump

extern uint16_t moveCount;     // moves in the current list
extern int16_t captureFound;   // 1: the current list holds jumps only
extern int16_t pieceIndex;     // list index written into inx by generatePieceMoves

// The search's current node, shared with the capture valuation and the diagnostics.
extern uint16_t cply;      // ply, 1 at the search root
extern uint16_t cmove;     // number of the move being tried
extern int16_t xbrd;       // its from-square
extern int16_t xindex;     // the moving piece's list position

// Opening and closing a list window for a deeper ply (brd, dir, score and inx; the
// capture valuation moves capValue on its own).
inline void openMoveList(uint16_t parentCount) {
  brd += parentCount; dir += parentCount; score += parentCount; inx += parentCount;
}
inline void closeMoveList(uint16_t parentCount) {
  brd -= parentCount; dir -= parentCount; score -= parentCount; inx -= parentCount;
}
// Entries of the current window's base, for guarding the stack bound.
inline int moveListBase() { return static_cast<int>(brd - brdStack); }

void resetMoveStack();
// Every move of side with the capture obligation; captureFound must be 0 on entry.
void generateMoves(int16_t side);
// Jumps only.
void generateCaptures(int16_t side);
// The same lists as generateMoves and generateCaptures for a caller that already knows
// whether side can jump anywhere (the search keeps bit sets of the board for that).
void generateMovesKnown(int16_t side, bool canJump);
void generateCapturesKnown(int16_t side, bool canJump);
// The moves of one piece from the start of the current list (moveCount must be 0):
// captureFound 0 gives its jumps or else its plain moves, 1 its jumps only.
void generatePieceMoves(int16_t side, int16_t square);
// The moves of the piece on square for color, looked up in its list.
void pieceMoves(int16_t square);
// The number of plain moves generateMoves would list for side, or -1 when side must
// capture; the move stack and the generation state are left untouched.
int16_t countPlainMoves(int16_t side);
// The same, but when side must capture its jumps are listed as generateCaptures lists them.
int16_t countPlainMovesOrListCaptures(int16_t side);

// Capture priority: most pieces, then a king capturing, then more kings, then a king
// first. Values per captured man 40, king 42; first jump by a king 20; first captured
// piece a king 1; offset by the ply at which the valuation began.
constexpr int16_t CAPTURE_MAN_VALUE = 40;
constexpr int16_t CAPTURE_KING_VALUE = 42;
constexpr int16_t CAPTURE_BY_KING_BONUS = 20;
constexpr int16_t FIRST_CAPTURED_KING_BONUS = 1;
constexpr uint16_t CAPTURE_PLY_LIMIT = 57;

extern int16_t captureValue;        // running value of the sequence being followed
extern uint16_t rootPly;            // cply at which the current valuation began
extern int16_t bestSequenceValue;   // best complete sequence of the last valuation

// Keeps only the jumps of the current list that begin a best sequence (unchanged if it
// holds fewer than two).
void keepMaximumCaptures();
// Values every listed jump, then keeps only the best ones from square.
void keepMaximumCapturesFrom(int16_t square);
// Keeps the listed jumps whose capValue equals bestSequenceValue (and, with onlyFrom set,
// only those from square), in list order.
void compactBest(bool onlyFrom, int16_t square);
void scoreCaptureSequences();

// Playing a move on the game board.
extern int16_t captureContinues;   // 1: the piece that just jumped must jump again
extern int16_t promotedCount;      // men crowned by the last playGameMove (0 or 1)
// The landing square of a jump that must continue, 0 when none. It counts only while
// that square holds a piece of color; while it counts, only that piece may move.
extern int16_t continuingSquare;

// The legal moves of color in a fresh list at the bottom of the stack: the piece lists
// rebuilt, every move under the capture obligation, and of the jumps only those that begin
// a best sequence.
void listLegalMoves();
// The number (1..moveCount) of the legal move from -> to (to -1: any move of the piece)
// in a fresh list for color, else 0. The list left holds the piece's legal moves.
int16_t findLegalMove(int16_t from, int16_t to);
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
int16_t playGameMove(int16_t from, int16_t to, PlayedMove* played = nullptr);
