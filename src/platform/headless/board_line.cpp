// The script's `board` line. Placeholder until the board model lands.
#include "platform/headless/headless.h"

std::string headlessBoardLine() { return "board (no board model yet)"; }
