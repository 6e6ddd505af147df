// The mouse driver operations: every one does nothing without a mouse.
#include "platform/mouse.h"
#include "platform/host.h"

// Gates the host's mouse calls on a presence flag; pollMouse refreshes the shared buttons and
// position, which pullDownMenu reads after each poll.
int16_t mousePresent = 1;
int16_t mouseButtons = 0;
int16_t mouseX = 0;
int16_t mouseY = 0;

void mouseReset() {
  if (!hostMousePresent()) mousePresent = 0;
  if (mousePresent) hostMouseVisible(false);
}

void mouseShow() {
  if (mousePresent) hostMouseVisible(true);
}

void mouseHide() {
  if (mousePresent) hostMouseVisible(false);
}

void mouseClickWanted(bool wanted) {
  if (mousePresent) hostPointerWanted(wanted);
}

int16_t pollMouse() {
  // Without a mouse the poll reports no buttons, while the position keeps its last value.
  mouseButtons = 0;
  if (mousePresent) {
    int16_t x = mouseX, y = mouseY;
    mouseButtons = hostMouseRead(&x, &y);
    mouseX = x;
    mouseY = y;
  }
  return mouseButtons;
}
