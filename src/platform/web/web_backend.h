// The web backend's calls into the worker's JavaScript (web_library.js): the page shares a
// block of memory with the worker, where its listeners queue input and its animation
// frames are counted, and receives what the worker posts (pictures, tones, the pointer).
#pragma once
#include <cstdint>

// One input event from the page, as the page's listeners queue it.
enum class WebEventKind : int32_t { KEY = 1, MOVE = 2, PRESS = 3, RELEASE = 4 };
struct WebEvent {
  int32_t kind;   // WebEventKind
  int32_t a;      // KEY: the key code; MOVE, PRESS, RELEASE: x on the 640 x 480 view
  int32_t b;      // y on the 640 x 480 view
  int32_t c;      // PRESS, RELEASE: the button bit (1 left, 2 right)
};

extern "C" {
// Sleeps until the page queues input or shows a frame, or `milliseconds` pass.
void web_wait(double milliseconds);
// Moves up to `most` queued events into `events`; returns how many.
int32_t web_take_events(WebEvent* events, int32_t most);
// Posts the RGB picture (3 bytes a pixel) to the page, which draws it.
void web_present(const uint8_t* rgb, int32_t width, int32_t height);
void web_tone(double hertz);          // 0: silent
void web_pointer(int32_t visible);    // the pointer over the picture shows or hides
// A file the page put in the shared inbox (dropped on the page) goes into the folder.
void web_take_inbox();
// Tells the page the program ended with this status.
void web_end(int32_t status);
}
