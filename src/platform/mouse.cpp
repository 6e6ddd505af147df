// The mouse driver operations: every one does nothing without a mouse.
#include "platform/mouse.h"
#include "platform/host.h"

// Show, hide and read requests reach the host only while mousePresent is set; mouseReset clears it
// when the host has no mouse. Presses gather in pressesUnread across peeks until pollMouse clears
// them.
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

int16_t peekMouse() {
  mouse.mouseButtons = 0;
  if (mouse.mousePresent) {
    int16_t x = mouse.mouseX, y = mouse.mouseY, pressed = 0;
    int16_t held = hostMouseRead(&x, &y, &pressed);
    mouse.pressesUnread = int16_t(mouse.pressesUnread | pressed);
    mouse.mouseButtons = int16_t(held | mouse.pressesUnread);
    mouse.mouseX = x;
    mouse.mouseY = y;
  }
  return mouse.mouseButtons;
}

int16_t pollMouse() {
  int16_t buttons = peekMouse();
  // Cleared only after peekMouse has merged the presses into buttons, so this caller still gets
  // them.
  mouse.pressesUnread = 0;
  return buttons;
}
