// The tool's subcommands register themselves here: each command file defines a static
// ToolCommand whose setup adds a CLI11 subcommand and its callback.
#pragma once
#include <CLI/CLI.hpp>
#include <functional>
#include <vector>

struct ToolCommand {
  explicit ToolCommand(std::function<void(CLI::App&)> setup);
};

std::vector<std::function<void(CLI::App&)>>& toolCommands();

// Exit status of a command: set by the callbacks, returned by main.
extern int toolStatus;
