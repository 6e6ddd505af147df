// bench: a fixed suite of positions searched at a fixed IQ without a time budget. The sum
// of the position counts is the signature of the search's behaviour: with the seed and the
// table size fixed it repeats from run to run and machine to machine.
#include <cinttypes>
#include <cstdio>
#include "commands.h"
#include "platform/command_line.h"
#include "engine/engine.h"
#include "tool_engine.h"
#include "rules/moves.h"
#include "variant_options.h"

namespace {

struct BenchPosition {
  const char* name;
  int width, height, men, corner;
  const char* mode;
  const char* position;   // empty: the start position
  const char* side;
};

// Openings, middle games and endings with kings, on several boards, in all three modes.
const BenchPosition SUITE[] = {
    {"8x8 start", 8, 8, 12, 1, "normal", "", "white"},
    {"8x8 opening", 8, 8, 12, 1, "normal", "bbbb.bbbb.bb.b......ww.wwwwwwwww", "white"},
    {"8x8 middle game", 8, 8, 12, 1, "normal", "bbbbbb.bbb.b.b.....w.w.ww.wwwwww", "white"},
    {"8x8 captures", 8, 8, 12, 1, "normal", "bbbbbbbb.b.b.b.b.w.w.w..w.wwwwww", "black"},
    {"8x8 kings ending", 8, 8, 12, 1, "normal", "...B.......b.........W.W......w.", "white"},
    {"8x8 kings and men", 8, 8, 12, 1, "normal", "B..b..b...b.....W...w..w...w...W", "black"},
    {"8x8 corner 0 start", 8, 8, 12, 0, "normal", "", "white"},
    {"10x10 start", 10, 10, 20, 1, "normal", "", "white"},
    {"6x6 kamikazi", 6, 6, 6, 1, "kamikazi", "", "white"},
    {"8x8 kamikazi", 8, 8, 12, 1, "kamikazi", "", "white"},
    {"8x8 kamikazi kings", 8, 8, 12, 1, "kamikazi", "...B.......b.........W.W......w.", "black"},
    {"7x9 corner 0 kingrace", 7, 9, 10, 0, "kingrace", "", "white"},
    {"8x8 kingrace", 8, 8, 12, 1, "kingrace", "", "black"},
    {"10x8 start", 10, 8, 15, 1, "normal", "", "white"},
};

int iqOption = 100;

void runBench() {
  if (iqOption < 1 || iqOption > 250) {
    std::fprintf(stderr, "--iq must be 1 to 250\n");
    toolStatus = 2;
    return;
  }
  int64_t signature = 0;
  double seconds = 0;
  for (const BenchPosition& b : SUITE) {
    VariantOptions options;
    options.width = b.width;
    options.height = b.height;
    options.men = b.men;
    options.corner = b.corner;
    options.mode = b.mode;
    options.position = b.position;
    options.side = b.side;
    if (!applyVariantOptionsOrRefuse(options)) return;
    if (!startToolEngine(1)) {
      toolStatus = 1;
      return;
    }
    const double s = runToolThink(0, static_cast<int16_t>(iqOption));
    seconds += s;
    signature += positionCount;
    const int16_t from = bestFrom[1];
    const std::string best = moveCount > 0 && from > 0 ? moveText(from, static_cast<int16_t>(from + bestDir[1])) : "none";
    std::printf("%-22s best %-6s value %6d positions %10d maxply %2u seconds %.3f\n", b.name, best.c_str(),
                bestValue[1], positionCount, static_cast<unsigned>(maxPly), s);
    std::fflush(stdout);
  }
  const double rate = seconds > 0 ? static_cast<double>(signature) / seconds : 0.0;
  std::printf("positions %" PRId64 " seconds %.3f positions-per-second %.0f signature %" PRId64 "\n", signature,
              seconds, rate, signature);
}

ToolCommand benchCommand([](CLI::App& app) {
  CLI::App* command = app.add_subcommand("bench", "search a fixed suite of positions at a fixed IQ");
  addNumberOption(command, "--iq", iqOption, 1, 250, "IQ level of every search, 1 to 250 [100]");
  command->callback(runBench);
});

}  // namespace
