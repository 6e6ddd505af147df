// The user's folders as the desktop names them: where settings go, where pictures go.
#pragma once
#include <ctime>
#include <string>

// $XDG_CONFIG_HOME, else ~/.config; "" when neither is known. A relative XDG_CONFIG_HOME
// is not valid and is passed over.
std::string configHome();
// The pictures folder: $XDG_PICTURES_DIR, else the one user-dirs.dirs in the config home
// names, else the home folder, else the current folder; only an existing folder is taken.
std::string picturesFolder();
// A name in folder for a screenshot taken at `when` (local time), that no file has yet:
// brellowicksen-YYYY-MM-DD-HHMMSS.png, with -2, -3, ... before ".png" after the first.
std::string screenshotPath(const std::string& folder, std::time_t when);
