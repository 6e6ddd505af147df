// The tokens of a PDN file: tag pairs, moves and game results. Comments in braces, '%'
// escape lines, variations in parentheses, move numbers and annotation marks are read
// past here, so the reader sees only what makes a game.
#pragma once
#include <string>
#include <string_view>
#include <vector>

enum class PdnTokenKind { TAG, MOVE, RESULT };

struct PdnToken {
  PdnTokenKind kind;
  std::string name;    // a tag's name
  std::string text;    // a tag's value, a move ("11x27", separators as 'x' or '-'), a result
  int line;            // 1-based, for messages
};

// The tokens of text (UTF-8); on a malformed file false, with a one-line reason in error.
bool lexPdn(std::string_view text, std::vector<PdnToken>& tokens, std::string& error);

// text in double quotes for a message: cut after `most` bytes, control bytes shown as '?',
// so a message quoting the file stays one line.
std::string pdnQuoted(std::string_view text, size_t most);
// Tag values quoted in messages are cut after this many bytes.
constexpr size_t PDN_QUOTED_TAG_MAX = 60;
