// SDL key events to the game's key codes: control keys as their codes, function, cursor
// and keypad keys as extended keys with their PC scan codes. Printable characters come
// through text input instead.
#include <SDL.h>
#include <cstdint>
#include "platform/keys.h"

namespace {

struct ScanKey {
  SDL_Scancode key;
  int16_t scan;
};

const ScanKey EXTENDED_KEYS[] = {
    {SDL_SCANCODE_F1, SCAN_F1},          {SDL_SCANCODE_F2, SCAN_F2},
    {SDL_SCANCODE_F3, SCAN_F3},          {SDL_SCANCODE_F4, SCAN_F4},
    {SDL_SCANCODE_F5, SCAN_F5},          {SDL_SCANCODE_F6, SCAN_F6},
    {SDL_SCANCODE_F7, SCAN_F7},          {SDL_SCANCODE_F8, SCAN_F8},
    {SDL_SCANCODE_F9, SCAN_F9},          {SDL_SCANCODE_F10, SCAN_F10},
    {SDL_SCANCODE_HOME, SCAN_HOME},      {SDL_SCANCODE_UP, SCAN_UP},
    {SDL_SCANCODE_PAGEUP, SCAN_PGUP},    {SDL_SCANCODE_LEFT, SCAN_LEFT},
    {SDL_SCANCODE_RIGHT, SCAN_RIGHT},    {SDL_SCANCODE_END, SCAN_END},
    {SDL_SCANCODE_DOWN, SCAN_DOWN},      {SDL_SCANCODE_PAGEDOWN, SCAN_PGDN},
    {SDL_SCANCODE_INSERT, SCAN_INSERT},  {SDL_SCANCODE_DELETE, SCAN_DELETE},
};

// The keypad without NumLock; with it the digits come as text.
const ScanKey KEYPAD_KEYS[] = {
    {SDL_SCANCODE_KP_7, SCAN_HOME},         {SDL_SCANCODE_KP_8, SCAN_UP},
    {SDL_SCANCODE_KP_9, SCAN_PGUP},         {SDL_SCANCODE_KP_4, SCAN_LEFT},
    {SDL_SCANCODE_KP_5, SCAN_KEYPAD_5},     {SDL_SCANCODE_KP_6, SCAN_RIGHT},
    {SDL_SCANCODE_KP_1, SCAN_END},          {SDL_SCANCODE_KP_2, SCAN_DOWN},
    {SDL_SCANCODE_KP_3, SCAN_PGDN},         {SDL_SCANCODE_KP_0, SCAN_INSERT},
    {SDL_SCANCODE_KP_PERIOD, SCAN_DELETE},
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
    case SDL_SCANCODE_RETURN: case SDL_SCANCODE_KP_ENTER: *code = KEY_RETURN; return true;
    case SDL_SCANCODE_ESCAPE: *code = KEY_ESC; return true;
    case SDL_SCANCODE_BACKSPACE: *code = KEY_BACKSPACE; return true;
    case SDL_SCANCODE_TAB: *code = KEY_TAB; return true;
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

bool sdlIsScreenshotKey(const SDL_KeyboardEvent& key) { return key.keysym.scancode == SDL_SCANCODE_F12; }
