/*
 * Converts between the board and its one-character-per-square text, and judges whether a position
 * can be held. Reading checks the whole text before the first write, so a refused text never
 * reaches the board. The stricter reader needs the pieces in place for its second check, so it
 * writes them, tests the board and rolls back on failure. Refusals put their reason in the
 * caller's error string.
 */
#include "rules/position_text.h"

#include <cstdio>
#include <cstring>

#include "rules/board.h"

namespace {

// Paired by index with PIECE_CODES, so both must keep the same order. A brace list has no
// terminating NUL, so sizeof counts just the five characters.
constexpr char PIECE_CHARS[] = {'.', 'w', 'W', 'b', 'B'};
constexpr int16_t PIECE_CODES[] = {EMPTY, WHITE_MAN, WHITE_KING, BLACK_MAN, BLACK_KING};

// OFFBOARD for a character that is not in the text form.
int16_t codeOf(char c) {
  for (size_t i = 0; i < sizeof PIECE_CHARS; ++i) {
    if (PIECE_CHARS[i] == c) return PIECE_CODES[i];
  }
  return OFFBOARD;
}

// A character as a message may show it: control and non-ASCII bytes as \xNN.
std::string shown(char c) {
  // Plain char may be signed; without the cast a byte such as 0xE9 could be negative and would not
  // print as \xE9.
  const auto byte = static_cast<unsigned char>(c);
  if (byte >= ' ' && byte < 127) return std::string(1, c);
  char hex[8];
  std::snprintf(hex, sizeof hex, "\\x%02X", byte);
  return hex;
}

// Always returns false, so a check can set the message and fail in one return statement.
bool refuse(std::string& error, std::string text) {
  error = std::move(text);
  return false;
}

bool checkText(const Geometry& geometry, std::string_view text, std::string& error) {
  // Checked first because put reads one character for each playable square without testing the
  // length.
  if (text.size() != static_cast<size_t>(geometry.playableCount)) {
    return refuse(error, "needs " + std::to_string(geometry.playableCount) + " characters, one per square, not " +
                             std::to_string(text.size()));
  }
  for (size_t i = 0; i < text.size(); ++i) {
    if (codeOf(text[i]) == OFFBOARD) {
      return refuse(error, "'" + shown(text[i]) + "' at square " + std::to_string(i + 1) + " is not one of . w W b B");
    }
  }
  return true;
}

// A man stands on its crowning row: white men crown on the last row, black men on row 1.
bool onCrowningRow(const Geometry& geometry, int16_t code, int16_t number) {
  // Integer division gives the row: with a stride of 10, index 34 is on row 3. Kings match neither
  // test below.
  const int16_t row = static_cast<int16_t>(geometry.numberToSquare[number] / geometry.stride);
  return (code == WHITE_MAN && row == geometry.rows()) || (code == BLACK_MAN && row == 1);
}

// Expects text that has passed checkText. Writes the playable squares only; color and piece lists
// stay as they are.
void put(Position& position, const Geometry& geometry, std::string_view text) {
  for (int16_t n = 1; n <= geometry.playableCount; ++n) position.board[geometry.numberToSquare[n]] = codeOf(text[static_cast<size_t>(n - 1)]);
}

}  // namespace

char positionChar(int16_t code) {
  for (size_t i = 0; i < sizeof PIECE_CODES / sizeof PIECE_CODES[0]; ++i) {
    if (PIECE_CODES[i] == code) return PIECE_CHARS[i];
  }
  return '.';
}

std::string formatPosition(const Position& position, const Geometry& geometry) {
  std::string text;
  // A square number without a valid board index is written as '.', so the text keeps one character
  // per number.
  for (int16_t n = 1; n <= geometry.playableCount && n < NUMBER_TABLE_SIZE; ++n) {
    const int16_t index = geometry.numberToSquare[n];
    text += positionChar(index >= 0 && index < BOARD_CELLS ? position.board[index] : EMPTY);
  }
  return text;
}

bool readPositionText(Position& position, const Geometry& geometry, std::string_view text, std::string& error) {
  if (!checkText(geometry, text, error)) return false;
  put(position, geometry, text);
  return true;
}

bool placePositionText(const GameVariant& variant, Position& position, const Geometry& geometry, std::string_view text,
                       std::string& error) {
  if (!checkText(geometry, text, error)) return false;
  Board before;
  std::memcpy(before, position.board, sizeof before);
  put(position, geometry, text);
  // On failure error keeps the reason while the saved cells go back.
  if (positionHolds(variant, position, geometry, variant.menPerSide, error)) return true;
  std::memcpy(position.board, before, sizeof before);
  return false;
}

bool positionHolds(const GameVariant& variant, const Position& position, const Geometry& geometry, int16_t mostPieces,
                   std::string& error) {
  int pieces[2] = {0, 0};   // white, black
  for (int16_t n = 1; n <= geometry.playableCount; ++n) {
    const int16_t code = position.board[geometry.numberToSquare[n]];
    if (code == EMPTY) continue;
    // Any piece without the WHITE bit is counted as black. Men and kings count alike.
    const bool white = (code & WHITE) != 0;
    ++pieces[white ? 0 : 1];
    // Reported at the first such square, ahead of any complaint about the piece counts.
    if (onCrowningRow(geometry, code, n)) {
      return refuse(error, std::string("a ") + (white ? "white" : "black") + " man on square " + std::to_string(n) +
                               ", its crowning row");
    }
  }
  for (int side = 0; side < 2; ++side) {
    const char* name = side == 0 ? "white" : "black";
    if (pieces[side] == 0) return refuse(error, std::string(name) + " has no pieces");
    if (pieces[side] > mostPieces) {
      // The wording follows the limit: with 12 men a side, a limit of 12 reads "its 12 men" and a
      // limit of 30 reads "the 30 a side may have".
      const std::string most = mostPieces == variant.menPerSide ? "its " + std::to_string(mostPieces) + " men"
                                                                    : "the " + std::to_string(mostPieces) + " a side may have";
      return refuse(error, std::string(name) + " has " + std::to_string(pieces[side]) + " pieces, more than " + most);
    }
  }
  return true;
}
