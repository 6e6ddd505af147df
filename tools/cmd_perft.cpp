// perft: counts the leaves of the turn tree for every depth up to --depth.
#include <chrono>
#include <cinttypes>
#include <cstdio>

#include "commands.h"
#include "platform/command_line.h"
#include "rules/perft.h"
#include "variant_options.h"

namespace {

constexpr int PERFT_DEPTH_MAX = 40;

VariantOptions variantOptions;
int depthOption = 1;

void runPerft() {
  if (depthOption < 1 || depthOption > PERFT_DEPTH_MAX) {
    std::fprintf(stderr, "--depth must be 1 to %d\n", PERFT_DEPTH_MAX);
    toolStatus = 2;
    return;
  }
  if (!applyVariantOptionsOrRefuse(variantOptions)) return;
  int64_t nodes = 0;
  auto start = std::chrono::steady_clock::now();
  for (int d = 1; d <= depthOption; ++d) {
    int64_t count = perft(static_cast<int16_t>(d));
    if (count < 0) {
      std::fprintf(stderr, "perft %d: the tree does not fit on the move stack\n", d);
      toolStatus = 2;
      return;
    }
    std::printf("perft %d %" PRId64 "\n", d, count);
    std::fflush(stdout);
    nodes += count;
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  double rate = seconds > 0 ? static_cast<double>(nodes) / seconds : 0.0;
  std::printf("nodes %" PRId64 " seconds %.3f leaves-per-second %.0f\n", nodes, seconds, rate);
}

ToolCommand perftCommand([](CLI::App& app) {
  CLI::App* command = app.add_subcommand("perft", "count the leaves of the turn tree to a depth");
  addVariantOptions(command, variantOptions);
  addNumberOption(command, "--depth", depthOption, 1, PERFT_DEPTH_MAX, "deepest depth counted, 1 to 40")->required();
  command->callback(runPerft);
});

}  // namespace
