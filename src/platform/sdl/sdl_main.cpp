// brellowicksen: the game in an SDL window. It takes no command-line arguments.
#define SDL_MAIN_HANDLED
#include "game/program.h"
#include "platform/sdl/sdl_backend.h"

int main() {
  if (!sdlStart()) return 1;
  return programMain();
}
