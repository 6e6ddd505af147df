// search: one think for the side to move, as the computer turn runs it (no book).
#include <cstdio>
#include "commands.h"
#include "platform/command_line.h"
#include "engine/engine.h"
#include "tool_engine.h"
#include "rules/moves.h"
#include "variant_options.h"

namespace {

BoardRecords board;   // the command's own

VariantOptions variantOptions;
// Zero lies outside both ranges. Whether an option was given is decided by its count on the
// command line, not by its value.
int iqOption = 0;
int levelOption = 0;
uint64_t seedOption = 1;

// Needs the command itself to ask which of the two options was given; --iq decides, and without it
// the level must be valid.
void runSearch(const CLI::App& command) {
  const bool byIq = command.count("--iq") > 0;
  if (byIq && (iqOption < 1 || iqOption > 250)) {
    std::fprintf(stderr, "--iq must be 1 to 250\n");
    toolStatus = 2;
    return;
  }
  if (!byIq && (levelOption < 1 || levelOption > 10)) {
    std::fprintf(stderr, "--level must be 1 to 10\n");
    toolStatus = 2;
    return;
  }
  // The position must be set up before the think, which runs on this board.
  if (!applyVariantOptionsOrRefuse(variantOptions, recordsOf(board))) return;
  // A failed start of the engine ends with status 1, apart from the 2 of a bad argument.
  if (!startToolEngine(static_cast<uint32_t>(seedOption))) {
    toolStatus = 1;
    return;
  }
  // With --iq 120 the think gets level 0 and IQ 120; with --level 5 it gets level 5 and IQ 20.
  const ToolThink run = runToolThink(board, byIq ? 0 : levelOption, static_cast<int16_t>(byIq ? iqOption : 20));
  const ThinkResult& r = run.result;
  // Reports the IQ asked for, or under --level the one the result carries.
  const int16_t iq = byIq ? static_cast<int16_t>(iqOption) : r.iterationIq;
  // Without a move or a valid from square there is nothing to write as a turn, so this answer
  // leaves before moveText and has no "line" after it. It is still a success.
  if (r.moveCount == 0 || r.from < 1) {
    std::printf("best none value 0 positions %d maxply %u iq %d seconds %.2f\n", r.positions,
                static_cast<unsigned>(r.maxPly), iq, run.seconds);
    return;
  }
  // The result holds the move as a square and an offset, so from 30 with offset -5 goes to 25.
  std::printf("best %s value %d positions %d maxply %u iq %d seconds %.2f\n",
              moveText(board.geometry, r.from, static_cast<int16_t>(r.from + r.offset)).c_str(), r.value, r.positions,
              static_cast<unsigned>(r.maxPly), iq, run.seconds);
  std::printf("line %s\n", bestLineText(board.geometry, r).c_str());
}

ToolCommand searchCommand([](CLI::App& app) {
  CLI::App* command = app.add_subcommand("search", "one think of the engine for the side to move");
  addVariantOptions(command, variantOptions);
  auto* iq = addNumberOption(command, "--iq", iqOption, 1, 250, "search once at this IQ level, 1 to 250, no time budget");
  auto* level = addNumberOption(command, "--level", levelOption, 1, 10, "think within the budget of this level, 1 to 10");
  iq->excludes(level);
  level->excludes(iq);
  // The upper limit makes the later cast to 32 bits lossless.
  addNumberOption(command, "--seed", seedOption, uint64_t{0}, uint64_t{UINT32_MAX}, "seed of the varied play, 0 to 4294967295 [1]");
  // Captures the pointer by value, because the callback runs after this function has returned. The
  // two options exclude each other, and the test here refuses having neither, so exactly one
  // reaches runSearch.
  command->callback([command] {
    if (command->count("--iq") == 0 && command->count("--level") == 0) {
      std::fprintf(stderr, "search needs --iq N or --level S\n");
      toolStatus = 2;
      return;
    }
    runSearch(*command);
  });
});

}  // namespace
