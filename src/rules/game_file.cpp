// Reading and writing the stored-game file. A file is checked in full before anything
// uses it: the board, the generators and the engine's fixed tables rely on the variant
// limits, on the border of OFFBOARD cells and on the piece codes.
#include "rules/game_file.h"

#include <cstring>

namespace {

// Low byte first: 0x58 then 0x1B reads as 7000. A word above 32767 comes back negative, so the
// range checks in parseGameFile must test the lower bound too.
int16_t readWord(const uint8_t* bytes, int32_t word) {
  return static_cast<int16_t>(bytes[2 * word] | (bytes[2 * word + 1] << 8));
}

// Masking after the shift keeps negative values intact: OFFBOARD, -8, is stored as F8 FF and
// readWord restores it.
void putWord(uint8_t* bytes, int32_t word, int16_t value) {
  bytes[2 * word] = static_cast<uint8_t>(value & 0xFF);
  bytes[2 * word + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

// Stores the pointer, not a copy, so the reason must outlive game; the callers here pass string
// literals.
int16_t refuse(GameFile& game, const char* why) {
  game.problem = why;
  return GAME_FILE_BAD;
}

// Must agree with the parity test in markSquares, or a valid start position would be refused.
bool isPlayable(int16_t row, int16_t column, int16_t corner) {
  return (row + column) % 2 != corner;
}

// The start position: border and light squares OFFBOARD, playable squares empty or a
// piece, and no side with more pieces than the variant allows men.
int16_t checkStartPosition(GameFile& game) {
  const int16_t stride = game.width + 2;
  const int16_t last = gameFileLastCell(game.width, game.height);
  // The cap comes from the board's area, not from the file's menPerSide, and kings count toward
  // it: 16 pieces a side on 8 by 8, 6 on 5 by 5.
  const int16_t limit = static_cast<int16_t>(game.width * game.height / 4);
  int16_t white = 0, black = 0;
  for (int16_t i = 0; i <= last; ++i) {
    // The last cell lies just past the padded board: on 8 by 8, cell 100 becomes row 10, column 0,
    // so it counts as outside and must hold OFFBOARD.
    const int16_t row = static_cast<int16_t>(i / stride), column = static_cast<int16_t>(i % stride);
    const bool inside = row >= 1 && row <= game.height && column >= 1 && column <= game.width;
    const int16_t code = game.cells[i];
    if (!inside || !isPlayable(row, column, game.corner)) {
      if (code != OFFBOARD) return refuse(game, "a piece or code outside the playable squares");
      continue;
    }
    switch (code) {
      case EMPTY: break;
      case WHITE_MAN: case WHITE_KING: ++white; break;
      case BLACK_MAN: case BLACK_KING: ++black; break;
      // OFFBOARD on a playable square also ends here.
      default: return refuse(game, "an unknown cell code in the start position");
    }
  }
  if (white > limit || black > limit) return refuse(game, "too many pieces in the start position");
  return GAME_FILE_OK;
}

}  // namespace

// One more than Geometry::lastSquare: 100 against 99 on 8 by 8. The reader, the writer and the
// comment's offset all depend on this same value.
int16_t gameFileLastCell(int16_t width, int16_t height) {
  return static_cast<int16_t>((height + 2) * (width + 2));
}

int16_t parseGameFile(const uint8_t* bytes, GameFile& game) {
  game.problem = "";
  const int16_t first = readWord(bytes, 0);
  // This bounds n to 0 to 1000 before it is used to index the moves or to find the words behind
  // them.
  if (first < GAME_FILE_BASE || first > GAME_FILE_BASE + GAME_FILE_MAX_MOVES) return GAME_FILE_NOT_GAME;
  const int16_t n = first - GAME_FILE_BASE;
  game.moveCount = n;
  // The cast back to unsigned restores entries whose from-index is 128 or more, which readWord
  // returns as negative.
  for (int16_t i = 0; i < n; ++i) game.moves[i] = static_cast<uint16_t>(readWord(bytes, 1 + i));
  game.width = readWord(bytes, n + 1);
  game.height = readWord(bytes, n + 2);
  game.corner = readWord(bytes, n + 3);
  game.fromStartPosition = readWord(bytes, n + 4);
  game.startColor = readWord(bytes, n + 5);
  game.menPerSide = readWord(bytes, n + 6);
  // The size must be accepted before any cell is read, since it decides how many there are: at
  // most 145, on 10 by 10, which fits BOARD_CELLS.
  if (game.width < 4 || game.width > 10 || game.height < 4 || game.height > 10)
    return refuse(game, "the board size is outside 4 to 10");
  if (game.corner != 0 && game.corner != 1) return refuse(game, "the corner is neither 0 nor 1");
  if (game.menPerSide < 1 || game.menPerSide > game.width * game.height / 4)
    return refuse(game, "the men per side are outside 1 to width x height / 4");

  // The limits above keep every word below within the bytes read.
  int32_t commentWord = n + 10;
  std::memset(game.cells, 0, sizeof game.cells);
  if (game.fromStartPosition == 0) {
    if (game.startColor != WHITE && game.startColor != BLACK)
      return refuse(game, "the side to move is neither 4 (white) nor 2 (black)");
    const int16_t last = gameFileLastCell(game.width, game.height);
    // Cells start at word n + 8; word n + 7 is skipped, as is the word between the last cell and
    // the comment.
    for (int16_t i = 0; i <= last; ++i) game.cells[i] = readWord(bytes, n + 8 + i);
    // The check has already filled in game.problem.
    if (checkStartPosition(game) != GAME_FILE_OK) return GAME_FILE_BAD;
    commentWord = n + last + 10;
  }

  // A comment without its zero within 199 characters is cut there.
  const uint8_t* comment = bytes + 2 * commentWord;
  int32_t length = 0;
  // The bounds are tested before the byte is read, and stopping at 199 characters leaves room for
  // the zero.
  while (length < GAME_COMMENT_SIZE - 1 && 2 * commentWord + length < GAME_FILE_BYTES && comment[length] != 0)
    ++length;
  std::memcpy(game.comment, comment, static_cast<size_t>(length));
  game.comment[length] = 0;
  return GAME_FILE_OK;
}

int32_t encodeGameFile(const GameFile& game, uint8_t* bytes) {
  // Both limits are checked before the first write, so a refused game leaves bytes untouched.
  if (game.moveCount < 0 || game.moveCount > GAME_FILE_MAX_MOVES) return 0;
  if (game.width < 4 || game.width > 10 || game.height < 4 || game.height > 10) return 0;
  // Gives the skipped words and everything after the comment the zeros that parseGameFile expects.
  std::memset(bytes, 0, GAME_FILE_BYTES);
  const int16_t n = game.moveCount;
  putWord(bytes, 0, static_cast<int16_t>(GAME_FILE_BASE + n));
  for (int16_t i = 0; i < n; ++i) putWord(bytes, 1 + i, static_cast<int16_t>(game.moves[i]));
  putWord(bytes, n + 1, game.width);
  putWord(bytes, n + 2, game.height);
  putWord(bytes, n + 3, game.corner);
  putWord(bytes, n + 4, game.fromStartPosition);
  putWord(bytes, n + 5, game.startColor);
  putWord(bytes, n + 6, game.menPerSide);
  int32_t commentWord = n + 10;
  if (game.fromStartPosition == 0) {
    const int16_t last = gameFileLastCell(game.width, game.height);
    for (int16_t i = 0; i <= last && i < BOARD_CELLS; ++i) putWord(bytes, n + 8 + i, game.cells[i]);
    commentWord = n + last + 10;
  }
  const size_t length = strnlen(game.comment, GAME_COMMENT_SIZE - 1);
  std::memcpy(bytes + 2 * commentWord, game.comment, length);
  bytes[2 * commentWord + length] = 0;
  // Counts the comment's zero. No moves, an 8 by 8 start position and the comment "abc" put the
  // comment at word 110 and return 220 + 3 + 1 = 224.
  return 2 * commentWord + static_cast<int32_t>(length) + 1;
}

void installGameFile(GameVariant& variant, Position& position, Geometry& geometry, GameRecord& gameRecord,
                     const GameFile& game) {
  variant.width = game.width;
  variant.height = game.height;
  variant.corner = game.corner;
  variant.menPerSide = game.menPerSide;
  // Needs the variant already copied, and must precede the lines below because it empties the
  // record and marks the position as the variant's start.
  setupBoard(variant, position, geometry, gameRecord);
  gameRecord.recordCount = game.moveCount;
  position.fromStartPosition = game.fromStartPosition;
  // The record counts from 1, so moves[0] goes to record[1].
  for (int16_t i = 0; i < game.moveCount; ++i) gameRecord.record[i + 1] = game.moves[i];
  // Otherwise the men and the white side to move set by setupBoard stand, and the file's
  // startColor is ignored.
  if (position.fromStartPosition == 0) {
    gameRecord.startColor = static_cast<Side>(game.startColor);
    position.color = gameRecord.startColor;
    // Cells 0..(height + 2) * stride: the board with its border and the cell after it.
    const size_t cells = sizeof(int16_t) * static_cast<size_t>(gameFileLastCell(game.width, game.height) + 1);
    // Only cells are replaced: the square numbers depend on the variant alone and stay valid, but
    // the piece lists still have to be built from the new board.
    std::memcpy(position.board, game.cells, cells);
    std::memcpy(gameRecord.startPosition, game.cells, cells);
  }
  std::memcpy(gameRecord.gameComment, game.comment, sizeof gameRecord.gameComment);
}
