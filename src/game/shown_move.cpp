/*
 * Plays a move on the shared game board and then shows it. playShownMove lets playGameMove try the
 * move first, and a refused move returns 1 with nothing drawn. Otherwise the filled PlayedMove
 * goes to showPlayedMove, which reads the destination from the board, so the move must already be
 * played when it is called.
 */
#include "game/shown_move.h"
#include "display/board_draw.h"
#include "platform/clock.h"
#include "platform/sound.h"
#include "rules/board.h"
#include "rules/moves.h"
#include "game/switches.h"

namespace {

constexpr int ANIMATION_ROUNDS = 2;

// The piece shown on its square and gone from the other, twice, with a tone per round.
void animateMove(int16_t from, int16_t to, int16_t moverCode) {
  for (int round = 0; round < ANIMATION_ROUNDS; ++round) {
    drawSquare(game.position, game.geometry, from, moverCode);
    drawSquare(game.position, game.geometry, to, EMPTY);
    waitRetrace();
    waitRetrace();
    drawSquare(game.position, game.geometry, from, EMPTY);
    drawSquare(game.position, game.geometry, to, game.position.board[to]);
    waitRetrace();
    // The tone depends on the destination: index 45 gives 45 * 10 + 500 = 950.
    playTone(static_cast<int16_t>(to * 10 + 500), 1);
  }
}

}  // namespace

void showPlayedMove(const PlayedMove& played, MoveShow show) {
  if (show == MoveShow::NONE) return;
  if (show == MoveShow::ANIMATED && sound.soundOn) animateMove(played.from, played.to, played.mover);
  drawSquare(game.position, game.geometry, played.from, EMPTY);
  drawSquare(game.position, game.geometry, played.to, game.position.board[played.to]);
  if (played.jumped) drawSquare(game.position, game.geometry, played.over, EMPTY);
}

int16_t playShownMove(int16_t from, int16_t to, MoveShow show) {
  PlayedMove played{};
  if (playGameMove(game.position, game.geometry, game.moveStack, game.gameRecord, from, to, &played) != 0) return 1;
  showPlayedMove(played, show);
  return 0;
}
