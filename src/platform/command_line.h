// Command-line options of the tool and the headless runner, read strictly: a number is
// plain decimal digits (a leading '-' only where negative values are allowed) within its
// range, and a text is never empty. Anything else is refused while the command line is
// parsed, with a one-line message.
#pragma once
#include <CLI/CLI.hpp>
#include <cstdint>
#include <string>

// Reads text as a whole decimal number within [least, most]; false when it is not one.
bool parseNumber(const std::string& text, int64_t least, int64_t most, int64_t& value);
bool parseNumber(const std::string& text, uint64_t least, uint64_t most, uint64_t& value);

CLI::Option* addNumberOption(CLI::App* command, const std::string& name, int& target, int least, int most,
                             const std::string& help);
CLI::Option* addNumberOption(CLI::App* command, const std::string& name, uint64_t& target, uint64_t least,
                             uint64_t most, const std::string& help);
// A message as one line of about `limit` characters, then "...": control and non-ASCII
// bytes are written as \xNN, since the parser's messages quote what was typed.
std::string oneLine(const std::string& message, size_t limit = 200);

CLI::Option* addTextOption(CLI::App* command, const std::string& name, std::string& target,
                           const std::string& help);
