// libFuzzer target: any bytes as a PDN file. Every refusal and warning is one line; every
// game the import accepts is exported and imported again, and must come back as the same
// stored game.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "notation/pdn_import.h"
#include "notation/pdn_read.h"
#include "notation/pdn_write.h"
#include "platform/headless/headless.h"
#include "rules/board.h"
#include "rules/board_records.h"
#include "rules/game_file.h"

namespace {

// Enough for a file cut to the fuzzer's length; the rest are no different in kind.
constexpr size_t MOST_GAMES = 8;

[[noreturn]] void fail(const char* what, const std::string& detail) {
  std::fprintf(stderr, "fuzz_pdn: %s: %s\n", what, detail.c_str());
  std::abort();
}

void checkOneLine(const char* what, const std::string& message) {
  if (message.find_first_of("\r\n") != std::string::npos) fail(what, message);
}

// The records the imports and exports play their games on.
BoardRecords board;

struct Stored {
  uint8_t bytes[GAME_FILE_BYTES];
  int32_t size;
};

// Imports game number (from 1) of file; false when the import refuses it.
bool importGame(const PdnFile& file, size_t number, Stored& out) {
  static GameFile game;
  std::vector<std::string> warnings;
  const std::string why = pdnGameToFile(board, file.games[number - 1], static_cast<int>(number), game, warnings);
  for (const std::string& warning : warnings) checkOneLine("a warning of more than one line", warning);
  if (!why.empty()) {
    checkOneLine("a refusal of more than one line", why);
    return false;
  }
  std::memset(out.bytes, 0, sizeof out.bytes);
  out.size = encodeGameFile(game, out.bytes);
  if (out.size <= 0) fail("an imported game cannot be stored", std::to_string(game.moveCount));
  return true;
}

// The stored game written as PDN in mode and read back.
void roundTrip(const Stored& first, GameMode mode) {
  static GameFile game;
  if (parseGameFile(first.bytes, game) != GAME_FILE_OK) fail("an imported game does not load", game.problem);
  std::string text;
  const std::string why = writePdn(board, game, mode, text);
  if (!why.empty()) fail("an imported game cannot be exported", why);
  const PdnFile again = parsePdn(text);
  if (!again.error.empty() || again.games.size() != 1) fail("an exported game does not read back", text);
  static Stored second;
  if (!importGame(again, 1, second)) fail("an exported game is refused", text);
  if (second.size != first.size || std::memcmp(second.bytes, first.bytes, sizeof first.bytes) != 0)
    fail("an exported game comes back different", text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  headlessSoundLog();   // nobody reads the sounds here: keep the log from growing
  const PdnFile file = parsePdn(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!file.error.empty()) {
    checkOneLine("a refusal of more than one line", file.error);
    if (!file.games.empty()) fail("a refused file still has games", file.error);
    return 0;
  }
  const auto mode = static_cast<GameMode>(size % GAME_MODES);
  static Stored stored;
  for (size_t number = 1; number <= file.games.size() && number <= MOST_GAMES; ++number) {
    if (importGame(file, number, stored)) roundTrip(stored, mode);
  }
  return 0;
}
