// The final text screen for the terminal.
#pragma once
#include <string>

// The 25 rows of the text screen in UTF-8, each with its trailing blanks cut and ended by
// a newline; empty when the screen is not in text mode or shows nothing at all.
std::string textScreenDump();
