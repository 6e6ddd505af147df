// The program after start-up: the start notice with the choice of display kind, the
// graphics screen, then title screen and game in turn. ESC on the title screen leaves
// through the information pages; CTRL-C on either screen leaves at once.
#include "game/outer_loop.h"

#include "display/video.h"
#include "game/game_loop.h"
#include "game/pages.h"
#include "game/title.h"
#include "platform/keyboard.h"

static void runExitPages() {
  for (;;) {
    showMakerPages();
    if (showMakerSummary() == 1) break;  // ESC skips the typing page
    if (showTypingPage() == 0) break;
  }
  showNotice(NOTICE_EXIT);  // left on the screen as the program ends
}

void runOuterLoop() {
  showNotice(NOTICE_START);
  initGraphicsScreen();
  for (;;) {
    titleScreen();
    if (lastKey == KEY_CTRL_C) break;
    if (lastKey == KEY_ESC) {
      runExitPages();
      return;
    }
    playGame();
    if (lastKey == KEY_CTRL_C) break;
  }
  setTextMode();
}
