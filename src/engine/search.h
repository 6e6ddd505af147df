// The alpha-beta search: depth in IQ units, values always from WHITE's side, one global
// window saved before every move and restored after it.
#pragma once
#include <cstdint>

constexpr uint16_t MAX_PLY = 60;
constexpr int16_t BEST_LINE_SIZE = 16;
constexpr int16_t WIN_VALUE = 32000;      // a win at ply p is worth WIN_VALUE - p
constexpr int16_t OPEN_WINDOW = 32767;

extern int16_t iqUsed;               // IQ units spent on the path from the root
extern int16_t alpha;
extern int16_t beta;
extern int16_t shallowSearch;        // 1: a shallow iteration or a short look-ahead runs
extern int16_t fullWidthPly;         // no cut-off at this ply or nearer the root
extern int16_t firstMoveExtension;   // 1: the next move made is searched one unit deeper

extern int16_t bestValue[MAX_PLY + 1];
extern int16_t bestFrom[MAX_PLY + 1];
extern int16_t bestDir[MAX_PLY + 1];
// Row p: the best line from ply p, moves in columns p, p + 1, ..., each to * 256 + from.
extern uint16_t bestLine[BEST_LINE_SIZE][BEST_LINE_SIZE];

// Think state read and written inside the tree (set up by the think and the computer turn).
extern int32_t budgetTicks;
extern int32_t hardLimitTicks;
extern int32_t thinkStart;
extern int16_t stopIq;
extern int16_t timeUp;
extern int16_t abortState;           // 0 normal, 1 ESC (abandon), 2 stop with the best so far
extern int16_t pollCount;

void searchNode();
void searchMoves();
void pickNextMove();
void promoteKiller();
// keepMaximumCaptures for side in the search, single jumps valued from the bit sets
// (buildOccupancy) without following them. False, with the list unchanged, when the
// valuation could run past its deepest ply.
bool keepBestJumpsFor(int16_t side);
// IQ units a node with n moves costs.
int16_t plyCost(uint16_t n);

// The root's own work between its moves: display, soft time limit, aspiration test.
// Returns true when the root loop must end.
bool rootMoveChecks();
// Takes over the root when the think has a time budget.
void deepenRoot();
