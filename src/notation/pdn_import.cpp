// One PDN game played on the board and stored: the variant from GameType, the start from
// FEN, the moves matched against the legal turns, the comment from the tags.
#include <cstdlib>
#include <cstring>

#include "notation/pdn_charset.h"
#include "notation/pdn_import.h"
#include "notation/pdn_lexer.h"
#include "notation/pdn_read.h"
#include "notation/pdn_tags.h"
#include "rules/board.h"
#include "rules/game_file.h"
#include "rules/moves.h"
#include "rules/record.h"
#include "rules/written_turns.h"

namespace {

// Our own tags, written by the export only where standard PDN has no place for the value.
constexpr const char* COMMENT_TAG = "Comment";
constexpr const char* MEN_TAG = "MenPerSide";

// A tag value that says nothing: empty, "?", "-", "????.??.??" and the like.
bool says(const std::string* value) {
  return value != nullptr && value->find_first_not_of("?.- ") != std::string::npos;
}

const std::string* eitherTag(const PdnGame& game, const char* name, const char* italian) {
  const std::string* value = game.tag(name);
  return says(value) ? value : game.tag(italian);
}

constexpr const char* TITLE_SEPARATOR = ", ";
constexpr const char* PLAYERS_SEPARATOR = " - ";

void addPart(std::string& title, const std::string* part) {
  if (!says(part)) return;
  if (!title.empty()) title += TITLE_SEPARATOR;
  title += *part;
}

// "1998.05.17", "1975", "1998.??.??": digits first, then digits, dots and question marks.
bool looksLikeDate(const std::string& part) {
  constexpr size_t YEAR_DIGITS = 4;
  return part.size() >= YEAR_DIGITS && part[0] >= '0' && part[0] <= '9' &&
         part.find_first_not_of("0123456789.?") == std::string::npos;
}

struct Import {
  BoardRecords& board;
  const PdnGame& game;
  int number;
  GameFile& out;
  std::vector<std::string>& warnings;
  std::vector<int16_t> numbering;

  std::string fail(const std::string& why) const { return "game " + std::to_string(number) + ": " + why; }

  std::string setVariant() {
    PdnBoard pdn;
    std::string why = readGameType(game.tag("GameType"), pdn);
    if (!why.empty()) return why;
    int16_t men = defaultMenPerSide(pdn.width, pdn.height);
    if (const std::string* value = game.tag(MEN_TAG)) {
      const int most = pdn.width * pdn.height / 4;
      const int given = std::atoi(value->c_str());
      if (given < 1 || given > most || value->find_first_not_of("0123456789") != std::string::npos)
        return std::string(MEN_TAG) + " " + pdnQuoted(*value, PDN_QUOTED_TAG_MAX) + " is not 1 to " + std::to_string(most);
      men = static_cast<int16_t>(given);
    }
    board.variant = GameVariant{pdn.width, pdn.height, men, pdn.corner, NORMAL};
    setupBoard(board.variant, board.position, board.geometry, board.gameRecord);
    numbering = pdnNumbering(board.variant, board.geometry, pdn);
    return "";
  }

  // The FEN start, if any; a start equal to the variant's own counts as that.
  std::string setStart() {
    const std::string* fen = game.tag("FEN");
    out.fromStartPosition = 1;
    out.startColor = WHITE;
    if (fen == nullptr) return "";
    Board variantStart;
    std::memcpy(variantStart, board.position.board, sizeof variantStart);
    const std::string why = readFen(board, *fen, numbering);
    if (!why.empty()) return why;
    if (board.position.color == WHITE && std::memcmp(variantStart, board.position.board, sizeof variantStart) == 0) return "";
    out.fromStartPosition = 0;
    board.position.fromStartPosition = 0;
    out.startColor = board.position.color;
    std::memcpy(out.cells, board.position.board, sizeof out.cells);
    return "";
  }

  // The file's moves in our numbers, a capture written in pieces ("11x18 18x25") joined.
  std::vector<WrittenTurn> turns(std::vector<int>& lines) const {
    std::vector<WrittenTurn> list;
    for (size_t i = 0; i < game.moves.size(); ++i) {
      const PdnMove& move = game.moves[i];
      WrittenTurn turn;
      // A number too long to be a square is one that no board has.
      if (!parseWrittenTurn(move.text, turn)) turn.numbers = {0, 0};
      for (int16_t& n : turn.numbers) {
        n = n >= 1 && static_cast<size_t>(n) < numbering.size() ? numbering[static_cast<size_t>(n)] : 0;
      }
      if (i > 0 && !list.empty() && continuesCapture(game.moves[i - 1], move)) {
        list.back().numbers.insert(list.back().numbers.end(), turn.numbers.begin() + 1, turn.numbers.end());
        list.back().text += " " + move.text;
        continue;
      }
      list.push_back(std::move(turn));
      lines.push_back(move.line);
    }
    return list;
  }

  // "move 13 (black 11x27)": numbered in pairs from the start's side to move.
  std::string moveLabel(const WrittenTurn& turn, int index) const {
    const int offset = out.startColor == BLACK ? 1 : 0;
    const bool white = (index + offset) % 2 == 0;
    return "move " + std::to_string((index + offset) / 2 + 1) + " (" + (white ? "white " : "black ") + turn.text + ")";
  }

  std::string play() {
    std::vector<int> lines;
    const std::vector<WrittenTurn> written = turns(lines);
    board.gameRecord.recordCount = 0;
    board.position.continuingSquare = 0;
    board.position.captureContinues = 0;
    const WrittenGameResult played = playWrittenTurns(board.variant, board.position, board.geometry, board.moveStack,
                                                      board.gameRecord, written, GAME_FILE_MAX_MOVES);
    for (const UnsettledTurn& u : played.unsettled) {
      const WrittenTurn& turn = written[static_cast<size_t>(u.turn)];
      warnings.push_back("warning: " + fail(moveLabel(turn, u.turn) + " could be " + u.candidates + "; the first is taken"));
    }
    if (played.tooLong) return "has more than " + std::to_string(GAME_FILE_MAX_MOVES) + " moves: a game file holds no more";
    if (played.failedTurn >= 0) {
      const WrittenTurn& turn = written[static_cast<size_t>(played.failedTurn)];
      return moveLabel(turn, played.failedTurn) + " " + played.reason + " (line " +
             std::to_string(lines[static_cast<size_t>(played.failedTurn)]) + ")";
    }
    out.moveCount = board.gameRecord.recordCount;
    for (int16_t i = 0; i < board.gameRecord.recordCount; ++i) out.moves[i] = board.gameRecord.record[i + 1];
    return "";
  }

  // The stored game must read back as it was made: that checks the start position.
  std::string check() const {
    static uint8_t bytes[GAME_FILE_BYTES];
    static GameFile again;
    if (encodeGameFile(out, bytes) == 0) return "cannot be stored";
    if (parseGameFile(bytes, again) != GAME_FILE_OK)
      return std::string("the start position cannot be stored: ") + again.problem;
    return "";
  }

  std::string run() {
    out = GameFile{};
    if (!game.error.empty()) return fail(game.error);
    // A game ends with its result: without one it may be cut short, or the start of the next.
    if (game.result.empty()) {
      warnings.push_back("warning: game " + std::to_string(number) + " (line " + std::to_string(game.line) +
                         ") has no result marker at its end: it may be cut short");
    }
    std::string why = setVariant();
    if (why.empty()) {
      out.width = board.variant.width;
      out.height = board.variant.height;
      out.corner = board.variant.corner;
      out.menPerSide = board.variant.menPerSide;
      why = setStart();
    }
    // The start is checked before any move is tried on it: the generators and the capture
    // valuation rely on the piece limits the stored-game file keeps.
    if (why.empty()) why = check();
    if (why.empty()) why = play();
    if (why.empty()) {
      const std::string comment = utf8ToCp437(pdnGameTitle(game)).substr(0, GAME_COMMENT_SIZE - 1);
      std::memcpy(out.comment, comment.c_str(), comment.size() + 1);
      why = check();
    }
    return why.empty() ? "" : fail(why);
  }
};

}  // namespace

std::string pdnPlayers(const PdnGame& game) {
  const std::string* white = eitherTag(game, "White", "Bianco");
  const std::string* black = eitherTag(game, "Black", "Nero");
  if (!says(white) && !says(black)) return "";
  return (says(white) ? *white : std::string("?")) + PLAYERS_SEPARATOR + (says(black) ? *black : std::string("?"));
}

std::string pdnResult(const PdnGame& game) {
  const std::string* result = eitherTag(game, "Result", "Risultato");
  if (says(result)) return *result;
  return game.result.empty() ? "*" : game.result;
}

std::string pdnGameTitle(const PdnGame& game) {
  if (const std::string* comment = game.tag(COMMENT_TAG)) return *comment;
  std::string title = pdnPlayers(game);
  addPart(title, eitherTag(game, "Event", "Dati"));
  addPart(title, eitherTag(game, "Date", "Anno"));
  const std::string result = pdnResult(game);
  if (result != "*") addPart(title, &result);
  return title;
}

PdnTitleParts pdnTitleParts(const std::string& title) {
  std::vector<std::string> parts;
  for (size_t at = 0;;) {
    const size_t end = title.find(TITLE_SEPARATOR, at);
    parts.push_back(title.substr(at, end == std::string::npos ? std::string::npos : end - at));
    if (end == std::string::npos) break;
    at = end + std::strlen(TITLE_SEPARATOR);
  }
  PdnTitleParts found;
  if (parts.size() > 1 && isPdnResult(parts.back()) && parts.back() != "*") {
    found.result = parts.back();
    parts.pop_back();
  }
  if (parts.size() > 1 && looksLikeDate(parts.back())) {
    found.date = parts.back();
    parts.pop_back();
  }
  const size_t dash = parts.front().find(PLAYERS_SEPARATOR);
  if (dash != std::string::npos) {
    const std::string white = parts.front().substr(0, dash);
    const std::string black = parts.front().substr(dash + std::strlen(PLAYERS_SEPARATOR));
    if (white != "?") found.white = white;
    if (black != "?") found.black = black;
    parts.erase(parts.begin());
  }
  for (const std::string& part : parts) found.event += (found.event.empty() ? "" : TITLE_SEPARATOR) + part;
  return found;
}

std::string pdnGameToFile(BoardRecords& board, const PdnGame& game, int number, GameFile& out,
                          std::vector<std::string>& warnings) {
  Import import{board, game, number, out, warnings, {}};
  return import.run();
}
