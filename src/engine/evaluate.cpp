// The leaf evaluation: no loops, a few table look-ups, the positional sum the search keeps
// current, fixed-square patterns and a small random offset.
#include "engine/evaluate_on.h"
#include "engine/occupancy.h"
#include "engine/params.h"
#include "rules/board.h"
#include "rules/moves.h"

void Search::countPieces() {
  for (int16_t& n : evalTables.pieceCount) n = 0;
  for (int16_t r = 1; r <= gameVariant.height; ++r) {
    for (int16_t c = 1; c <= gameVariant.width; ++c) {
      const int16_t code = position.board[geometry.squareIndex(c, r)];
      if (code >= BLACK_MAN && code <= WHITE_KING) ++evalTables.pieceCount[code];
    }
  }
  evalTables.whiteTotal = static_cast<int16_t>(evalTables.pieceCount[WHITE_MAN] + evalTables.pieceCount[WHITE_KING]);
  evalTables.blackTotal = static_cast<int16_t>(evalTables.pieceCount[BLACK_MAN] + evalTables.pieceCount[BLACK_KING]);
}

void Search::evaluate() { evaluateOn<false>(nullptr); }
void Search::evaluateSets(const SquareSet* sets) { evaluateOn<true>(sets); }
