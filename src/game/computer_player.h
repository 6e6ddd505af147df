// The computer's turn on one game's records: the turn's root list and budget, the book or
// a think for each jump, each jump played by the rules. What the screen makes of it is a
// view's: the game's shows the panel and the moving piece (computer_turn.cpp), the tool's
// soak plays many games at once through the same turn with a view that shows nothing.
#pragma once
#include <cstdint>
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
TurnEnd playComputerTurn(TurnView& view);
