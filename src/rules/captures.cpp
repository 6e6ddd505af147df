// Capture priority: every complete sequence that can follow each listed jump is valued,
// and only the jumps that begin a best sequence are kept. Works in place on the position
// and the move stack handed in and leaves both as it found them.
#include "rules/diagnostics.h"
#include "rules/make_move.h"
#include "rules/moves.h"

namespace {

constexpr const char* RECURSION_TEXT = "RECUR Ply overflow! Hit SPACE!";

[[noreturn]] void recursionStop() { rulesFailed(RulesFailure::CAPTURE_RECURSION, RECURSION_TEXT); }

inline void advanceAllBases(MoveStack& moveStack, uint16_t n) {
  moveStack.openMoveList(n);
  moveStack.capValue += n;
}

inline void retreatAllBases(MoveStack& moveStack, uint16_t n) {
  moveStack.closeMoveList(n);
  moveStack.capValue -= n;
}

void valueFromHere(Position& position, const Geometry& geometry, MoveStack& moveStack) {
  moveStack.capValue = moveStack.capValueStack;
  moveStack.captureValue = static_cast<int16_t>(moveStack.cply);
  moveStack.rootPly = moveStack.cply;
  scoreCaptureSequences(position, geometry, moveStack);
  moveStack.captureFound = 1;
}

}  // namespace

// Keeps the jumps valued best (and, when onlyFrom is set, only those from that square).
void compactBest(MoveStack& moveStack, bool onlyFrom, int16_t from) {
  uint16_t kept = 0;
  for (uint16_t k = 1; k <= moveStack.moveCount; ++k) {
    if (moveStack.capValue[k] != moveStack.bestSequenceValue || (onlyFrom && moveStack.moves[k].from != from)) continue;
    ++kept;
    moveStack.moves[kept] = moveStack.moves[k];
  }
  moveStack.moveCount = kept;
}

void scoreCaptureSequences(Position& position, const Geometry& geometry, MoveStack& moveStack) {
  if (moveStack.cply >= CAPTURE_SAVE_PLIES) recursionStop();
  CaptureSave& save = moveStack.captureSaves[moveStack.cply];
  save.length = moveStack.moveCount;
  save.value = moveStack.captureValue;
  save.best = 0;
  for (moveStack.cmove = 1; moveStack.cmove <= save.length; ++moveStack.cmove) {
    // 1-2. Make the jump on the board and add what it takes.
    makeMove<false>(position, geometry, position.color, moveStack.moves[moveStack.cmove].from, moveStack.moves[moveStack.cmove].offset, 0, true, save.jump);
    save.move = moveStack.cmove;
    const bool kingTaken = (save.jump.captured & 1) != 0;
    moveStack.captureValue = static_cast<int16_t>(
        moveStack.captureValue + (moveStack.cply == moveStack.rootPly ? firstJumpKey((save.jump.mover & 1) != 0, kingTaken)
                                                                      : jumpKey(kingTaken)));
    // 3. The taken piece stays in the way as OFFBOARD: it cannot be jumped again and no
    // later jump of the sequence can land on it.
    position.board[save.jump.over] = OFFBOARD;
    // 4-5. Follow every continuation of the same piece. A man that reached its far row
    // has none: men capture forward only.
    advanceAllBases(moveStack, save.length);
    moveStack.captureFound = 1;
    moveStack.moveCount = 0;
    if (!save.jump.crowned) generatePieceMoves(position, geometry, moveStack, position.color, save.jump.to);
    int16_t value = moveStack.captureValue;
    if (moveStack.moveCount != 0) {
      ++moveStack.cply;
      if (moveStack.cply > CAPTURE_PLY_LIMIT) recursionStop();
      scoreCaptureSequences(position, geometry, moveStack);
      --moveStack.cply;
      value = moveStack.bestSequenceValue;
    }
    // 6. Undo.
    moveStack.cmove = save.move;
    moveStack.moveCount = save.length;
    retreatAllBases(moveStack, save.length);
    unmakeMove<false>(position, position.color, true, save.jump);
    moveStack.captureValue = save.value;
    // 7. The jump is worth its best sequence.
    moveStack.capValue[moveStack.cmove] = value;
    if (value > save.best) save.best = value;
  }
  moveStack.bestSequenceValue = save.best;
}

void keepMaximumCaptures(Position& position, const Geometry& geometry, MoveStack& moveStack) {
  if (moveStack.moveCount < 2) return;
  valueFromHere(position, geometry, moveStack);
  compactBest(moveStack, false, 0);
}

void keepMaximumCapturesFrom(Position& position, const Geometry& geometry, MoveStack& moveStack, int16_t square) {
  valueFromHere(position, geometry, moveStack);
  compactBest(moveStack, true, square);
}
