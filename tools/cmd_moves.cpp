// moves: the legal turns of the side to move, in generation order, in square numbers.
#include <cstdio>

#include "commands.h"
#include "rules/board_records.h"
#include "rules/perft.h"
#include "turn_text.h"
#include "variant_options.h"

namespace {

BoardRecords board;   // the command's own

VariantOptions variantOptions;

void printTurn(const int16_t* squares, int16_t count, int16_t capture, void*) {
  printTurnText(board.geometry, squares, count, capture);
  std::printf("\n");
}

void runMoves() {
  if (!applyVariantOptionsOrRefuse(variantOptions, recordsOf(board))) return;
  forEachTurn(board.position, board.geometry, board.moveStack, printTurn, nullptr);
}

ToolCommand movesCommand([](CLI::App& app) {
  CLI::App* command = app.add_subcommand("moves", "list the legal turns of the side to move");
  addVariantOptions(command, variantOptions);
  command->callback(runMoves);
});

}  // namespace
