// moves: the legal turns of the side to move, in generation order, in square numbers.
#include <cstdio>

#include "commands.h"
#include "rules/board.h"
#include "rules/perft.h"
#include "variant_options.h"

namespace {

VariantOptions variantOptions;

// 22-18 for a plain move, 19x10 for a jump, 23x14x5 for a sequence.
void printTurn(const int16_t* squares, int16_t count, int16_t capture, void*) {
  std::printf("%d", squareNumber[squares[0]]);
  for (int16_t i = 1; i < count; ++i) std::printf("%c%d", capture ? 'x' : '-', squareNumber[squares[i]]);
  std::printf("\n");
}

void runMoves() {
  if (!applyVariantOptionsOrRefuse(variantOptions)) return;
  forEachTurn(printTurn, nullptr);
}

ToolCommand movesCommand([](CLI::App& app) {
  CLI::App* command = app.add_subcommand("moves", "list the legal turns of the side to move");
  addVariantOptions(command, variantOptions);
  command->callback(runMoves);
});

}  // namespace
