// pdn-import: one game of a PDN file as a stored-game file, or the list of its games.
#include <cstdio>
#include <string>
#include <vector>

#include "commands.h"
#include "notation/pdn_import.h"
#include "notation/pdn_read.h"
#include "platform/command_line.h"
#include "rules/game_file.h"
#include "whole_files.h"

namespace {

constexpr size_t PDN_FILE_LIMIT = 64u << 20;   // far beyond any archive of games
// Only a ceiling for the option parser, low enough to fit an int; the real upper bound is the
// number of games in the file, which runImport checks.
constexpr int GAME_NUMBER_MOST = 1000000000;

std::string fileName;
std::string outName;
int gameNumber = 1;
bool listGames = false;

void refuse(const std::string& why) {
  std::fprintf(stderr, "%s\n", why.c_str());
  toolStatus = 2;
}

// Numbers are printed from 1, as --game takes them, so games[0] is listed as 1. A game that cannot
// be read still uses up its number, which keeps the later ones in step.
void listAll(const PdnFile& file) {
  for (size_t i = 0; i < file.games.size(); ++i) {
    const PdnGame& game = file.games[i];
    if (!game.error.empty()) {
      std::printf("%zu: cannot be read: %s\n", i + 1, game.error.c_str());
      continue;
    }
    const std::string players = pdnPlayers(game);
    std::printf("%zu: %s, %s, %zu moves\n", i + 1, players.empty() ? "? - ?" : players.c_str(),
                pdnResult(game).c_str(), pdnTurnCount(game));
  }
}

// Every check on names and numbers comes before the game is converted, and the output is written
// last, so a refusal before that leaves the output file alone.
void runImport() {
  std::string bytes, why;
  if (!readWholeFile(fileName, PDN_FILE_LIMIT, bytes, why)) return refuse(why);
  const PdnFile file = parsePdn(bytes);
  if (!file.error.empty()) return refuse(fileName + ": " + file.error);
  // Listing comes before the checks on --out and --game, so it needs neither.
  if (listGames) return listAll(file);
  // Tested here and not marked as required on the option, because --list does without it.
  if (outName.empty()) return refuse("--out is required unless --list is given");
  if (!distinctOutput(fileName, outName, why)) return refuse(why);
  // The lower bound is needed by itself: 0 would pass the second test, and 0 - 1 would then index
  // far outside the vector. A file with no games refuses every number.
  if (gameNumber < 1 || static_cast<size_t>(gameNumber) > file.games.size()) {
    return refuse(fileName + " has " + std::to_string(file.games.size()) + " game(s); there is no game " +
                  std::to_string(gameNumber));
  }
  static GameFile game;
  std::vector<std::string> warnings;
  static BoardRecords board;   // the command's own, to play the game on
  // Takes the number as well as the game; only the index is shifted down by one.
  why = pdnGameToFile(board, file.games[static_cast<size_t>(gameNumber - 1)], gameNumber, game, warnings);
  // Warnings are printed before the result is looked at, so they show even when the conversion is
  // refused.
  for (const std::string& warning : warnings) std::fprintf(stderr, "%s\n", warning.c_str());
  if (!why.empty()) return refuse(fileName + ": " + why);
  static uint8_t out[GAME_FILE_BYTES];
  // Only the number of bytes returned here is written, not the whole buffer.
  const int32_t size = encodeGameFile(game, out);
  if (!writeWholeFile(outName, out, static_cast<size_t>(size), why)) return refuse(why);
  std::printf("%s: game %d, %d entries, %d bytes\n", outName.c_str(), gameNumber, game.moveCount, size);
}

ToolCommand pdnImportCommand([](CLI::App& app) {
  CLI::App* command = app.add_subcommand("pdn-import", "write one game of a PDN file as a stored-game file");
  command->add_option("file", fileName, "the PDN file (UTF-8 or Latin-1)")->required();
  addNumberOption(command, "--game", gameNumber, 1, GAME_NUMBER_MOST, "which game of the file, from 1 [1]");
  addTextOption(command, "--out", outName, "the stored-game file to write");
  command->add_flag("--list", listGames, "list the file's games instead: number, players, result, moves");
  command->callback(runImport);
});

}  // namespace
