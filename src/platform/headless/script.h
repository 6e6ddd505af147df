// The input script of the headless runner: one command a line, run as the program
// consumes input.
#pragma once
#include <string>
#include <string_view>

// Reads and checks the script file, a regular file of at most 16 MB; on failure `error`
// says why (naming the line) and false is returned.
bool loadScript(const char* path, std::string& error);
// Checks a script's text and makes it the one to run; on failure as loadScript.
bool parseScript(const std::string& text, std::string& error);
// Script text as an error line quotes it: at most 80 characters, then "...", with
// control bytes, non-ASCII bytes and '\' written as \xNN.
std::string scriptQuote(std::string_view text);
