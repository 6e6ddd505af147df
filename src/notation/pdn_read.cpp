// A PDN file's tokens grouped into games: a game is its tags followed by its moves and
// ends with its result, with the next tag after its moves, or with the file.
#include "notation/pdn_read.h"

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
  PdnFile file;
  std::vector<PdnToken> tokens;
  if (!lexPdn(pdnTextAsUtf8(bytes), tokens, file.error)) return file;
  PdnGame game;
  const auto finish = [&] {
    if (!game.tags.empty() || !game.moves.empty() || !game.result.empty()) file.games.push_back(std::move(game));
    game = PdnGame{};
  };
  for (PdnToken& token : tokens) {
    if (game.line == 0) game.line = token.line;
    switch (token.kind) {
      case PdnTokenKind::TAG:
        if (!game.moves.empty()) {
          finish();
          game.line = token.line;
        }
        game.tags.emplace_back(std::move(token.name), std::move(token.text));
        break;
      case PdnTokenKind::MOVE:
        game.moves.push_back(PdnMove{std::move(token.text), token.line});
        break;
      case PdnTokenKind::RESULT:
        game.result = std::move(token.text);
        finish();
        break;
    }
  }
  finish();
  if (file.games.empty()) file.error = "no game in the file";
  return file;
}
