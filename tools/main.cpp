// brellowicksen-tool: command-line access to the game's rules and engine.
#include "commands.h"
#include "game/hooks.h"
#include "platform/command_line.h"
#include "platform/standard_output.h"

int toolStatus = 0;

std::vector<std::function<void(CLI::App&)>>& toolCommands() {
  static std::vector<std::function<void(CLI::App&)>> commands;
  return commands;
}

ToolCommand::ToolCommand(std::function<void(CLI::App&)> setup) {
  toolCommands().push_back(std::move(setup));
}

int main(int argc, char** argv) {
  CLI::App app{"brellowicksen-tool: the draughts game's rules and engine from the command line"};
  app.set_version_flag("--version", "brellowicksen-tool " BRELLO_VERSION);
  installGameHooks();   // the think shows itself and reads keys as in the game
  app.require_subcommand(1);
  for (auto& setup : toolCommands()) setup(app);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // Malformed options are refused with a one-line message and status 2.
    if (e.get_exit_code() == 0) return checkedExitStatus(app.exit(e));
    std::fprintf(stderr, "%s\n", oneLine(e.what()).c_str());
    return 2;
  }
  // A result that could not be written is a failure, whatever the command decided.
  return checkedExitStatus(toolStatus);
}
