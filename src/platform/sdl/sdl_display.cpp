// Which video driver SDL starts with. SDL tries its drivers in turn, and its Wayland one,
// without XDG_RUNTIME_DIR, makes the Wayland library print a note of its own
// ("XDG_RUNTIME_DIR is invalid or not set in the environment") before the program can
// say that there is no display. Without that variable no Wayland compositor can be
// reached, so the choice is made here: X11 when DISPLAY names a server, else none.
#include <SDL.h>
#include "platform/sdl/sdl_backend.h"

namespace {

bool isSet(const char* name) {
  const char* value = SDL_getenv(name);
  return value && *value;
}

// The Wayland library finds the compositor's socket in XDG_RUNTIME_DIR, unless
// WAYLAND_DISPLAY gives its whole path.
bool waylandReachable() {
  const char* wayland = SDL_getenv("WAYLAND_DISPLAY");
  return isSet("XDG_RUNTIME_DIR") || (wayland && wayland[0] == '/');
}

}  // namespace

bool sdlChooseVideoDriver() {
  if (isSet("SDL_VIDEODRIVER") || waylandReachable()) return true;   // SDL's own choice
  if (!isSet("DISPLAY")) return false;
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  return true;
}
