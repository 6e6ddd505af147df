// The SDL backend's own entry points and the calls between its files.
#pragma once
#include <SDL.h>
#include <cstdint>
#include "platform/window_settings.h"

// How the window opens: the command line's choices.
struct WindowOptions {
  bool fullscreen = false;
  int scale = 0;   // whole multiple of 640 x 480; 0: the largest that fits the desktop
};

// Reads the command line. Returns -1 to go on and start the game, else the exit status
// after --help, --version or a bad argument has been answered.
int sdlParseOptions(int argc, char** argv, WindowOptions* options);

// The window as it was left last time, where the command line did not choose (a note on
// stderr when the kept settings are unreadable).
void sdlApplyKeptSettings(WindowOptions* options);

// Opens the window and the audio device; false (with a message on stderr) when there is
// no display to open a window on.
bool sdlStart(const WindowOptions& options);
// Settles the video driver before SDL starts (sdl_display.cpp): false when no display
// can be reached at all, and SDL need not try.
bool sdlChooseVideoDriver();

// The window (sdl_video.cpp).
bool sdlOpenWindow(const WindowOptions& options);
void sdlCloseWindow();
SDL_Window* sdlWindow();
// Shows the screen memory when it changed since it was last shown, or when the window
// needs the whole picture again.
void sdlPresent();
void sdlWindowEvent(const SDL_WindowEvent& event);
void sdlToggleFullscreen();
// The window's scale (the whole multiple of 640 x 480 its windowed size holds) and whether
// it is fullscreen, to keep for the next run.
WindowSettings sdlWindowSettings();
// A window position (SDL's coordinates) as a point of the 640 x 480 view, kept inside it.
void sdlWindowToView(int x, int y, int* viewX, int* viewY);
void sdlSetTextCursor(int16_t column, int16_t row);
// Microseconds until the picture changes by itself (the text cursor's blink), or -1 when
// it does not.
int64_t sdlMicrosecondsToBlink();
void sdlForgetTextCursor();   // a mode change took the cursor away

// The sharp-bilinear scaler (sdl_scale.cpp). The picture, 640 pixels wide and
// `pictureLines` high, goes to `place` in the frame.
void sdlFitScaler(const SDL_Rect& place, int pictureLines);
// Draws the picture's lines first to end - 1, columns left to right - 1, from `rgb` (3
// bytes a pixel) into the locked 32-bit frame; returns the frame's rectangle drawn.
SDL_Rect sdlScaleArea(const uint8_t* rgb, SDL_Surface* frame, int first, int end, int left, int right);

// The speaker (sdl_audio.cpp).
void sdlOpenAudio();
void sdlCloseAudio();

// Keys (sdl_keys.cpp).
bool sdlTranslateKey(const SDL_KeyboardEvent& key, int16_t* code, bool* extended);
// F11 and Alt+Enter switch between the window and fullscreen; the game never sees them.
bool sdlIsFullscreenKey(const SDL_KeyboardEvent& key);
// F12 writes the picture to a PNG file; the game never sees it either.
bool sdlIsScreenshotKey(const SDL_KeyboardEvent& key);
// The picture at its own size as a PNG in the pictures folder, named by date and time; a
// line on stderr says where, or why not. Nothing shows on the game's screen.
void sdlWriteScreenshot();
