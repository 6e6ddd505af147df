// The mouse: presence, pointer visibility, buttons and position in screen pixels.
#pragma once
#include <cstdint>

extern int16_t mousePresent;
extern int16_t mouseButtons;   // bit 1 left, bit 2 right
extern int16_t mouseX;
extern int16_t mouseY;

void mouseReset();
void mouseShow();
void mouseHide();
int16_t pollMouse();
// Around a wait that a left click ends: the pointer is shown while it lasts.
void mouseClickWanted(bool wanted);
