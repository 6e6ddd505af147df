// The window's own settings kept between runs: its scale and whether it is fullscreen, in
// a small text file under $XDG_CONFIG_HOME/brellowicksen/ (~/.config by default). The
// game's own settings are not among them.
#pragma once
#include <string>
#include "platform/atomic_file.h"

struct WindowSettings {
  int scale = 0;             // whole multiple of 640 x 480; 0: none kept
  bool fullscreen = false;
  bool operator==(const WindowSettings&) const = default;
};

constexpr int MAX_WINDOW_SCALE = 16;

// The settings file's name, or "" when neither XDG_CONFIG_HOME nor HOME names a folder.
std::string windowSettingsPath();
// The file's text: "scale=N" and "fullscreen=0|1" lines, blank and "#" lines ignored. False
// with the reason (naming the line) when any line is not one of these.
bool parseWindowSettings(const std::string& text, WindowSettings& settings, std::string& error);
std::string windowSettingsText(const WindowSettings& settings);
// The kept settings; none when there is no file. A file that cannot be read or is
// malformed gives none and a one-line note saying it is ignored.
WindowSettings loadWindowSettings(std::string& note);
// Writes the file whole or not at all, making its folder when needed.
FileWriteResult saveWindowSettings(const WindowSettings& settings);
