// The engine's chief header: the search, which owns everything a think works on (the
// search state, the time budget, the evaluation tables, its own copies of the position,
// the geometry and the variant, the move stack and the bit sets it searches on, its
// random generator) and refers to a transposition table of its owner's.
//
//   Search search(table);
//   search.prepareThink();                       the think's starting state (each jump)
//   ThinkResult r = search.think(position, geometry, variant, request);
//
// The think takes its level, depth, random state and the game's time accounting from the
// request and hands back what it chose; engineParams.iqLevel is left at the depth it last
// worked at, where the next think of the game starts. Two searches, each with its own
// table, can think at once on two threads: the only process-wide records they read are
// the key tables and the evaluation noise, filled once at start-up.
#pragma once
#include <cstdint>
#include "engine/bit_sets.h"
#include "engine/evaluate.h"
#include "engine/node.h"
#include "engine/params.h"
#include "engine/search.h"
#include "engine/search_hooks.h"
#include "engine/time_budget.h"
#include "engine/transtable.h"
#include "platform/clock.h"
#include "rules/board.h"
#include "rules/corners.h"
#include "rules/moves.h"

// What one think is asked: its level (seconds a move, 0 for no time control), the depth
// it starts at, the game's accounting that sets the move's time budget, and the state of
// the random generator the varied play draws from.
struct ThinkRequest {
  int32_t level = 0;
  int16_t iq = 0;
  int16_t movesMade = 0;      // the computer's moves so far this game
  int32_t secondsSpent = 0;   // the seconds they took
  // The caller has worked out the move's budget (computeTimeBudget) for this turn: every
  // jump of a capture thinks within the budget and the table's probe margin of the turn's
  // start, which the think then leaves as they are.
  bool turnBudgetSet = false;
  uint32_t randomState = 1;   // the caller's generator, handed back in the result
};

// What one think chose. `from` and `offset` are the move as the game plays it (to is
// from + offset); from is -1 after ESC, and nothing is chosen when moveCount is 0.
struct ThinkResult {
  int16_t moveCount = 0;      // legal moves at the root
  int16_t from = 0;
  int16_t offset = 0;
  int16_t value = 0;
  uint16_t bestLine[BEST_LINE_SIZE] = {};   // from ply 1, each to * 256 + from, 0 ends it
  int32_t positions = 0;      // evaluated positions
  int64_t nodes = 0;          // nodes entered
  uint16_t maxPly = 0;        // deepest ply evaluated
  int16_t iqReached = 0;      // the depth it last worked at: the request's when it searched nothing
  int16_t iterationIq = 0;    // a timed think's latest iteration, as the panel shows it
  bool abandoned = false;     // ESC: nothing chosen
  uint32_t randomState = 1;   // the generator as the think leaves it
};

// The search. Its records keep the names the engine's code knows them by; the tree's
// functions are its members. Everything is open to the owner and the tests, which read
// and set the records by name.
class Search {
 public:
  explicit Search(TransTable& table) : transTable(table) {}
  Search(const Search&) = delete;   // the move stack's window points into this one
  Search& operator=(const Search&) = delete;

  // The records the tree reads at every node; the small ones first, whose fields are then
  // near the search's address (a shorter displacement in every instruction that reads them).
  SearchState searchState{};
  EngineParams engineParams{};
  TimeBudget timeBudget{};
  TransTableState transTableState{};
  GameVariant gameVariant{};
  uint32_t randomState = 1;
  TransTable& transTable;
  BitSets bitSets{};
  Position position{};
  EvalTables evalTables{};
  Geometry geometry{};
  SearchHooks searchHooks = defaultSearchHooks();
  MoveStack moveStack{};

  // --- The think (engine/think.cpp) ---
  // The state the computer turn sets before every think (and before its book lookup).
  void prepareThink();
  // Copies in the position to search, with its geometry and variant.
  void takePosition(const Position& given, const Geometry& board, const GameVariant& variant);
  // Searches `given` (copied in by takePosition) as `request` asks.
  ThinkResult think(const Position& given, const Geometry& board, const GameVariant& variant,
                    const ThinkRequest& request);
  void thinkUnobserved(const ThinkRequest& request);
  // The root's moves on the search's own move stack, from the bottom: every legal move or,
  // while a capture goes on (position.captureContinues), the jumps of the piece that must
  // jump again, the same list in the same order as the game's play of the jump leaves.
  void listRootMoves();
  ThinkResult resultOfThink() const;

  // --- The time budget (engine/time_budget.cpp) ---
  // The budget and the hard limit for the next computer move from the level and the moves
  // and seconds the computer has spent this game, and the table's probe margin.
  void computeTimeBudget(int16_t movesMade, int32_t secondsSpent);
  void startThinkClock() { timeBudget.thinkStart = readTicks(); }
  // Ticks since the think began, and whole seconds as the game counts them.
  int32_t thinkTicks() const { return ticksSince(timeBudget.thinkStart); }
  int32_t thinkSeconds() const { return thinkTicks() * 10 / 182; }
  // Whether the think is timed (a level above 0); an untimed think searches its depth budget.
  bool timeControlled() const { return timeBudget.budgetTicks != 0; }
  bool hardLimitSet() const { return timeBudget.hardLimitTicks != 0; }
  // At the end of an iteration: the share of the budget used, in per cent, recorded in
  // timeUsedPercent.
  int16_t measureTimeUsed(int32_t elapsed) {
    timeBudget.timeUsedPercent = static_cast<int16_t>(elapsed * 100 / timeBudget.budgetTicks);
    return timeBudget.timeUsedPercent;
  }
  // Between root moves: the budget is spent, allowing extra time while the root value falls
  // for the side to move. `lastValue` is the last iteration's, `value` this one's so far.
  bool pastBudget(int32_t elapsed, int16_t lastValue, int16_t value, Side side) const;
  // Inside the tree, at the nodes that read the clock.
  bool pastHardLimit() const { return thinkTicks() > timeBudget.hardLimitTicks; }

  // --- Iterative deepening (engine/deepen.cpp) ---
  bool runIteration(bool& chosen);
  // Takes over the root when the think has a time budget.
  void deepenRoot();
  // The root's own work between its moves: display, soft time limit, aspiration test.
  // Returns true when the root loop must end.
  bool rootMoveChecks();

  // --- The evaluation (engine/evaluate.cpp, eval_tables.cpp, evaluate_on.h) ---
  void countPieces();
  void buildMaterialTables();
  void buildPositionalTables();
  SquareValues squareValues(int16_t r, int16_t c, int16_t difference) const;
  void addToTables(int16_t row, int16_t column, int16_t men, int16_t kings);
  void evaluate();
  // The same value with the fixed patterns read from bit sets by cell code (as
  // `occupancy`, which buildOccupancy fills), which must agree with the board.
  void evaluateSets(const uint64_t* sets);
  bool kingInPair(const CornerPair& pair, int16_t king) const;
  int backRankTerms() const;
  int standardBoardTerms() const;
  template <bool SETS>
  [[gnu::always_inline]] int16_t leafValue(const SquareSet* sets, PieceCounts counts, int sum, uint16_t ply);
  template <bool SETS>
  void evaluateOn(const SquareSet* sets);

  // --- Keys and the table (engine/transtable.cpp) ---
  void computeKeys();              // both keys of the position, from the piece lists
  void clearTransTable() { ::clearTransTable(transTable); }
  // Stores nodeValue with the current window at depth searchIq - iqUsed, unless the slot
  // holds a record more than 10 units deeper.
  void storePosition();
  // True when the slot holds this position, at least as deep, found in a window that
  // contains the current one; nodeValue is then the stored value.
  bool probePosition();

  // --- The bit sets (engine/occupancy.h, occupancy.cpp) ---
  // Lays out the bits, rebuilds the sets from the board and the list positions from the lists.
  void buildOccupancy();
  void toggleSquare(int16_t code, int16_t square);
  template <Side SIDE>
  bool pieceCanJump(int16_t code, int16_t square) const;
  template <Side SIDE>
  bool pieceJumpsOn(bool king, SquareSet bit, SquareSet theirMen, SquareSet theirs, SquareSet empty) const;
  template <Side SIDE>
  bool canJumpOn(SquareSet men, SquareSet kings, SquareSet theirMen, SquareSet theirs, SquareSet empty) const;
  template <Side SIDE>
  [[gnu::always_inline]] int16_t jumpOffsetOf(int d) const;
  template <Side SIDE>
  [[gnu::always_inline]] JumpSets jumpSetsOf(SquareSet men, SquareSet kings, SquareSet theirMen, SquareSet theirs,
                                             SquareSet empty) const;
  int16_t lastLiveEntry(const PieceList& list) const;
  // listJumpsOf where more than one piece can jump, or where the kept list positions
  // disagree with the list.
  template <Side SIDE, bool LAST_INDEX>
  bool listJumpsInOrder(const JumpSets& j, bool kings);
  // Lists the jumps of side exactly as generateCaptures does (captureFound 1, pieceIndex
  // the last piece in the list), walking only the pieces whose bit says they can jump.
  // False, with nothing written, when side has no jump.
  bool listJumps(Side side);
  template <Side SIDE, bool LAST_INDEX = false>
  bool listJumpsOf();
  // Lists the plain moves of side, known to have no jump, exactly as generateMovesKnown
  // does, passing over the pieces whose bit says they cannot step; for the search (without
  // LAST_INDEX) pieceIndex is left as it is.
  void listPlainMoves(Side side);
  template <Side SIDE, bool LAST_INDEX = false>
  void listPlainMovesOf();
  template <Side SIDE>
  uint16_t appendJumps(uint16_t n, int16_t sq, int16_t i, SquareSet bit, const JumpSets& j, int directions);
  template <Side SIDE>
  bool listJumpsByList(SquareSet any, const JumpSets& j);
  template <Side SIDE, bool KINGS>
  uint16_t listStepsByList(const StepSets& t, StackedMove* __restrict moves);

  // --- Steps on demand (engine/steps_on_demand.h) ---
  template <Side SIDE>
  [[gnu::always_inline]] StepSets stepSetsOf() const;
  // Lists the steps the sets offer into `moves` (from entry 1) in list order, each piece's
  // ways in direction order, holes passed over, as listPlainMovesOf lists them; their number.
  template <Side SIDE>
  uint16_t listStepsOf(const StepSets& t, StackedMove* moves);
  template <Side SIDE>
  [[gnu::always_inline]] StackedMove firstStep(const StepSets& t) const;
  template <Side SIDE>
  [[gnu::always_inline]] bool offeredStep(const StepSets& t, int16_t from, int16_t offset, StackedMove& step) const;

  // --- The search's make and unmake (engine/search_move.h) ---
  // A piece not where its list says: the search shows the lists and ends the run.
  [[noreturn]] void searchScanFailure();
  template <Side SIDE>
  int16_t capturedPosition(const PieceList& other, int c, int16_t taken);
  const int16_t* pieceTable(int16_t code) const;
  template <Side SIDE>
  [[gnu::always_inline]] NodeFrame takeFrame(const NodeArgs& a, uint16_t count, int16_t iq, bool extendFirst) const;
  void makeCurrent(StackedMove* moves, uint16_t count, Side side, uint16_t k, int from, int index);
  [[noreturn]] void scanFailureAt(uint16_t p, StackedMove* moves, uint16_t count, Side side, uint16_t k, int from,
                                  int index);
  template <Side SIDE, bool CAPTURE, bool MAY_BE_ROOT = true>
  [[gnu::always_inline]] void workOutMove(const NodeFrame& f, uint16_t k, StackedMove listed, TriedMove& m);
  template <Side SIDE, bool CAPTURE>
  [[gnu::always_inline]] void makeOnPosition(TriedMove& m);
  template <Side SIDE>
  [[gnu::always_inline]] uint16_t listContinuationJumps(const TriedMove& m, StackedMove* moves) const;
  template <Side SIDE, bool CAPTURE>
  [[gnu::always_inline]] void unmakeOnPosition(const TriedMove& m);

  // --- The tree (engine/search.cpp) ---
  // The entries from outside the tree: the root node, and the root's move loop on the
  // list already there (iterative deepening).
  void searchNode();
  void searchMoves();
  void pickNextMove();
  void promoteKiller();
  // keepMaximumCaptures for side in the search, single jumps valued from the bit sets
  // (buildOccupancy) without following them. False, with the list unchanged, when the
  // valuation could run past its deepest ply.
  bool keepBestJumpsFor(Side side);

  [[noreturn]] void searchFailed(SearchFailure failure, const char* text);
  [[noreturn]] void plyOverflow();
  void updateBestLine(uint16_t p, int from, int to);
  void updateBestLineAfterLeaf(uint16_t p, int from, int to);
  bool storeAllowed(int16_t iq, int16_t low, int16_t high) const;
  void checkTimeAndKeys();
  bool probeAt(Side side, int16_t iq, int16_t low, int16_t high);
  void storeAt(Side side, int16_t iq, int16_t value, int16_t low, int16_t high);
  int16_t evaluateAt(PieceCounts counts, int16_t sum);
  template <Side SIDE>
  [[gnu::always_inline]] bool terminalValue(const NodeArgs& a, bool capture, uint16_t count, int16_t& v);
  Settled loneEnding(PieceCounts counts, int16_t sum, int16_t iq, int16_t kings, int16_t loneMen, int sign);
  template <Side SIDE>
  Settled loneEndingValue(PieceCounts c, int16_t sum, int16_t iq);
  template <bool BLACK_TO_MOVE>
  uint16_t bestScoredFrom(uint16_t k) const;
  template <Side SIDE, bool MAY_BE_ROOT>
  [[gnu::always_inline]] int16_t searchTreeMoves(const NodeFrame& f, bool capture, int16_t low, int16_t high,
                                                 uint16_t picks);
  template <Side SIDE, bool MAY_BE_ROOT>
  [[gnu::always_inline]] int16_t searchListedMoves(NodeArgs a, uint16_t count, bool capture, int16_t iq,
                                                   uint16_t picks);
  template <Side SIDE, bool MAY_BE_ROOT>
  [[gnu::noinline, gnu::hot]] int16_t searchWithLookAhead(NodeArgs a, uint16_t count, bool capture, int16_t iq,
                                                          uint16_t picks);
  template <Side SIDE>
  [[gnu::noinline]] int16_t searchListedStepsApart(NodeArgs a, uint16_t count, int16_t iq, uint16_t picks);
  template <Side SIDE>
  [[gnu::noinline]] int16_t searchRoot(NodeArgs a, uint16_t count, bool capture, int16_t iq, uint16_t picks);
  template <Side SIDE>
  [[gnu::always_inline]] int16_t searchStepsOnDemand(const NodeArgs& a, uint16_t count, int16_t iq,
                                                     const StepSets& t);
  bool lookAheadWanted(int16_t iq, uint16_t count) const;
  uint16_t picksNeeded(bool black) const;
  template <Side SIDE>
  bool promoteKillerOf(uint16_t p);
  template <Side SIDE>
  [[gnu::always_inline]] SquareSet onwardJumps(SquareSet at, bool king, SquareSet over, SquareSet empty) const;
  template <Side SIDE>
  [[gnu::hot]] int16_t bestSequenceFrom(SquareSet at, bool king, SquareSet theirMen, SquareSet theirKings,
                                        SquareSet empty, int16_t value) const;
  template <Side SIDE>
  [[gnu::always_inline]] int16_t jumpValue(StackedMove move, int16_t base, SquareSet ownKings, SquareSet theirMen,
                                           SquareSet theirKings, SquareSet empty) const;
  template <Side SIDE>
  [[gnu::always_inline]] bool equalSingleJumps(const StackedMove* moves, uint16_t n, SquareSet theirMen,
                                               SquareSet empty) const;
  void leaveValuationState(uint16_t listed, int16_t best);
  bool valuationMayOverflow(int theirPieces) const;
  template <Side SIDE>
  bool valuationFollowsJumps() const;
  template <Side SIDE>
  [[gnu::noinline, gnu::hot]] bool keepBestOfJumps(int theirPieces);
  template <Side SIDE>
  bool keepBestJumps(int theirPieces);
  template <Side SIDE>
  [[gnu::always_inline]] bool listNodeMoves(const NodeArgs& a, int16_t& v, bool& counted, StepSets& steps);
  template <Side SIDE>
  [[gnu::hot]] int16_t searchTreeNode(NodePlace at, NodeStock stock);
  template <Side SIDE>
  void pickMove(StackedMove* moves, uint16_t count, uint16_t k);
  template <Side SIDE>
  [[gnu::always_inline]] bool isQuietLeaf(const NodeFrame& f, const TriedMove& m) const;
  template <Side SIDE>
  [[gnu::always_inline]] int16_t valueQuietReply(const NodeFrame& f, const TriedMove& m);
  template <Side SIDE>
  [[gnu::always_inline]] int16_t searchReply(const NodeFrame& f, const TriedMove& m, const LoopWindow& w);
  template <Side SIDE>
  [[gnu::always_inline]] bool takeValue(const NodeFrame& f, const TriedMove& m, int16_t v, LoopWindow& w);
  template <Side SIDE>
  [[gnu::noinline]] bool rootChecksAt(StackedMove* moves, uint16_t count, uint16_t k, int from, int index);
  template <Side SIDE, bool CAPTURE, bool MAY_BE_ROOT, class Moves>
  [[gnu::always_inline]] int16_t searchTreeMovesOf(const NodeFrame& f, int16_t low, int16_t high, Moves& moves);
};
