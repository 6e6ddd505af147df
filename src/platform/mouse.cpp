// The mouse driver operations: every one does nothing without a mouse.
#include "platform/mouse.h"
#include "platform/host.h"

MouseState mouse;

void mouseReset() {
  if (!hostMousePresent()) mouse.mousePresent = 0;
  if (mouse.mousePresent) hostMouseVisible(false);
}

void mouseShow() {
  if (mouse.mousePresent) hostMouseVisible(true);
}

void mouseHide() {
  if (mouse.mousePresent) hostMouseVisible(false);
}

void mouseClickWanted(bool wanted) {
  if (mouse.mousePresent) hostPointerWanted(wanted);
}

int16_t pollMouse() {
  mouse.mouseButtons = 0;
  if (mouse.mousePresent) {
    int16_t x = mouse.mouseX, y = mouse.mouseY;
    mouse.mouseButtons = hostMouseRead(&x, &y);
    mouse.mouseX = x;
    mouse.mouseY = y;
  }
  return mouse.mouseButtons;
}
