// The game's state that other parts of the game read: switches that persist from game to
// game, the board cursor, the computer's time accounting, and the one game's board, move
// stack and record.
#pragma once
#include <cstdint>
#include "rules/board.h"
#include "rules/moves.h"
#include "rules/record.h"

struct GameSwitches {
  bool twoPlayer = false;                // two people play, the computer does not reply
  bool autoPlay = false;                 // the computer plays both sides
  bool cursorOn = true;                  // the flashing cursor is shown
  int16_t bestLineOn = 0;                // 1: the search shows its best line
  int16_t cursorColumn = 1;              // board column and row of the cursor, from 1
  int16_t cursorRow = 1;
  int16_t computerMoveCount = 0;         // the computer's moves this game, for its time budget
  int32_t computerSeconds = 0;           // the seconds it has spent on them
  int32_t moveSeconds = 0;               // whole seconds of the last think
  bool loadMessageShown = false;         // a refused load's message is on the panel
};

struct GameState : GameSwitches {
  // The game's board: its geometry, the position, the move stack the rules list on, and
  // the record of the game so far.
  Geometry geometry;
  Position position;
  MoveStack moveStack;
  GameRecord gameRecord;

  // The switches, the cursor and the counters as at program start; the board is kept
  // (a new game sets it up).
  void reset() { static_cast<GameSwitches&>(*this) = GameSwitches{}; }
};
extern GameState game;

// A new board for the game loop or the viewer: the computer's counters start again and
// automatic play stops.
void resetGameCounters();
