// The input script of the headless runner: one command a line, run as the program
// consumes input.
#pragma once
#include <string>

// Reads and checks the script; on failure `error` names the line and false is returned.
bool loadScript(const char* path, std::string& error);
