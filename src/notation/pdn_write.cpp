// The export: every stored turn is found among the legal turns of its position, written
// from-to when that names it alone, and checked against the federation's fourth capture
// rule, which ours does not follow in full.
#include "notation/pdn_write.h"

#include <climits>
#include <vector>

#include "notation/pdn_charset.h"
#include "notation/pdn_import.h"
#include "notation/pdn_read.h"
#include "notation/pdn_tags.h"
#include "rules/board.h"
#include "rules/game_end.h"
#include "rules/game_file.h"
#include "rules/moves.h"
#include "rules/record.h"
#include "rules/written_turns.h"

namespace {

constexpr size_t LINE_LENGTH_MAX = 80;
constexpr int NO_KING = INT_MAX;

std::string escaped(const std::string& value) {
  std::string out;
  for (char c : value) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out;
}

std::string tagLine(const std::string& name, const std::string& value) {
  return "[" + name + " \"" + escaped(value) + "\"]\n";
}

// Where the turn first takes a king, counting its captures from 1.
int firstKingTaken(const Position& position, const LegalTurn& turn) {
  if (!turn.capture) return NO_KING;
  for (size_t i = 1; i < turn.squares.size(); ++i) {
    if ((position.board[(turn.squares[i - 1] + turn.squares[i]) / 2] & 1) != 0) return static_cast<int>(i);
  }
  return NO_KING;
}

// The stored entries from `at` on that make up this legal turn, if they do.
bool entriesMake(const GameFile& game, int at, const LegalTurn& turn) {
  if (at + static_cast<int>(turn.squares.size()) - 1 > game.moveCount) return false;
  for (size_t i = 1; i < turn.squares.size(); ++i) {
    if (game.moves[at + static_cast<int>(i) - 1] != recordEntry(turn.squares[i - 1], turn.squares[i])) return false;
  }
  return true;
}

// From-to when the import would take this very turn for it, else every landing square.
std::string notation(const Geometry& geometry, const std::vector<LegalTurn>& legal, size_t played) {
  const LegalTurn& turn = legal[played];
  const std::vector<int16_t> fromTo = {geometry.squareNumber[turn.squares.front()], geometry.squareNumber[turn.squares.back()]};
  for (size_t i = 0; i < legal.size(); ++i) {
    if (i == played || !turnMatches(geometry, legal[i], fromTo)) continue;
    if (i < played || capturedSquares(legal[i]) != capturedSquares(turn)) return turnText(geometry, turn);
  }
  return std::to_string(fromTo[0]) + (turn.capture ? "x" : "-") + std::to_string(fromTo[1]);
}

// A comment when the federation would have the king taken sooner by another sequence.
std::string federationNote(const Position& position, const Geometry& geometry, const std::vector<LegalTurn>& legal,
                           size_t played) {
  const int mine = firstKingTaken(position, legal[played]);
  for (const LegalTurn& other : legal) {
    if (firstKingTaken(position, other) < mine) {
      return "{played under our capture rules; the federation's would take a king sooner, as " + turnText(geometry, other) +
             " does}";
    }
  }
  return "";
}

// "1-0", "0-1" or "*" for the position on board, by the mode's game-over rule.
std::string resultText(BoardRecords& board, GameMode mode) {
  const int16_t winner = gameWinner(board.position, board.geometry, board.moveStack, mode);
  if (winner == 0) return "*";
  return winner == WHITE ? "1-0" : "0-1";
}

// Words joined by spaces into lines of at most LINE_LENGTH_MAX characters.
std::string wrapped(const std::vector<std::string>& words) {
  std::string text, line;
  for (const std::string& word : words) {
    if (!line.empty() && line.size() + 1 + word.size() > LINE_LENGTH_MAX) {
      text += line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
  }
  if (!line.empty()) text += line + "\n";
  return text;
}

void addComment(std::vector<std::string>& words, const std::string& comment) {
  size_t at = 0;
  while (at < comment.size()) {
    size_t end = comment.find(' ', at);
    if (end == std::string::npos) end = comment.size();
    words.push_back(comment.substr(at, end - at));
    at = end + 1;
  }
}

}  // namespace

std::string writePdn(BoardRecords& board, const GameFile& game, GameMode mode, std::string& text) {
  installGameFile(board.variant, board.position, board.geometry, board.gameRecord, game);
  board.gameRecord.recordCount = 0;
  board.position.continuingSquare = 0;
  board.position.captureContinues = 0;
  const bool defaultMen = game.menPerSide == defaultMenPerSide(game.width, game.height);
  const std::string fen = fenText(board.position, board.geometry);

  std::vector<std::string> words;
  int turn = 0;
  const int offset = board.position.color == BLACK ? 1 : 0;
  for (int at = 0; at < game.moveCount; ++turn) {
    const std::vector<LegalTurn> legal = legalTurns(board.position, board.geometry, board.moveStack);
    size_t played = 0;
    while (played < legal.size() && !entriesMake(game, at, legal[played])) ++played;
    if (played == legal.size()) {
      return "entry " + std::to_string(at + 1) + " does not begin a legal turn for " +
             (board.position.color == WHITE ? "white" : "black") + " (a capture left incomplete, or a move out of turn)";
    }
    // The move number stays on the line of its move.
    const std::string number = std::to_string((turn + offset) / 2 + 1);
    const std::string prefix = board.position.color == WHITE ? number + ". " : turn == 0 ? number + "... " : "";
    words.push_back(prefix + notation(board.geometry, legal, played));
    addComment(words, federationNote(board.position, board.geometry, legal, played));
    const LegalTurn& chosen = legal[played];
    for (size_t i = 1; i < chosen.squares.size(); ++i) {
      if (playGameMove(board.position, board.geometry, board.moveStack, board.gameRecord, chosen.squares[i - 1],
                       chosen.squares[i]) != 0)
        return "a legal turn was refused in play";
    }
    board.position.color = opponent(board.position.color);
    at += static_cast<int>(chosen.squares.size()) - 1;
  }
  // The end position decides the result where it can; else the one the comment carries,
  // as an imported game's title does.
  const std::string comment = cp437ToUtf8(game.comment);
  const PdnTitleParts title = pdnTitleParts(comment);
  std::string result = resultText(board, mode);
  if (result == "*" && !title.result.empty()) result = title.result;
  words.push_back(result);

  // The tags as a reader sees them: the players, event and date the comment shows, and a
  // Comment tag of ours exactly when the tags alone would give another title.
  PdnGame tags;
  for (const auto& [name, value] : {std::pair<const char*, const std::string&>{"Event", title.event},
                                    {"Date", title.date}, {"White", title.white}, {"Black", title.black}}) {
    if (!value.empty()) tags.tags.emplace_back(name, value);
  }
  tags.tags.emplace_back("GameType", gameTypeText(game.width, game.height, game.corner));
  if (!defaultMen) tags.tags.emplace_back("MenPerSide", std::to_string(game.menPerSide));
  if (game.fromStartPosition == 0 || !defaultMen) tags.tags.emplace_back("FEN", fen);
  tags.tags.emplace_back("Result", result);
  if (pdnGameTitle(tags) != comment) tags.tags.emplace(tags.tags.begin(), "Comment", comment);
  text.clear();
  for (const auto& [name, value] : tags.tags) text += tagLine(name, value);
  text += "\n" + wrapped(words) + "\n";
  return "";
}
