// pdn-export: a stored-game file written as PDN.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "commands.h"
#include "notation/pdn_write.h"
#include "platform/command_line.h"
#include "rules/board.h"
#include "rules/game_file.h"
#include "whole_files.h"

namespace {

// The option parser fills these before runExport runs. An empty outName stands for standard
// output, and modeName stays "normal" when --mode is absent.
std::string fileName;
std::string outName;
std::string modeName = "normal";

// Returns nothing, so that runExport can report and leave in one statement; the exit status
// travels through toolStatus.
void refuse(const std::string& why) {
  std::fprintf(stderr, "%s\n", why.c_str());
  toolStatus = 2;
}

void runExport() {
  GameMode mode = NORMAL;
  if (modeName == "kamikazi") mode = KAMIKAZI;
  else if (modeName == "kingrace") mode = KING_RACE;
  else if (modeName != "normal") return refuse("--mode must be normal, kamikazi or kingrace");
  // Both strings are reused: why carries the reason from whichever step fails.
  std::string bytes, why;
  // A longer file is still read as its first GAME_FILE_BYTES bytes, as the game reads it.
  if (!readWholeFile(fileName, 1u << 20, bytes, why)) return refuse(why);
  // The parser is handed no length, so a file shorter than GAME_FILE_BYTES must read as if padded
  // with zeros.
  static uint8_t buffer[GAME_FILE_BYTES];
  std::memset(buffer, 0, sizeof buffer);
  std::memcpy(buffer, bytes.data(), std::min(bytes.size(), sizeof buffer));
  static GameFile game;
  const int16_t parsed = parseGameFile(buffer, game);
  if (parsed == GAME_FILE_NOT_GAME) return refuse(fileName + ": not a game file");
  if (parsed == GAME_FILE_BAD) return refuse(fileName + ": bad game file: " + game.problem);
  std::string text;
  static BoardRecords board;   // the command's own, to play the game on
  // An empty string means success. The whole text is built in memory first, so a game refused here
  // never touches the output file.
  why = writePdn(board, game, mode, text);
  if (!why.empty()) return refuse(fileName + ": " + why);
  if (outName.empty()) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    return;
  }
  // The order matters: writeWholeFile runs only after distinctOutput has accepted the two names,
  // and either one leaves its reason in why.
  if (!distinctOutput(fileName, outName, why) || !writeWholeFile(outName, text.data(), text.size(), why))
    return refuse(why);
}

ToolCommand pdnExportCommand([](CLI::App& app) {
  CLI::App* command = app.add_subcommand("pdn-export", "write a stored-game file as PDN");
  command->add_option("file", fileName, "the stored-game file")->required();
  addTextOption(command, "--out", outName, "the PDN file to write [standard output]");
  addTextOption(command, "--mode", modeName, "the mode the game was played in, which decides its result: "
                                          "normal, kamikazi or kingrace [normal]");
  command->callback(runExport);
});

}  // namespace
