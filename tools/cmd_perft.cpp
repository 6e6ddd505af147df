// perft: counts the leaves of the turn tree for every depth up to --depth, or with
// --divide the leaves of --depth under each root turn.
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <string>

#include "commands.h"
#include "platform/command_line.h"
#include "rules/board_records.h"
#include "rules/perft_divide.h"
#include "turn_text.h"
#include "variant_options.h"

namespace {

BoardRecords board;   // the command's own

// The option parser enforces this limit, which also keeps the casts of the depth to int16_t
// lossless.
constexpr int PERFT_DEPTH_MAX = 40;

VariantOptions variantOptions;
int depthOption = 1;
bool divideOption = false;
std::string walkOption = "bits";

// Whatever is not "lists" means the bit-set walk; the check on --walk lets only the two names
// through.
PerftWalk chosenWalk() { return walkOption == "lists" ? PerftWalk::LISTS : PerftWalk::BITS; }

// Counts from the root to exactly this depth. A negative result is passed on unchanged, and the
// caller takes it as a tree that could not be counted.
int64_t countWith(PerftWalk walk, int depth) {
  const auto d = static_cast<int16_t>(depth);
  return walk == PerftWalk::LISTS ? perftByLists(board.position, board.geometry, board.moveStack, d) : perft(board.position, board.geometry, board.moveStack, d);
}

void refuseUncounted(int depth) {
  std::fprintf(stderr, "perft %d: the tree does not fit on the move stack\n", depth);
  toolStatus = 2;
}

// Handed to perftDivide as an untyped pointer and given back to printDivided for each root turn;
// it must outlive that call, so runDivide keeps it on its stack.
struct DivideTotal {
  int64_t leaves = 0;
  bool failed = false;
};

// The callback has no return value to stop the walk with, so after one failed root turn it prints
// and adds nothing more.
void printDivided(const int16_t* squares, int16_t count, int16_t capture, int64_t leaves, void* context) {
  auto& total = *static_cast<DivideTotal*>(context);
  // Must come before the sum, since a negative count would lower the total.
  if (leaves < 0) total.failed = true;
  if (total.failed) return;
  printTurnText(board.geometry, squares, count, capture);
  std::printf(" %" PRId64 "\n", leaves);
  total.leaves += leaves;
}

void runDivide() {
  DivideTotal total;
  perftDivide(board.position, board.geometry, board.moveStack, static_cast<int16_t>(depthOption), chosenWalk(), printDivided, &total);
  // Root turns printed before the failure stay on the screen, but no total follows them and the
  // status becomes 2.
  if (total.failed) {
    refuseUncounted(depthOption);
    return;
  }
  std::printf("perft %d %" PRId64 "\n", depthOption, total.leaves);
}

void runPerft() {
  if (!applyVariantOptionsOrRefuse(variantOptions, recordsOf(board))) return;
  if (divideOption) {
    runDivide();
    return;
  }
  int64_t nodes = 0;
  auto start = std::chrono::steady_clock::now();
  // Each depth is a fresh walk from the root, and nodes adds up the leaves of them all: counts of
  // 7, 49 and 302 give 358.
  for (int d = 1; d <= depthOption; ++d) {
    int64_t count = countWith(chosenWalk(), d);
    if (count < 0) {
      refuseUncounted(d);
      return;
    }
    std::printf("perft %d %" PRId64 "\n", d, count);
    // Deeper counts can take far longer, so each finished line is pushed out before the next
    // begins.
    std::fflush(stdout);
    nodes += count;
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // A run too short for the clock to measure gives a rate of 0 instead of a division by zero.
  double rate = seconds > 0 ? static_cast<double>(nodes) / seconds : 0.0;
  std::printf("nodes %" PRId64 " seconds %.3f leaves-per-second %.0f\n", nodes, seconds, rate);
}

ToolCommand perftCommand([](CLI::App& app) {
  CLI::App* command = app.add_subcommand("perft", "count the leaves of the turn tree to a depth");
  addVariantOptions(command, variantOptions);
  addNumberOption(command, "--depth", depthOption, 1, PERFT_DEPTH_MAX, "deepest depth counted, 1 to 40")->required();
  command->add_flag("--divide", divideOption, "the leaves of --depth under each root turn, in generation order");
  command->add_option("--walk", walkOption, "bits (the bit-set walk) or lists (the game's generators)")
      ->check(CLI::IsMember({"bits", "lists"}));
  command->callback(runPerft);
});

}  // namespace
