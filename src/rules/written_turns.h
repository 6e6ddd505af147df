// Turns as people write them, matched against the legal turns: a capture may be written
// from-to (11x27), with some or all of its landing squares (11x18x27), and the separator
// ('-' or 'x') is not checked against the kind of move. One matcher serves every reader.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
#include "rules/moves.h"

struct WrittenTurn {
  std::vector<int16_t> numbers;   // square numbers: the from-square, then landing squares
  std::string text;               // as written, for messages
};

// "22-18", "11x27", "23x14x5": false when the text is not square numbers joined by '-'
// or 'x'. The numbers are not checked against the board.
bool parseWrittenTurn(std::string_view text, WrittenTurn& turn);

// A capture that the rest of the game could not settle: the turn's index and the
// candidates, "11x18x27 and 11x20x27"; the first of them was taken.
struct UnsettledTurn {
  int turn;
  std::string candidates;
};

struct WrittenGameResult {
  int failedTurn = -1;                 // index of the first turn not played, -1: all played
  std::string reason;                  // why it was not, e.g. "is illegal"
  bool tooLong = false;                // it was legal but would pass maxEntries
  std::vector<UnsettledTurn> unsettled;
};

// Plays the turns from the position on board with color to move, jump by jump through
// playGameMove, so the record gains one entry per step or jump and color is the side to
// move after the last turn played. A written turn that matches several legal turns with
// different results is settled by the rest of the game: the candidate after which more of
// the following turns stay legal; when that cannot decide, the first in generation order,
// noted in unsettled. Stops before a turn that would take the record
// beyond maxEntries entries, and before any turn after the game's end by the rules of
// the variant's mode (in a king race, the first king).
WrittenGameResult playWrittenTurns(const GameVariant& variant, Position& position, Geometry& geometry,
                                   MoveStack& moveStack, GameRecord& gameRecord, const std::vector<WrittenTurn>& turns,
                                   int maxEntries);

// A legal turn of color as board indexes: the from-square, then every landing square.
struct LegalTurn {
  std::vector<int16_t> squares;
  bool capture = false;
};

// Every legal turn of color in generation order (the board is left as found).
std::vector<LegalTurn> legalTurns(Position& position, const Geometry& geometry, MoveStack& moveStack);
// The turn in the notation of the moves command: 22-18, 23x14x5.
std::string turnText(const Geometry& geometry, const LegalTurn& turn);
// Whether written names the same from-square, the same last square and, in order, some of
// the landing squares between.
bool turnMatches(const Geometry& geometry, const LegalTurn& turn, const std::vector<int16_t>& numbers);
// The squares a capture turn takes pieces from, sorted: two turns that take the same
// pieces from the same from-square to the same end leave the same position.
std::vector<int16_t> capturedSquares(const LegalTurn& turn);
