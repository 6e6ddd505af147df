// The mouse: presence, pointer visibility, buttons and position in screen pixels.
#pragma once
#include <cstdint>

// The button bits.
constexpr int16_t MOUSE_LEFT = 1;
constexpr int16_t MOUSE_RIGHT = 2;

// What the driver reported last.
struct MouseState {
  int16_t mousePresent = 1;
  int16_t mouseButtons = 0;              // MOUSE_LEFT, MOUSE_RIGHT
  int16_t mouseX = 0;
  int16_t mouseY = 0;
  // A press is kept until a loop that acts on it consumes it, so that a click whose press
  // and release come between two reads still counts.
  int16_t pressesUnread = 0;

  void reset() { *this = MouseState{}; }
};
extern MouseState mouse;

void mouseReset();
void mouseShow();
void mouseHide();
// The buttons held, or pressed and not yet consumed; the position. The loop that acts on
// a click reads with pollMouse, which consumes the press; a loop that only watches (to cut
// a wait short) reads with peekMouse and leaves the press to the one that acts.
int16_t pollMouse();
int16_t peekMouse();
// Around a wait that a left click ends: the pointer is shown while it lasts.
void mouseClickWanted(bool wanted);
