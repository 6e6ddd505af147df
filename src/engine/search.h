// The alpha-beta search's own state: depth in IQ units, values always from WHITE's side.
// The tree hands each node its ply, depth, balance and window; the state here is the
// root's and what the callees of the tree read. The search (engine/engine.h) owns it.
#pragma once
#include <cstdint>
#include "rules/board.h"

constexpr uint16_t MAX_PLY = 60;
constexpr int16_t BEST_LINE_SIZE = 16;
constexpr int16_t WIN_VALUE = 32000;      // a win at ply p is worth WIN_VALUE - p
constexpr int16_t OPEN_WINDOW = 32767;

// How a think was cut short by a key or the clock.
enum class AbortState : int16_t {
  NONE,     // the think runs to its end
  ESCAPE,   // ESC: the move is abandoned, nothing is chosen
  STOP,     // CTRL-F or the time: the best move so far is played
};

// The search and its iterations: the window, the depth spent, the best moves and line,
// the counters and how the think ends.
struct SearchState {
  // The depth budget the search works at, in IQ units: the IQ setting as the think begins,
  // then each iteration's. The think hands it back to the setting as it ends, so that the
  // setting shows the depth last reached.
  int16_t searchIq;
  int16_t iqUsed;                        // IQ units spent on the path from the root
  int16_t alpha = -OPEN_WINDOW;
  int16_t beta = OPEN_WINDOW;
  bool shallowSearch;                    // a shallow iteration or a short look-ahead runs
  int16_t fullWidthPly = 1;              // no cut-off at this ply or nearer the root
  bool firstMoveExtension;               // the next move made is searched one unit deeper
  // The best move of each ply, the killer of the next search of that ply.
  int16_t bestValue[MAX_PLY + 1];
  int16_t bestFrom[MAX_PLY + 1];
  int16_t bestDir[MAX_PLY + 1];
  // Row p: the best line from ply p, moves in columns p, p + 1, ..., each to * 256 + from.
  uint16_t bestLine[BEST_LINE_SIZE][BEST_LINE_SIZE];
  // The think's counters and the node's value.
  int16_t positionalSum;                 // positional balance relative to the root of the think
  int16_t nodeValue;                     // the value handed up by the last node
  int32_t positionCount;                 // evaluated positions in this think
  int64_t nodeCount;                     // positions the tree entered or valued as a leaf
  uint16_t maxPly;                       // deepest ply evaluated in this think
  // Think state read and written inside the tree (set up by the think and the computer turn).
  int16_t stopIq;
  bool timeUp;
  AbortState abortState = AbortState::NONE;
  int16_t pollCount;
  // Iterative deepening (its time is the time budget's).
  int16_t lastIterationValue;            // kept from one think to the next
  int16_t lastIterationFrom;
  int16_t lastIterationDir;
  int16_t iterationAlpha = -OPEN_WINDOW;
  int16_t iterationBeta = OPEN_WINDOW;
  bool windowFailed;
  uint16_t lastShownFirstMove;
  int16_t iterationIq;                   // searchIq of the latest iteration begun ("IQ:" shown)

  void reset() { *this = SearchState{}; }
};

// IQ units a node with n moves costs.
int16_t plyCost(uint16_t n);
