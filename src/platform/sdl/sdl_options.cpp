// The game's command line: --help and --version answer without opening a window,
// --fullscreen and --window-scale N choose how the window opens.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include "platform/sdl/sdl_backend.h"
#include "platform/window_settings.h"

namespace {

// Differs from the 1 that main returns when the display or window cannot be opened.
constexpr int STATUS_BAD_ARGUMENT = 2;

const char HELP_TEXT[] =
    "Usage: brellowicksen [--fullscreen] [--window-scale N]\n"
    "Italian draughts against the computer, in a window with the look and sound of the\n"
    "old PC screens.\n"
    "\n"
    "  --fullscreen        start in fullscreen (F11 or Alt+Enter switch at any time)\n"
    "  --window-scale N    open the window at N times 640 x 480 (1 to 16; by default\n"
    "                      as it was left, else the largest that fits the desktop)\n"
    "  --help              show this help and exit\n"
    "  --version           show the version and exit\n"
    "\n"
    "On the start notice SPACE or a click picks the colour screen, C or E the two-colour\n"
    "screen; F10 shows the help pages. See brellowicksen(6).\n";

// Hands back the status, so the parser can report and stop in one return statement.
int badArgument(const std::string& message) {
  std::fprintf(stderr, "brellowicksen: %s (try --help)\n", message.c_str());
  return STATUS_BAD_ARGUMENT;
}

// A whole number from 1 to MAX_WINDOW_SCALE, or 0.
int parseScale(const char* text) {
  char* end = nullptr;
  long value = std::strtol(text, &end, 10);
  // No digits leave end at text, and trailing characters as in "2x" or "2.5" leave *end nonzero. A
  // number too big for long comes back as LONG_MAX and fails the upper bound.
  if (end == text || *end != 0 || value < 1 || value > MAX_WINDOW_SCALE) return 0;
  return int(value);
}

}  // namespace

// Returns -1 when the game should start, else the exit status for main. Arguments are handled in
// order, so a bad one before --help ends the parse first.
int sdlParseOptions(int argc, char** argv, WindowOptions* options) {
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(HELP_TEXT, stdout);
      return 0;
    }
    if (arg == "--version") {
      std::puts("brellowicksen " BRELLO_VERSION);
      return 0;
    }
    if (arg == "--fullscreen") {
      options->fullscreen = true;
      continue;
    }
    std::string value;
    if (arg == "--window-scale") {
      if (i + 1 == argc) return badArgument("--window-scale needs a number");
      // The next argument is taken whatever it is: "--window-scale --fullscreen" fails as a bad
      // number.
      value = argv[++i];
    } else if (arg.rfind("--window-scale=", 0) == 0) {
      value = arg.substr(std::strlen("--window-scale="));
    } else {
      return badArgument("unknown argument '" + arg + "'");
    }
    options->scale = parseScale(value.c_str());
    // Zero must not pass, since sdlApplyKeptSettings reads it as no scale given and would put the
    // kept one in its place.
    if (options->scale == 0) return badArgument("--window-scale takes a whole number from 1 to 16, not '" + value + "'");
  }
  return -1;
}
