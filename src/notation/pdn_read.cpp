// A PDN file's tokens grouped into games, each with its own encoding and its own faults.
#include "notation/pdn_read.h"

#include <algorithm>
#include <climits>

#include "notation/pdn_charset.h"
#include "notation/pdn_lexer.h"

const std::string* PdnGame::tag(std::string_view name) const {
  for (const auto& [key, value] : tags) {
    if (key == name) return &value;
  }
  return nullptr;
}

namespace {

std::string_view firstNumber(std::string_view move) { return move.substr(0, move.find_first_of("-x")); }
std::string_view lastNumber(std::string_view move) { return move.substr(move.find_last_of("-x") + 1); }

// The same number however many leading zeros either has: "018" is 18.
bool sameNumber(std::string_view a, std::string_view b) {
  while (a.size() > 1 && a.front() == '0') a.remove_prefix(1);
  while (b.size() > 1 && b.front() == '0') b.remove_prefix(1);
  return a == b;
}

// The tokens grouped into games: a game is its tags followed by its moves and ends with its
// result, with the next tag after its moves or its fault, or with the file.
struct GameReader {
  PdnFile& file;
  PdnGame game{};
  long lastNumber = 0;

  void take(PdnToken& token) {
    if (game.line == 0) game.line = token.line;
    switch (token.kind) {
      case PdnTokenKind::TAG:
        if (!game.moves.empty() || !game.error.empty()) {
          finish();
          game.line = token.line;
        }
        game.tags.emplace_back(std::move(token.name), std::move(token.text));
        break;
      case PdnTokenKind::MOVE: game.moves.push_back(PdnMove{std::move(token.text), token.line}); break;
      case PdnTokenKind::NUMBER: number(token); break;
      case PdnTokenKind::ERROR:
        // A fault in the tags after a game's moves begins the next game.
        if (token.name == PDN_TAG_FAULT && !game.moves.empty()) {
          finish();
          game.line = token.line;
        }
        refuse(token.text);
        break;
      case PdnTokenKind::RESULT:
        game.result = std::move(token.text);
        finish();
        break;
    }
  }

  // Within a game white's move numbers ("12.") rise and black's ("12...") never fall below
  // them: a number that goes back is a game run into the next without its result.
  void number(const PdnToken& token) {
    constexpr size_t DIGITS_MOST = 9;
    const size_t digits = token.text.find('.');
    const bool white = token.text.size() == digits + 1;
    const long n = digits > DIGITS_MOST ? LONG_MAX : std::stol(token.text.substr(0, digits));
    if (white ? n <= lastNumber : n < lastNumber) {
      refuse("line " + std::to_string(token.line) + ": move number " + token.text + " after " +
             std::to_string(lastNumber) + " begins another game (is the result missing before it?)");
    }
    lastNumber = std::max(lastNumber, n);
  }

  void refuse(const std::string& why) {
    if (game.error.empty()) game.error = why;
  }

  void finish() {
    if (!game.tags.empty() || !game.moves.empty() || !game.result.empty() || !game.error.empty()) {
      decodeTags(game);
      file.games.push_back(std::move(game));
    }
    game = PdnGame{};
    lastNumber = 0;
  }

  // A game's tags are UTF-8 when all of them are, else all Latin-1: one file may hold both.
  static void decodeTags(PdnGame& game) {
    for (const auto& tag : game.tags) {
      if (!isUtf8(tag.second)) {
        for (auto& [name, value] : game.tags) value = latin1ToUtf8(value);
        return;
      }
    }
  }
};

}  // namespace

bool continuesCapture(const PdnMove& previous, const PdnMove& move) {
  return previous.text.find('x') != std::string::npos && move.text.find('x') != std::string::npos &&
         sameNumber(lastNumber(previous.text), firstNumber(move.text));
}

size_t pdnTurnCount(const PdnGame& game) {
  size_t turns = 0;
  for (size_t i = 0; i < game.moves.size(); ++i) {
    if (i == 0 || !continuesCapture(game.moves[i - 1], game.moves[i])) ++turns;
  }
  return turns;
}

PdnFile parsePdn(std::string_view bytes) {
  constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";
  if (bytes.substr(0, BYTE_ORDER_MARK.size()) == BYTE_ORDER_MARK) bytes.remove_prefix(BYTE_ORDER_MARK.size());
  PdnFile file;
  GameReader reader{file};
  for (PdnToken& token : lexPdn(bytes)) reader.take(token);
  reader.finish();
  if (file.games.empty()) file.error = "no game in the file";
  return file;
}
