// brellowicksen-headless: the game over the headless backend, driven by an input script.
// Exit status: 0 a normal end or the script used up, 1 out of memory, 2 a bad script or a
// waitfor that timed out, 3 an internal consistency stop.
#include <CLI/CLI.hpp>
#include <cstdio>
#include <string>
#include "game/board_line.h"
#include "game/program.h"
#include "platform/clock.h"
#include "platform/command_line.h"
#include "platform/headless/headless.h"
#include "platform/headless/script.h"
#include "platform/host.h"
#include "platform/memory.h"
#include "platform/standard_output.h"

int main(int argc, char** argv) {
  CLI::App app{"brellowicksen-headless: the game driven by an input script, without a display"};
  std::string scriptPath;
  int32_t freeBytes = FREE_BYTES_CAP;
  int32_t startTicks = 0;
  bool logScreens = false;
  app.set_version_flag("--version", "brellowicksen-headless " BRELLO_VERSION);
  app.add_option("SCRIPT", scriptPath, "input script, one command a line")->required();
  constexpr int FREE_BYTES_MOST = 2000000000;
  addNumberOption(&app, "--free-bytes", freeBytes, 0, FREE_BYTES_MOST,
                  "free memory the program is told it has");
  addNumberOption(&app, "--start-ticks", startTicks, 0, TICKS_PER_DAY - 1,
                  "tick count of the virtual clock at start (0 is midnight)");
  app.add_flag("--log-screens", logScreens, "print the screen's text before every mode change and at the end");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) return checkedExitStatus(app.exit(e));
    std::fprintf(stderr, "%s\n", oneLine(e.what()).c_str());
    return EXIT_STATUS_BAD_SCRIPT;
  }
  // Each line goes out as it is finished, so a run stopped by a signal (a test's timeout,
  // CTRL-C) has written all it printed so far.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  headlessReset(startTicks);
  headlessSetFreeBytes(freeBytes);
  headlessSetLogScreens(logScreens);
  headlessSetBoardLineSource(boardLineText);
  std::string error;
  if (!loadScript(scriptPath.c_str(), error)) {
    std::fprintf(stderr, "%s: %s\n", scriptPath.c_str(), error.c_str());
    return EXIT_STATUS_BAD_SCRIPT;
  }
  programMain();
  headlessExit(EXIT_STATUS_NORMAL);
}
