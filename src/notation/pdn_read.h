// Reading PDN, the notation of the draughts federations' archives: a file of games, each a
// set of tags and a list of moves. parsePdn touches no file and no game state, so anything
// may be fed to it; pdnGameToFile (pdn_import.h) then plays one game into a stored game.
#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct PdnMove {
  std::string text;   // "11x27", "22-18": square numbers as the file writes them
  int line;
};

struct PdnGame {
  std::vector<std::pair<std::string, std::string>> tags;   // in file order, values in UTF-8
  std::vector<PdnMove> moves;
  std::string result;   // the game's termination marker, empty when it has none
  int line = 0;         // where the game begins
  std::string error;    // why the game cannot be read, naming the line; "" when it can

  // The value of the first tag of that name, or nullptr.
  const std::string* tag(std::string_view name) const;
};

struct PdnFile {
  std::vector<PdnGame> games;
  std::string error;    // one line; set when the file holds no game at all
};

// The games of a PDN file given as its bytes, CRLF or LF line ends. Each game is read on
// its own: one that is malformed has its error and leaves the others readable, and its
// text is UTF-8 or Latin-1 by what its own bytes are.
PdnFile parsePdn(std::string_view bytes);

// Whether move carries on the capture of the move before it, as in "11x18 18x25": a capture
// from the square where the previous capture ended. Only the capturing side's piece can
// stand there, so the two are one turn.
bool continuesCapture(const PdnMove& previous, const PdnMove& move);
// The game's turns, a capture written in pieces counted once.
size_t pdnTurnCount(const PdnGame& game);
