// The program: start-up, then the outer loop between the title screen and a game.
#include "game/program.h"
#include "game/hooks.h"
#include "game/outer_loop.h"
#include "game/startup.h"
#include "platform/host.h"

int programMain() {
  installGameHooks();
  startUp();
  runOuterLoop();
  endProgram(EXIT_STATUS_NORMAL);
}
