// GameType and FEN. The file's board is seen from white's side with white at the bottom,
// so its top row is our row `height` and its left column our column `width`: our own
// numbering starts at the top left and runs along the rows, as Italian files number.
#include "notation/pdn_tags.h"

#include <string_view>

#include "notation/pdn_lexer.h"
#include "rules/board.h"
#include "rules/position_text.h"

namespace {

std::string quoted(const std::string& value) { return pdnQuoted(value, PDN_QUOTED_TAG_MAX); }

constexpr int16_t ITALIAN_GAME_TYPE = 22;
constexpr int16_t STANDARD_SIZE = 8;
// The refusal in readBoardSize spells these limits out as "4 to 10", so a change here needs the
// same change in that text.
constexpr int16_t SMALLEST_SIZE = 4;
constexpr int16_t LARGEST_SIZE = 10;

struct OtherGame {
  int number;
  const char* name;
};
// Serves only to name the game in a refusal. 22 is absent because readGameType accepts it before
// otherGame is reached, and a number not listed gets the plain message without a name.
constexpr OtherGame OTHER_GAMES[] = {
    {0, "chess"}, {1, "Chinese chess"}, {20, "international draughts"}, {21, "English draughts"},
    {23, "American pool checkers"}, {24, "Spanish draughts"}, {25, "Russian draughts"},
    {26, "Brazilian draughts"}, {27, "Canadian draughts"}, {28, "Portuguese draughts"},
    {29, "Czech draughts"}, {30, "Turkish draughts"}, {31, "Thai draughts"}, {40, "Frisian draughts"},
    {41, "Spantsiretti draughts"}, {50, "Othello"}};

std::string trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return std::string(s);
}

// The result has at least one part, since an empty text gives one empty string, so callers may
// read element 0 unchecked. Empty parts are kept: "a,,b" gives three and a closing separator adds
// an empty last one, which keeps the fields in their positions.
std::vector<std::string> split(std::string_view s, char separator) {
  std::vector<std::string> parts;
  for (;;) {
    const size_t end = s.find(separator);
    parts.push_back(trimmed(s.substr(0, end)));
    if (end == std::string_view::npos) return parts;
    s.remove_prefix(end + 1);
  }
}

// A whole number of at most four digits, else -1.
int smallNumber(std::string_view s) {
  // The limit of four characters keeps n at 9999 or below, so the sum below cannot overflow.
  // Leading zeros count towards it: "0021" is 21, "00021" is refused.
  if (s.empty() || s.size() > 4) return -1;
  int n = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n;
}

std::string otherGame(int number) {
  for (const OtherGame& game : OTHER_GAMES) {
    if (game.number == number) return std::string("GameType ") + std::to_string(number) + " is " + game.name +
                                      ", not Italian draughts";
  }
  return "GameType " + std::to_string(number) + " is not Italian draughts";
}

// The bottom-left square, our (row 1, column width), is playable exactly when the
// invert flag is 0.
int16_t cornerFor(int16_t width, bool bottomLeftPlayable) {
  // A square is playable when (row + column) % 2 differs from corner. At width 8 the bottom-left
  // square has parity 9 % 2 = 1, so a playable one gives corner 0 and an unplayable one corner 1.
  const int16_t bottomLeftParity = static_cast<int16_t>((1 + width) % 2);
  return bottomLeftPlayable ? static_cast<int16_t>(1 - bottomLeftParity) : bottomLeftParity;
}

std::string readBoardSize(const std::string& text, const char* what, int16_t& size) {
  const int n = smallNumber(text);
  // Text that is not a number comes back as -1 and fails the lower bound, so one message serves
  // both cases; size is then left as it was.
  if (n < SMALLEST_SIZE || n > LARGEST_SIZE)
    return std::string("GameType's board ") + what + " " + quoted(text) + " is outside 4 to 10";
  size = static_cast<int16_t>(n);
  return "";
}

// One FEN piece list ("21-32", "K5,9,12"): places pieces of side on board.
std::string placeFenPieces(Position& position, const Geometry& geometry, const std::string& list, Side side,
                           const std::vector<int16_t>& numbering) {
  if (list.empty()) return "";
  for (const std::string& item : split(list, ',')) {
    std::string_view squares = item;
    // One K covers the whole item, so "K5-7" places three kings; this is the form appendRun
    // writes.
    const bool king = !squares.empty() && squares.front() == 'K';
    if (king) squares.remove_prefix(1);
    const size_t dash = squares.find('-');
    const int first = smallNumber(trimmed(squares.substr(0, dash)));
    const int last = dash == std::string_view::npos ? first : smallNumber(trimmed(squares.substr(dash + 1)));
    // smallNumber's -1 is caught on either side of the dash: as first it is below 1, as last it is
    // below first. Square 0 and falling ranges such as 32-21 end here too.
    if (first < 1 || last < first) return "FEN square list " + quoted(item) + " is not like 5, K5 or 21-32";
    for (int n = first; n <= last; ++n) {
      // The list counts in the file's numbers, and numbering turns them into ours. A range may run
      // up to 9999, so the size is checked before indexing, and the loop stops at the first number
      // past the board.
      const int16_t ours = static_cast<size_t>(n) < numbering.size() ? numbering[static_cast<size_t>(n)] : 0;
      if (ours == 0) return "FEN square " + std::to_string(n) + " is not on the board";
      int16_t& cell = position.board[geometry.numberToSquare[ours]];
      // This relies on readFen having emptied the playable squares first. It also catches a square
      // claimed by both sides, as the two lists are placed on the same board.
      if (cell != EMPTY) return "FEN square " + std::to_string(n) + " is given twice";
      // The low bit marks a king; fenPieces tests the same bit when writing.
      cell = static_cast<int16_t>(side | (king ? 1 : 0));
    }
  }
  return "";
}

void appendRun(std::string& list, bool king, int16_t first, int16_t last) {
  if (!list.empty()) list += ',';
  if (king) list += 'K';
  list += std::to_string(first);
  if (last > first) list += '-' + std::to_string(last);
}

// One side's pieces as a FEN list: men and kings each in runs of consecutive numbers.
std::string fenPieces(const Position& position, const Geometry& geometry, Side side) {
  std::string list;
  for (int16_t kind : {static_cast<int16_t>(side), static_cast<int16_t>(side | 1)}) {
    for (int16_t n = 1; n <= geometry.playableCount; ++n) {
      if (position.board[geometry.numberToSquare[n]] != kind) continue;
      // Men on 1, 2, 3 and 5 give "1-3,5": the run grows from 1 to 3, stops at the different cell
      // on 4, and n resumes after the run. The playableCount bound keeps last + 1 within the
      // numbered squares.
      int16_t last = n;
      while (last < geometry.playableCount && position.board[geometry.numberToSquare[last + 1]] == kind) ++last;
      appendRun(list, (kind & 1) != 0, n, last);
      n = last;
    }
  }
  return list;
}

}  // namespace

// The checks run from left to right and the first fault is returned. By then pdn may hold some of
// the fields already read, so it describes the file's board only when the result is "".
std::string readGameType(const std::string* value, PdnBoard& pdn) {
  // The defaults are what a missing, blank or bare "22" tag means, so those early returns need set
  // nothing.
  pdn = PdnBoard{};
  if (value == nullptr || trimmed(*value).empty()) return "";
  const std::vector<std::string> fields = split(*value, ',');
  const int type = smallNumber(fields[0]);
  if (type < 0) return "GameType " + quoted(*value) + " does not begin with a game number";
  if (type != ITALIAN_GAME_TYPE) return otherGame(type);
  if (fields.size() == 1) return "";
  if (fields.size() != 5 && fields.size() != 6)
    return "GameType " + quoted(*value) + " is not like 22 or 22,W,8,8,N2,1";
  if (fields[1] != "W") return "GameType " + quoted(*value) + ": here white always moves first";
  std::string why = readBoardSize(fields[2], "width", pdn.width);
  if (why.empty()) why = readBoardSize(fields[3], "height", pdn.height);
  if (!why.empty()) return why;
  const std::string& notation = fields[4];
  if (notation.size() != 2 || notation[1] < '0' || notation[1] > '3')
    return "GameType's notation " + quoted(notation) + " is not like N2";
  if (notation[0] != 'N') return "GameType's notation " + quoted(notation) + " is not numeric; only numbered squares are read";
  // The digit was checked to be 0 to 3 above, so the cast lands on one of the four enumerators.
  pdn.firstSquare = static_cast<PdnFirstSquare>(notation[1] - '0');
  // A five-field value counts as invert 0: "22,W,8,8,N2" gives corner 0, whereas a bare "22" keeps
  // the default corner 1.
  const std::string invert = fields.size() == 6 ? fields[5] : "0";
  if (invert != "0" && invert != "1") return "GameType's invert flag " + quoted(invert) + " is neither 0 nor 1";
  // Must follow the reading of the width, whose parity decides the corner.
  pdn.corner = cornerFor(pdn.width, invert == "0");
  return "";
}

std::string gameTypeText(int16_t width, int16_t height, int16_t corner) {
  // The short form is right only while these values equal PdnBoard's defaults, which readGameType
  // gives back for "22".
  if (width == STANDARD_SIZE && height == STANDARD_SIZE && corner == 1) return std::to_string(ITALIAN_GAME_TYPE);
  // The reverse of cornerFor. For a 10 by 8 board with corner 1, (1 + 10) % 2 is 1, equal to
  // corner, so the bottom-left square is not playable and the text is "22,W,10,8,N2,1".
  const bool bottomLeftPlayable = (1 + width) % 2 != corner;
  return std::to_string(ITALIAN_GAME_TYPE) + ",W," + std::to_string(width) + "," + std::to_string(height) + ",N2," +
         (bottomLeftPlayable ? "0" : "1");
}

// Walks the board in the file's order, from the corner holding its square 1 along the rows, and
// appends our number for each playable square met. With BOTTOM_RIGHT the walk starts at our row 1,
// column 1; with TOP_LEFT at row height, column width.
std::vector<int16_t> pdnNumbering(const GameVariant& variant, const Geometry& geometry, const PdnBoard& pdn) {
  std::vector<int16_t> numbering(1, 0);
  const bool fromTop = pdn.firstSquare == PdnFirstSquare::TOP_LEFT || pdn.firstSquare == PdnFirstSquare::TOP_RIGHT;
  const bool fromLeft = pdn.firstSquare == PdnFirstSquare::TOP_LEFT || pdn.firstSquare == PdnFirstSquare::BOTTOM_LEFT;
  for (int16_t r = 0; r < variant.height; ++r) {
    const int16_t row = fromTop ? static_cast<int16_t>(variant.height - r) : static_cast<int16_t>(r + 1);
    for (int16_t c = 0; c < variant.width; ++c) {
      // The left column is our column `width`.
      const int16_t column = fromLeft ? static_cast<int16_t>(variant.width - c) : static_cast<int16_t>(c + 1);
      const int16_t ours = geometry.squareNumber[geometry.squareIndex(column, row)];
      // Unplayable squares have number 0 and use up none of the file's numbers. The vector ends at
      // the last playable square, so a reader must check its size before indexing.
      if (ours != 0) numbering.push_back(ours);
    }
  }
  return numbering;
}

// Changes the board as it goes: after a refusal past the side-to-move check, the old pieces are
// gone and the new ones may be partly placed.
std::string readFen(BoardRecords& board, const std::string& value, const std::vector<int16_t>& numbering) {
  std::string text = trimmed(value);
  // A FEN may close with a full stop; left in, it would make the last square "12." fail as a
  // number.
  if (!text.empty() && text.back() == '.') text.pop_back();
  const std::vector<std::string> fields = split(text, ':');
  if (fields[0] != "W" && fields[0] != "B") return "FEN " + quoted(value) + " does not begin with W or B, the side to move";
  // Clears what the set-up placed, or placeFenPieces would report those squares as given twice.
  for (int16_t n = 1; n <= board.geometry.playableCount; ++n) board.position.board[board.geometry.numberToSquare[n]] = EMPTY;
  board.position.color = fields[0] == "W" ? WHITE : BLACK;
  for (size_t i = 1; i < fields.size(); ++i) {
    const std::string& field = fields[i];
    if (field.empty()) continue;
    // Fields other than the two piece lists (move counters) say nothing about the position.
    if (field[0] != 'W' && field[0] != 'B') continue;
    const std::string why = placeFenPieces(board.position, board.geometry, trimmed(std::string_view(field).substr(1)),
                                           field[0] == 'W' ? WHITE : BLACK, numbering);
    if (!why.empty()) return why;
  }
  std::string why;
  // Judged only once both lists are placed, because the pieces of one side alone are not yet the
  // position.
  if (!positionHolds(board.variant, board.position, board.geometry, static_cast<int16_t>(board.variant.width * board.variant.height / 4),
                     why))
    return "FEN " + quoted(value) + ": " + why;
  return "";
}

// Squares go out under our own numbers, which agrees with the N2 that gameTypeText writes. A side
// without pieces leaves a bare "W" or "B" field, which readFen takes as an empty list.
std::string fenText(const Position& position, const Geometry& geometry) {
  return std::string(position.color == WHITE ? "W" : "B") + ":W" + fenPieces(position, geometry, WHITE) + ":B" +
         fenPieces(position, geometry, BLACK);
}
