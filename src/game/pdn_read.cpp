// A PDN file's tokens grouped into games: a game is its tags followed by its moves and
// ends with its result, with the next tag after its moves, or with the file.
#include "game/pdn_read.h"

#include "game/pdn_charset.h"
#include "game/pdn_lexer.h"

const std::string* PdnGame::tag(std::string_view name) const {
  for (const auto& [key, value] : tags) {
    if (key == name) return &value;
  }
  return nullptr;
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
