// libFuzzer target: the tool's variant, position and numeric options. The bytes are split
// at zero bytes into the arguments of one command line. A refusal is one line; an
// accepted position is on the board as given and within what the variant holds.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "commands.h"
#include "platform/command_line.h"
#include "rules/board.h"
#include "rules/board_records.h"
#include "rules/position_text.h"
#include "variant_options.h"

int toolStatus = 0;

namespace {

BoardRecords board;   // the records the options are applied to

constexpr size_t MOST_ARGUMENTS = 16;

[[noreturn]] void fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "fuzz_tool_options: %s: %s\n", what, detail.c_str());
  std::abort();
}

// A refusal as the tool prints it: one line of printable characters.
void checkOneLine(const std::string& message) {
  constexpr size_t LONGEST = 300;
  if (message.empty()) fail("a refusal without a reason", message);
  if (message.size() > LONGEST) fail("a refusal longer than its limit", message.substr(0, LONGEST));
  for (const char c : message) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < ' ' || byte >= 127) fail("a refusal with a control or non-ASCII byte", message);
  }
}

// What the accepted board must hold: the variant's shape, and a given position as given.
void checkAccepted(const VariantOptions& options) {
  if (board.variant.width < 4 || board.variant.width > 10 || board.variant.height < 4 || board.variant.height > 10)
    fail("a board size out of range", std::to_string(board.variant.width) + "x" + std::to_string(board.variant.height));
  if (board.variant.menPerSide < 1 || board.variant.menPerSide > board.variant.width * board.variant.height / 4)
    fail("men out of range", std::to_string(board.variant.menPerSide));
  if (!options.position.empty() && formatPosition(board.position, board.geometry) != options.position)
    fail("the position does not read back", options.position);
  int white = 0, black = 0;
  for (int16_t n = 1; n <= board.geometry.playableCount; ++n) {
    const int16_t code = board.position.board[board.geometry.numberToSquare[n]];
    if (code & WHITE) ++white;
    if (code & BLACK) ++black;
  }
  if (!options.position.empty() && (white == 0 || black == 0 || white > board.variant.menPerSide ||
                                    black > board.variant.menPerSide))
    fail("a position the variant cannot hold", options.position);
  if (board.position.color != WHITE && board.position.color != BLACK) fail("no side to move", std::to_string(board.position.color));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> words{"tool", "moves"};
  std::string word;
  for (size_t i = 0; i < size && words.size() < MOST_ARGUMENTS; ++i) {
    if (data[i] == 0) {
      words.push_back(word);
      word.clear();
    } else {
      word += static_cast<char>(data[i]);
    }
  }
  if (words.size() < MOST_ARGUMENTS) words.push_back(word);
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());

  CLI::App app{"fuzz"};
  app.require_subcommand(1);
  CLI::App* command = app.add_subcommand("moves", "");
  VariantOptions options;
  addVariantOptions(command, options);
  int iq = 0;
  uint64_t seed = 1;
  addNumberOption(command, "--iq", iq, 1, 250, "");
  addNumberOption(command, "--seed", seed, uint64_t{0}, UINT64_MAX, "");
  try {
    app.parse(static_cast<int>(argv.size()), argv.data());
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() != 0) checkOneLine(oneLine(e.what()));
    return 0;
  }
  board.variant = GameVariant{};
  std::string error;
  if (!applyVariantOptions(options, recordsOf(board), error)) {
    checkOneLine(error);
    return 0;
  }
  checkAccepted(options);
  return 0;
}
