// One PDN game made a stored game: played on the board through the turn matcher, with its
// comment from the tags.
#pragma once
#include <string>
#include <vector>

#include "notation/pdn_read.h"
#include "rules/board_records.h"

struct GameFile;

// Plays game on board's records and fills out with it as a stored game. number is the game's
// place in its file, for messages. Returns "" or a one-line reason; warnings receive the
// captures the game could not settle (one line each).
std::string pdnGameToFile(BoardRecords& board, const PdnGame& game, int number, GameFile& out,
                          std::vector<std::string>& warnings);

// "White - Black" from the tags (standard or Italian), "" when neither player is named.
std::string pdnPlayers(const PdnGame& game);
// The result from the tags, else the game's termination marker, else "*".
std::string pdnResult(const PdnGame& game);
// The players, the event, the date and the result as the game's tags give them, or the
// comment a stored game was exported with; in UTF-8.
std::string pdnGameTitle(const PdnGame& game);

// What a title of pdnGameTitle's making shows of the tags it came from: the players of a
// first part "White - Black" ("?" for one not named), a date ("1998.05.17") and a result
// ("1-0") at its end, and the rest as the event. A title of another making may come apart
// otherwise; pdnGameTitle of these parts gives the title back when it was of that making.
struct PdnTitleParts {
  std::string white, black, event, date, result;
};
PdnTitleParts pdnTitleParts(const std::string& title);
