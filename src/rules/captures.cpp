// Capture priority: every complete sequence that can follow each listed jump is valued,
// and only the jumps that begin a best sequence are kept. Works in place on the shared
// board and move stack and leaves both as it found them.
#include "display/board_draw.h"
#include "display/text.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "rules/moves.h"

int16_t captureValue;
uint16_t rootPly;
int16_t bestSequenceValue;

namespace {

constexpr int CAPTURE_SAVE_PLIES = 61;   // cply never passes 60 in the search

struct CaptureSave {
  uint16_t length;   // the list being valued at this ply
  int16_t value;     // captureValue on entry
  int16_t best;
  int16_t mover;
  int16_t captured;
  uint16_t move;
};
CaptureSave captureSaves[CAPTURE_SAVE_PLIES];

constexpr const char* RECURSION_TEXT = "RECUR Ply overflow! Hit SPACE!";

[[noreturn]] void recursionStop() {
  redrawBoard();
  putString(RECURSION_TEXT);
  waitSpaceAtStop(RECURSION_TEXT);
  consistencyStop(RECURSION_TEXT);
}

inline void advanceAllBases(uint16_t n) {
  openMoveList(n);
  capValue += n;
}

inline void retreatAllBases(uint16_t n) {
  closeMoveList(n);
  capValue -= n;
}

void valueFromHere() {
  capValue = capValueStack;
  captureValue = static_cast<int16_t>(cply);
  rootPly = cply;
  scoreCaptureSequences();
  captureFound = 1;
}

}  // namespace

// Keeps the jumps valued best (and, when onlyFrom is set, only those from that square).
void compactBest(bool onlyFrom, int16_t from) {
  uint16_t kept = 0;
  for (uint16_t k = 1; k <= moveCount; ++k) {
    if (capValue[k] != bestSequenceValue || (onlyFrom && brd[k] != from)) continue;
    ++kept;
    brd[kept] = brd[k];
    dir[kept] = dir[k];
    score[kept] = score[k];
    inx[kept] = inx[k];
  }
  moveCount = kept;
}

void scoreCaptureSequences() {
  if (cply >= CAPTURE_SAVE_PLIES) recursionStop();
  CaptureSave& save = captureSaves[cply];
  save.length = moveCount;
  save.value = captureValue;
  save.best = 0;
  for (cmove = 1; cmove <= save.length; ++cmove) {
    // 1-2. Read the jump and add what it takes.
    int16_t from = brd[cmove];
    int16_t offset = dir[cmove];
    int16_t to = static_cast<int16_t>(from + offset);
    int16_t over = static_cast<int16_t>(from + offset / 2);
    save.mover = board[from];
    save.captured = board[over];
    save.move = cmove;
    captureValue = static_cast<int16_t>(
        captureValue + ((save.captured & 1) ? CAPTURE_KING_VALUE : CAPTURE_MAN_VALUE));
    if (cply == rootPly) {
      if (save.mover & 1) captureValue = static_cast<int16_t>(captureValue + CAPTURE_BY_KING_BONUS);
      if (save.captured & 1) captureValue = static_cast<int16_t>(captureValue + FIRST_CAPTURED_KING_BONUS);
    }
    // 3. The taken piece stays in the way as OFFBOARD: it cannot be jumped again and no
    // later jump of the sequence can land on it.
    board[from] = EMPTY;
    board[over] = OFFBOARD;
    board[to] = save.mover;
    // 4-5. Follow every continuation of the same piece.
    advanceAllBases(save.length);
    captureFound = 1;
    moveCount = 0;
    generatePieceMoves(color, to);
    int16_t value = captureValue;
    if (moveCount != 0) {
      ++cply;
      if (cply > CAPTURE_PLY_LIMIT) recursionStop();
      scoreCaptureSequences();
      --cply;
      value = bestSequenceValue;
    }
    // 6. Undo.
    cmove = save.move;
    moveCount = save.length;
    retreatAllBases(save.length);
    from = brd[cmove];
    offset = dir[cmove];
    board[from + offset] = EMPTY;
    board[from] = save.mover;
    board[from + offset / 2] = save.captured;
    captureValue = save.value;
    // 7. The jump is worth its best sequence.
    capValue[cmove] = value;
    if (value > save.best) save.best = value;
  }
  bestSequenceValue = save.best;
}

void keepMaximumCaptures() {
  if (moveCount < 2) return;
  valueFromHere();
  compactBest(false, 0);
}

void keepMaximumCapturesFrom(int16_t square) {
  valueFromHere();
  compactBest(true, square);
}
