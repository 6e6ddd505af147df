// The position text: what it reads it writes back, and what the variant cannot hold is
// refused with the reason, the board left as it was.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "rules/board.h"
#include "rules/position_text.h"
#include "rules_fixture.h"
#include "rules/board_records.h"

namespace {

using rulestest::useVariant;
using rulestest::board;

// The text goes through the reader and back on two boards: 8x8, where one square is also looked up
// directly, and 5x7, where the text length follows the board.
TEST(PositionText, ReadsBackWhatItWrites) {
  useVariant(8, 8, 12, 1);
  EXPECT_EQ(formatPosition(board.position, board.geometry), "bbbbbbbbbbbb........wwwwwwwwwwww");
  const std::string kings = "B..b..b...b.....W...w..w...w...W";
  std::string error;
  ASSERT_TRUE(placePositionText(board.variant, board.position, board.geometry, kings, error)) << error;
  EXPECT_EQ(formatPosition(board.position, board.geometry), kings);
  // Square 1 is the last row's right-hand square: the black king stands there.
  EXPECT_EQ(board.position.board[board.geometry.numberToSquare[1]], BLACK_KING);
  // The same cell reached by coordinates instead of by number; if the two lookups differed, text
  // and board would disagree about where square 1 lies.
  EXPECT_EQ(board.position.board[board.geometry.squareIndex(8, 8)], BLACK_KING);

  useVariant(5, 7, 6, 0);
  const std::string odd(static_cast<size_t>(board.geometry.playableCount), '.');
  std::string text = odd;
  // With corner 0 the 5x7 board has 17 playable squares, so index 2 is square 3 and index 14 is
  // square 15. Each side gets a man because a side without pieces is refused.
  text[2] = 'b';
  text[text.size() - 3] = 'w';
  ASSERT_TRUE(placePositionText(board.variant, board.position, board.geometry, text, error)) << error;
  EXPECT_EQ(formatPosition(board.position, board.geometry), text);
}

struct Refusal {
  const char* text;
  const char* reason;
};

TEST(PositionText, RefusesWhatTheVariantCannotHold) {
  // 8x8 with 12 men: square 1 to 4 are the last row (white's crowning row), 29 to 32 row 1.
  const std::string quiet = "bbbbbbbbbbbb........wwwwwwwwwwww";
  // Some texts break several rules and so pin which reason wins. Thirty-two white men exceed 12
  // and leave black with nothing, yet the crowning row is reported; a black man on 29 is likewise
  // named before black's count of 13. On an empty board white is named first.
  const Refusal cases[] = {
      {"", "needs 32 characters, one per square, not 0"},
      {"bbbbbbbbbbbb........wwwwwwwwwww", "needs 32 characters, one per square, not 31"},
      {"bbbbbbbbbbbb........wwwwwwwwwwwww", "needs 32 characters, one per square, not 33"},
      {"bbbbbbbbbbbb....x...wwwwwwwwwwww", "'x' at square 17 is not one of . w W b B"},
      {"bbbbbbbbbbbb...\t....wwwwwwwwwwww", "'\\x09' at square 16 is not one of . w W b B"},
      {"bbbbbbbbbbbb.......wwwwwwwwwwwww", "white has 13 pieces, more than its 12 men"},
      {"wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww", "a white man on square 1, its crowning row"},
      {"BBBBBBBBBBBBB.......wwwwwwwwwwww", "black has 13 pieces, more than its 12 men"},
      {"bbbbbbbbbbbb........wwwwwwwwbwww", "a black man on square 29, its crowning row"},
      {"w...............................", "a white man on square 1, its crowning row"},
      {"...........................W....", "black has no pieces"},
      {"................................", "white has no pieces"},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.text);
    // Setting up the start position again for each case lets a refused text that altered the board
    // show up against quiet, without spoiling the next case.
    useVariant(8, 8, 12, 1);
    std::string error;
    EXPECT_FALSE(placePositionText(board.variant, board.position, board.geometry, c.text, error));
    EXPECT_EQ(error, c.reason);
    EXPECT_EQ(formatPosition(board.position, board.geometry), quiet);
  }
  // Kings may stand anywhere; the men's limit counts them too.
  useVariant(8, 8, 2, 1);
  std::string error;
  EXPECT_TRUE(placePositionText(board.variant, board.position, board.geometry, "W.............................WB", error)) << error;
  // Two white kings just met the limit of 2; the third breaks it.
  EXPECT_FALSE(placePositionText(board.variant, board.position, board.geometry, "WW............................WB", error));
  EXPECT_EQ(error, "white has 3 pieces, more than its 2 men");
}

// readPositionText is given no variant, so 32 white men, refused above, are accepted here. The
// length still counts, and a refusal keeps the previous position.
TEST(PositionText, TheLooseReaderTakesAnyPositionOfTheRightForm) {
  useVariant(8, 8, 12, 1);
  std::string error;
  const std::string odd = "wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww";
  EXPECT_TRUE(readPositionText(board.position, board.geometry, odd, error));
  EXPECT_EQ(formatPosition(board.position, board.geometry), odd);
  EXPECT_FALSE(readPositionText(board.position, board.geometry, "ww", error));
  EXPECT_EQ(formatPosition(board.position, board.geometry), odd);
}

}  // namespace
