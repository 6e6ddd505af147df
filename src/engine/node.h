// The records of one node of the tree: what its parent hands it, what it holds as its
// move loop begins, and one move of that loop worked out.
#pragma once
#include <cstdint>
#include "engine/bit_sets.h"
#include "engine/evaluate.h"
#include "rules/board.h"
#include "rules/moves.h"

// What a node is handed by its parent: where it stands and the window it is searched in.
// The search keeps its node in these records, not in its own records; it writes those
// only for the callees that read them (engine/search.cpp says which).
struct NodeArgs {
  uint16_t p;                 // the node's ply
  int16_t iq;                 // the depth spent on the path to it
  int16_t sum;                // its positional balance
  int16_t alpha, beta;        // its window
  bool continues;             // a jump goes on: its continuation jumps are already listed
  StackedMove* moves;         // its list's window on the move stack
  PieceCounts counts;
};

// The same split in two records of at most 16 bytes each, which a call hands over in
// registers: the node's call is its parent's for every move tried, and a record in memory
// is stored by the one and loaded by the other.
struct NodePlace {
  uint16_t p;
  int16_t iq, sum, alpha, beta;
  bool continues;
};
struct NodeStock {
  StackedMove* moves;
  PieceCounts counts;
};
inline NodePlace placeOf(const NodeArgs& a) { return {a.p, a.iq, a.sum, a.alpha, a.beta, a.continues}; }
inline NodeStock stockOf(const NodeArgs& a) { return {a.moves, a.counts}; }

// What the node holds as its move loop begins. Each unmake puts the position back to this.
struct NodeFrame {
  uint16_t p;                 // the node's ply
  uint16_t count;             // its moves
  int16_t iq;                 // the depth spent, with the node's own cost
  int16_t sum;                // its positional balance
  PieceCounts counts;
  StackedMove* moves;         // its list
  SquareSet empty, ownMen, ownKings, theirMen, theirKings;
  bool roomForList;           // a reply's list would fit on the move stack
  bool leavesPossible;        // a reply may be valued as a quiet leaf on the bit sets
  bool extendFirst;           // the first move is searched one unit deeper
};

// One move of the loop: what it moves, crowns and takes, and the node as it is after it.
struct TriedMove {
  int from, offset, to;
  int index;                  // the mover's entry in its list
  int16_t moving;             // the piece's code before the move
  int16_t piece;              // and after it
  int over;                   // the square jumped over
  int16_t taken;              // the code of the piece taken there; 0 for a step
  int16_t takenPos;           // its list entry, once it is off the board
  int16_t iq;                 // the depth spent, with the move's own extension or reduction
  int sum;                    // the positional balance after the move
  bool crowned;
  bool mayContinue;           // a jump that may go on with the same piece
  bool goesOn;                // and does: the piece can jump again where it lands
  bool leaf;                  // the reply is valued as a quiet leaf
  PieceCounts counts;
  SquareSet empty, ownMen, ownKings, theirMen, theirKings;
};

// The best value of the loop so far and its window: a bound moves as a move improves it.
struct LoopWindow {
  int16_t best, low, high;
};

// A node's value when it is settled without search.
struct Settled {
  bool settled;
  int16_t value;
};
