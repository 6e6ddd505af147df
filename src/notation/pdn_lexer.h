// The tokens of a PDN file: tag pairs, moves and game results. Comments in braces, '%'
// escape lines, variations in parentheses, move numbers and annotation marks are read
// past here, so the reader sees only what makes a game.
#pragma once
#include <string>
#include <string_view>
#include <vector>

// NUMBER: a move number, "12." before white's move or "12..." before black's; ERROR: text is why the file cannot be read
// there ("line 7: a comment opened here is never closed"), and the tokens go on from the
// next game's tags.
enum class PdnTokenKind { TAG, MOVE, RESULT, NUMBER, ERROR };

constexpr const char* PDN_TAG_FAULT = "tag";   // an ERROR token's name for a fault in a tag line

struct PdnToken {
  PdnTokenKind kind;
  std::string name;    // a tag's name; PDN_TAG_FAULT for an error in a tag line
  std::string text;    // a tag's value (bytes as in the file), a move ("11x27", separators as
                       // 'x' or '-'), a result, a move number, an error
  int line;            // 1-based, for messages
};

// The tokens of text (UTF-8 or Latin-1: only ASCII delimits them). Where the text is
// malformed an ERROR token stands for what could not be read, up to the next line that
// opens a tag after a line of moves: the games before and after it are read all the same.
std::vector<PdnToken> lexPdn(std::string_view text);

// Whether word is one of the games' termination markers: "1-0", "0-1", "1/2-1/2", "*", ...
bool isPdnResult(std::string_view word);

// text in double quotes for a message: cut after `most` bytes, control bytes shown as '?',
// so a message quoting the file stays one line.
std::string pdnQuoted(std::string_view text, size_t most);
// Tag values quoted in messages are cut after this many bytes.
constexpr size_t PDN_QUOTED_TAG_MAX = 60;
