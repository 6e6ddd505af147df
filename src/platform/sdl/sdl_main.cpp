// brellowicksen: the game in an SDL window.
#define SDL_MAIN_HANDLED
#include "game/program.h"
#include "platform/sdl/sdl_backend.h"

int main(int argc, char** argv) {
  WindowOptions options;
  int status = sdlParseOptions(argc, argv, &options);
  if (status >= 0) return status;
  sdlApplyKeptSettings(&options);
  if (!sdlStart(options)) return 1;
  return programMain();
}
