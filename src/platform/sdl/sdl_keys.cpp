// SDL key events to the game's key codes: control keys as their codes, function, cursor
// and keypad keys as extended keys with their PC scan codes. Printable characters come
// through text input instead.
#include <SDL.h>
#include <cstdint>

namespace {

struct ScanKey {
  SDL_Scancode key;
  int16_t scan;
};

const ScanKey EXTENDED_KEYS[] = {
    {SDL_SCANCODE_F1, 59},       {SDL_SCANCODE_F2, 60},     {SDL_SCANCODE_F3, 61},
    {SDL_SCANCODE_F4, 62},       {SDL_SCANCODE_F5, 63},     {SDL_SCANCODE_F6, 64},
    {SDL_SCANCODE_F7, 65},       {SDL_SCANCODE_F8, 66},     {SDL_SCANCODE_F9, 67},
    {SDL_SCANCODE_F10, 68},      {SDL_SCANCODE_HOME, 71},   {SDL_SCANCODE_UP, 72},
    {SDL_SCANCODE_PAGEUP, 73},   {SDL_SCANCODE_LEFT, 75},   {SDL_SCANCODE_RIGHT, 77},
    {SDL_SCANCODE_END, 79},      {SDL_SCANCODE_DOWN, 80},   {SDL_SCANCODE_PAGEDOWN, 81},
    {SDL_SCANCODE_INSERT, 82},   {SDL_SCANCODE_DELETE, 83},
};

// The keypad without NumLock; with it the digits come as text.
const ScanKey KEYPAD_KEYS[] = {
    {SDL_SCANCODE_KP_7, 71}, {SDL_SCANCODE_KP_8, 72}, {SDL_SCANCODE_KP_9, 73},
    {SDL_SCANCODE_KP_4, 75}, {SDL_SCANCODE_KP_5, 76}, {SDL_SCANCODE_KP_6, 77},
    {SDL_SCANCODE_KP_1, 79}, {SDL_SCANCODE_KP_2, 80}, {SDL_SCANCODE_KP_3, 81},
    {SDL_SCANCODE_KP_0, 82}, {SDL_SCANCODE_KP_PERIOD, 83},
};

}  // namespace

bool sdlTranslateKey(const SDL_KeyboardEvent& key, int16_t* code, bool* extended) {
  SDL_Scancode sc = key.keysym.scancode;
  SDL_Keycode sym = key.keysym.sym;
  uint16_t mod = key.keysym.mod;
  *extended = false;
  for (const ScanKey& k : EXTENDED_KEYS)
    if (k.key == sc) {
      *code = k.scan;
      *extended = true;
      return true;
    }
  if (!(mod & KMOD_NUM))
    for (const ScanKey& k : KEYPAD_KEYS)
      if (k.key == sc) {
        *code = k.scan;
        *extended = true;
        return true;
      }
  switch (sc) {
    case SDL_SCANCODE_RETURN: case SDL_SCANCODE_KP_ENTER: *code = 13; return true;
    case SDL_SCANCODE_ESCAPE: *code = 27; return true;
    case SDL_SCANCODE_BACKSPACE: *code = 8; return true;
    case SDL_SCANCODE_TAB: *code = 9; return true;
    default: break;
  }
  // Ctrl with a letter gives its control code: Ctrl+C is 3.
  if ((mod & KMOD_CTRL) && !(mod & KMOD_ALT) && sym >= SDLK_a && sym <= SDLK_z) {
    *code = int16_t(sym - SDLK_a + 1);
    return true;
  }
  return false;
}

bool sdlIsFullscreenKey(const SDL_KeyboardEvent& key) {
  SDL_Scancode sc = key.keysym.scancode;
  if (sc == SDL_SCANCODE_F11) return true;
  bool enter = sc == SDL_SCANCODE_RETURN || sc == SDL_SCANCODE_KP_ENTER;
  return enter && (key.keysym.mod & KMOD_ALT) != 0;
}
