// The game's computer turn on the screen: the turn of computer_player.cpp, with the
// panel, the statistics of each jump, the piece blinking across and ESC from the keyboard.
#include "game/computer_turn.h"

#include "display/panel.h"
#include "display/text.h"
#include "display/video.h"
#include "engine/engine.h"
#include "game/computer_player.h"
#include "game/game_over.h"
#include "game/game_search.h"
#include "game/noise.h"
#include "game/shown_move.h"
#include "game/status_panel.h"
#include "game/switches.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/sound.h"
#include "rules/moves.h"
#include "rules/random.h"


namespace {

// Both switch texts are 31 characters long, so showBestLineState adds 48 spaces. The fixed width
// wipes whatever longer text stood on that row.
constexpr int16_t BEST_LINE_ROW_WIDTH = 79;
constexpr const char* ILLEGAL_COMPUTER_MOVE = "BUG! Illegal comp move ??\n";

void showMoveStatistics(int16_t from, int16_t to, int32_t positions, int16_t value) {
  setTextColour(COLOUR_GREEN);
  // The stored count plus one, so a count of 0 shows as move 1.
  showPanelNumber("#Mov: ", game.computerMoveCount + 1, PANEL_MOVE_NUMBER);
  showPanelLine("#Sec: ", PANEL_TIME_SPENT);
  putNumber(game.computerSeconds);
  showPanelLine("Sec: ", PANEL_SECONDS);
  putNumber(game.moveSeconds);
  showPanelLine("Pos: ", PANEL_POSITIONS);
  putNumber(positions);
  setTextColour(COLOUR_LIGHT_GREY);
  showPanelLine("Best: ", PANEL_BEST);
  // putMoveText wants a displacement, not a destination: from 20 to 29 is passed as 9.
  putMoveText(game.geometry, from, static_cast<int16_t>(to - from));
  putChar(' ');
  showPanelLine("Eval: ", PANEL_EVAL);
  putNumber(value);
  showPanelLine("", PANEL_SEARCHED);
}

// The game's turn on the screen: the panel, the statistics of each jump, the piece
// blinking across, ESC read from the keyboard.
class ScreenTurn : public TurnView {
 public:
  // The panel is drawn first, then the bottom row and the two blanked panel lines go over it.
  // Green is set last, for whatever the turn writes next.
  void turnBegins() override {
    drawStatusPanel();
    showBestLineState();
    showPanelLine("", PANEL_MESSAGE);
    showPanelLine("", PANEL_PROMPT);
    setTextColour(COLOUR_GREEN);
  }
  bool escapeBeforeBookMove() override { return pollKey() == KEY_ESC; }
  void badBook() override {
    sweepSound();
    showPanelLine("Bad Book!", PANEL_MESSAGE);
  }
  void gameOver() override {
    // The returned winner is not needed here. The call is made for its effects: the announcement
    // and the end of automatic play.
    checkGameOver();
    sweepSound();
  }
  void abandoned() override {
    makeNoise();
    // Reads off the repeats of a held ESC. One left over would reach waitForCommand, which leaves
    // the game on ESC when automatic play is off.
    while (pollKey() == KEY_ESC) {
    }
  }
  void moveChosen(int16_t from, int16_t to, int32_t positions, int16_t value) override {
    showMoveStatistics(from, to, positions, value);
  }
  void jumpPlayed(const PlayedMove& played) override { showPlayedMove(played, MoveShow::ANIMATED); }
  void illegalMove() override {
    putString(ILLEGAL_COMPUTER_MOVE);
    consistencyStop(ILLEGAL_COMPUTER_MOVE);
  }
};

}  // namespace

void showBestLineState() {
  const char* text = game.bestLineOn == 1 ? "Best-line ON. (CTRL-B disables)"
                                          : "Best-line OFF. (CTRL-B enables)";
  setTextCursor(1, display.layout.screenRows);
  setTextColour(COLOUR_GREEN);
  // One counter runs through both loops, so the padding starts exactly where the text stopped.
  int16_t written = 0;
  for (; text[written] != 0; ++written) putChar(text[written]);
  for (; written < BEST_LINE_ROW_WIDTH; ++written) putChar(' ');
}

// Lends the game's shared state and a view that lives for this one turn to playComputerTurn.
// Passing the move to the other side is left to the caller, as dispatch does.
void computerTurn() {
  ScreenTurn screenTurn;
  playComputerTurn(ComputerGame{game, gameVariant, gameSearch, randomState}, screenTurn);
}
