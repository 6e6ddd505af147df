// The mouse: presence, pointer visibility, buttons and position in screen pixels.
#pragma once
#include <cstdint>

// What the driver reported last.
struct MouseState {
  int16_t mousePresent = 1;
  int16_t mouseButtons = 0;              // bit 1 left, bit 2 right
  int16_t mouseX = 0;
  int16_t mouseY = 0;

  void reset() { *this = MouseState{}; }
};
extern MouseState mouse;

void mouseReset();
void mouseShow();
void mouseHide();
int16_t pollMouse();
// Around a wait that a left click ends: the pointer is shown while it lasts.
void mouseClickWanted(bool wanted);
