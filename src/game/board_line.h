// The position as one line of text for the script runner's `board` command, which the
// headless entry registers with the runner.
#pragma once
#include <string>

std::string boardLineText();
