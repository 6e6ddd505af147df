// bench: a suite of positions searched at a fixed IQ without a time budget. The sum of the
// position counts is the signature of the search's behaviour: with the seed and the table
// size fixed it repeats from run to run and machine to machine. The built-in suite is the
// default; --positions FILE reads another (the format is in bench_suite.h).
#include <cinttypes>
#include <cstdio>
#include <string>
#include <vector>
#include "bench_suite.h"
#include "commands.h"
#include "platform/command_line.h"
#include "engine/engine.h"
#include "tool_engine.h"
#include "rules/moves.h"
#include "variant_options.h"

namespace {

BoardRecords board;   // the command's own, each position set up on it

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
std::string positionsFile;

// Searches every position of the suite; false (with the exit status set) when one is refused.
bool runSuite(const std::vector<BenchPosition>& suite) {
  int64_t signature = 0;
  int64_t nodes = 0;
  double seconds = 0;
  for (const BenchPosition& b : suite) {
    VariantOptions options;
    options.width = b.width;
    options.height = b.height;
    options.men = b.men;
    options.corner = b.corner;
    options.mode = b.mode;
    options.position = b.position;
    options.side = b.side;
    if (!applyVariantOptionsOrRefuse(options, recordsOf(board))) {
      std::fprintf(stderr, "in bench position \"%s\"\n", b.name.c_str());
      return false;
    }
    if (!startToolEngine(1)) {
      toolStatus = 1;
      return false;
    }
    const ToolThink run = runToolThink(board, 0, static_cast<int16_t>(iqOption));
    const ThinkResult& r = run.result;
    seconds += run.seconds;
    signature += r.positions;
    nodes += r.nodes;
    const std::string best = r.moveCount > 0 && r.from > 0 ? moveText(board.geometry, r.from, static_cast<int16_t>(r.from + r.offset)) : "none";
    std::printf("%-22s best %-6s value %6d positions %10d nodes %10" PRId64 " maxply %2u seconds %.3f\n",
                b.name.c_str(), best.c_str(), r.value, r.positions, r.nodes, static_cast<unsigned>(r.maxPly), run.seconds);
    std::fflush(stdout);
  }
  const double rate = seconds > 0 ? static_cast<double>(signature) / seconds : 0.0;
  const double nodeRate = seconds > 0 ? static_cast<double>(nodes) / seconds : 0.0;
  std::printf("positions %" PRId64 " nodes %" PRId64 " seconds %.3f positions-per-second %.0f nodes-per-second %.0f"
              " signature %" PRId64 "\n",
              signature, nodes, seconds, rate, nodeRate, signature);
  return true;
}

void runBench() {
  if (iqOption < 1 || iqOption > 250) {
    std::fprintf(stderr, "--iq must be 1 to 250\n");
    toolStatus = 2;
    return;
  }
  std::vector<BenchPosition> suite(std::begin(SUITE), std::end(SUITE));
  if (!positionsFile.empty()) {
    std::string error;
    if (!readBenchSuite(positionsFile, suite, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      toolStatus = 2;
      return;
    }
  }
  runSuite(suite);
}

ToolCommand benchCommand([](CLI::App& app) {
  CLI::App* command = app.add_subcommand("bench", "search a suite of positions at a fixed IQ");
  addNumberOption(command, "--iq", iqOption, 1, 250, "IQ level of every search, 1 to 250 [100]");
  command->add_option("--positions", positionsFile,
                      "a suite file instead of the built-in one: a line a position, "
                      "SIZE MEN CORNER MODE SIDE POSITION [NAME] (e.g. 8x8 12 1 normal white start "
                      "8x8 start); POSITION is start or one of . w W b B per square; # begins a comment");
  command->callback(runBench);
});

}  // namespace
