// Positions for the engine tests, written one character per square number as the tool
// takes them ('.' empty, w W b B), and a snapshot of everything a search must restore.
#pragma once
#include <gtest/gtest.h>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <random>
#include "engine/engine.h"
#include "rules/board.h"
#include "rules/record.h"

// The search the engine tests work on, with a table of its own: startEngine makes it
// afresh for every test. Its records by the names the engine's code knows them by.
Search& testSearch();
inline Search& search = testSearch();
inline Position& position = search.position;
inline Geometry& geometry = search.geometry;
inline MoveStack& moveStack = search.moveStack;
inline SearchState& searchState = search.searchState;
inline EvalTables& evalTables = search.evalTables;
inline BitSets& bitSets = search.bitSets;
inline TimeBudget& timeBudget = search.timeBudget;
inline TransTableState& transTableState = search.transTableState;
inline EngineParams& engineParams = search.engineParams;
// The record setupBoard writes the start of the tests' games into.
inline GameRecord gameRecord;

struct Snapshot {
  std::array<int16_t, BOARD_CELLS> cells;
  PieceList white;
  PieceList black;
  std::array<int16_t, 6> counts;
  Side side;
};

// The variant, a fresh table and fixed key tables and noise, as start-up leaves them.
void startEngine(int16_t width = 8, int16_t height = 8, int16_t corner = 1, GameMode mode = NORMAL,
                 int16_t men = -1);
// Places a position by square numbers (empty string: the start position) and the side.
void placePosition(const char* squares, Side side);
struct Piece {
  int16_t row;
  int16_t column;
  int16_t code;
};
// Places the pieces on an empty board of the current variant.
void placePieces(std::initializer_list<Piece> pieces, Side side);
// A random position on the current variant: each square takes one of the first `kinds` of
// empty, empty, empty, WHITE_MAN, WHITE_MAN, BLACK_MAN, BLACK_MAN, WHITE_KING, BLACK_KING;
// then, with `holesOneIn` > 0, about one piece in that many is taken off as the search
// takes it: off the board, a hole in its list.
void fillRandomPosition(std::mt19937& rng, unsigned kinds = 9, unsigned holesOneIn = 0);

// A board shape for the random-position tests.
struct BoardShape {
  int16_t width, height, corner;
};
// On each shape in turn, `trials` random positions from one generator seeded `seed`, with
// about one piece in five taken off as the search takes it and the bit sets built; `check`
// gets the shape and the trial's number. It stops at the first fatal failure.
void forRandomPositions(std::initializer_list<BoardShape> shapes, unsigned seed, int trials,
                        const std::function<void(const BoardShape&, int)>& check);
// The board index of (row, column).
int16_t at(int16_t row, int16_t column);

Snapshot takeSnapshot();
void expectRestored(const Snapshot& before);

// The state a think leaves just before its root, for a node searched directly: a fresh
// move stack and table, the tables of the position, an open window, no time budget.
void prepareNodeSearch(int16_t iq, int16_t used);

// One think as the computer turn runs it, without the book, of the search's own position.
ThinkResult runThink(int32_t level, int16_t iq);
// A think of the search's own position as `request` asks.
ThinkResult thinkHere(const ThinkRequest& request);
// The board set up afresh for the search's variant, as the fixture's helpers set it up.
void setupSearchBoard();
// The chosen move is legal in the game position.
void expectLegalChoice();
