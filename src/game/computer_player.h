// The computer's turn on one game's records: the turn's root list and budget, the book or
// a think for each jump, each jump played by the rules. What the screen makes of it is a
// view's: the game's shows the panel and the moving piece (computer_turn.cpp), the tool's
// soak plays many games at once through the same turn with a view that shows nothing.
#pragma once
#include <cstdint>
#include "engine/engine.h"
#include "game/switches.h"
#include "rules/board.h"
#include "rules/moves.h"

// The turn's moments that a screen may show or a person may interrupt.
class TurnView {
 public:
  virtual ~TurnView() = default;
  virtual void turnBegins() {}
  // ESC just before the book's move is played abandons it, as ESC in a think does.
  virtual bool escapeBeforeBookMove() { return false; }
  virtual void badBook() {}
  // No move is made: the side to move has none, or a king stands on a King Race board.
  virtual void gameOver() {}
  // ESC: nothing is played, and the same side is to move after the caller's pass.
  virtual void abandoned() {}
  virtual void moveChosen(int16_t /*from*/, int16_t /*to*/, int32_t /*positions*/, int16_t /*value*/) {}
  virtual void jumpPlayed(const PlayedMove& /*played*/) {}
  // The rules refused the move the turn chose: an internal fault.
  virtual void illegalMove() {}
};

enum class TurnEnd : int16_t { MOVED, GAME_OVER, ABANDONED, ILLEGAL };

// One game as the computer turn plays it: its record (the board and the computer's
// accounting), its variant, the search that thinks for it and its random generator.
struct ComputerGame {
  GameState& state;
  const GameVariant& variant;
  Search& search;
  uint32_t& randomState;
};

// One whole move for the side to move, or none when the game is over. The side to move is
// left as it was, except after ESC: then the turn is passed once here, so that the
// caller's usual pass gives the move back to the same side.
TurnEnd playComputerTurn(const ComputerGame& g, TurnView& view);
