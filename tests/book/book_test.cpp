// The opening book's lines and the lookup against the game record.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "book/book.h"
#include "rules/board.h"
#include "rules/moves.h"
#include "rules/random.h"
#include "rules/record.h"

namespace {

// The test's own game: the variant, the board, the move stack and the record.
struct BookGame {
  GameVariant variant;
  Geometry geometry;
  Position position;
  MoveStack moveStack;
  GameRecord gameRecord;

  // Built anew at each call, so a lookup made after more moves, or after a test has changed
  // fromStartPosition, sees the game as it then stands.
  BookQuery query() const { return {gameRecord, variant, position.fromStartPosition, geometry.numberToSquare}; }
  int16_t square(int16_t number) const { return geometry.numberToSquare[number]; }
  uint16_t entry(int16_t bookEntry) const { return bookEntryToRecord(geometry.numberToSquare, bookEntry); }
};

// One game shared by the tests: a test that reads it must first call startGame or standardGame, or
// it finds what the test before it left behind.
BookGame played;

void startGame(const GameVariant& variant) {
  played.variant = variant;
  setupBoard(played.variant, played.position, played.geometry, played.gameRecord);
}

// The standard game from its start, with the given moves (square numbers) played.
void standardGame(const std::vector<int16_t>& moves) {
  startGame(GameVariant{});
  // A move is from * 100 + to, so 2319 plays 23 to 19 and 514 plays 5 to 14. A failed ASSERT
  // leaves only this helper; the calling test goes on.
  for (int16_t m : moves) {
    ASSERT_EQ(playGameMove(played.position, played.geometry, played.moveStack, played.gameRecord, played.square(m / 100),
                           played.square(m % 100)),
              0)
        << m;
    // While a capture is unfinished the side stays the same, so the next number in the list must
    // be that piece's next jump.
    if (played.position.captureContinues == 0) played.position.color = opponent(played.position.color);
  }
}

// Splits the zero-separated table into lines. The inner loop stops on a line's closing zero and
// the outer ++i steps over it, so a second zero ends the book: {0, 2319, 0, 2320, 1014, 0, 0}
// gives {2319} and {2320, 1014}. The inner loop does not look at size, so each line needs its
// closing zero.
std::vector<std::vector<int16_t>> bookLines(const int16_t* book, int16_t size) {
  std::vector<std::vector<int16_t>> lines;
  for (int16_t i = 1; i < size && book[i] != 0; ++i) {
    lines.emplace_back();
    for (; book[i] != 0; ++i) lines.back().push_back(book[i]);
  }
  return lines;
}

// The lookup's choice among fitting lines: the first whose draw is odd, else the last.
int16_t expectedChoice(const std::vector<int16_t>& candidates, uint32_t generator) {
  // The draw comes first in the condition, so even the last candidate uses one. Candidate k is
  // reached only after k even draws, which makes early lines likelier. The generator is a copy, so
  // the caller's state stays as it was.
  for (size_t k = 0; k < candidates.size(); ++k)
    if ((drawRandom(generator) & 1) != 0 || k + 1 == candidates.size()) return candidates[k];
  return 0;
}

TEST(OpeningBook, EighteenLinesEndedByZeros) {
  const std::vector<std::vector<int16_t>> expected = {
      {2319},
      {2320},
      {2118},
      {2319, 1014, 1910, 514, 2823, 105},
      {2319, 1013, 2823, 1115, 3228, 1317, 1914, 1216, 2319},
      {2319, 1115, 2823, 1013, 3228, 1317, 1914, 1216, 2319},
      {2319, 1014, 1910, 514, 2420, 105, 2218},
      {2320, 1216, 2015, 1120, 2415, 1014},
      {2320, 1014, 2823, 1216, 2015},
      {2320, 1215, 2118, 1014, 2521},
      {2118, 1013, 2319, 510, 2823, 1317},
      {2118, 1014, 2521, 610, 2320, 1215},
      {2118, 1014, 2521, 510, 2320, 1419},
      {2218, 1014, 2320, 510, 2823},
      {2219, 1014, 1910, 514, 2319, 1423, 2819, 105},
      {2219, 1114},
      {2117, 1014, 2219, 510},
      {2420, 1216, 2824, 812},
  };
  const auto lines = bookLines(openingBook, BOOK_SIZE);
  EXPECT_EQ(openingBook[0], 0);
  // Must stop the test on a mismatch, because the loop below indexes expected by the number of
  // lines found.
  ASSERT_EQ(lines.size(), expected.size());
  for (size_t k = 0; k < lines.size(); ++k) EXPECT_EQ(lines[k], expected[k]) << "line " << k + 1;
  // Counts the leading zero, then each line with its closing zero: 1 + 91 moves + 18 zeros = 110.
  size_t used = 1;
  for (const auto& line : lines) used += line.size() + 1;
  EXPECT_EQ(used, 110u);
  // bookLines stops at the first empty line, so entries behind it would go unnoticed without this
  // check.
  for (size_t k = used; k < static_cast<size_t>(BOOK_SIZE); ++k) EXPECT_EQ(openingBook[k], 0);
}

// Every line is a legal game from the start; each jump in it ends the turn.
TEST(OpeningBook, EveryLineIsLegal) {
  for (const auto& line : bookLines(openingBook, BOOK_SIZE)) {
    startGame(GameVariant{});
    for (int16_t m : line) {
      ASSERT_EQ(playGameMove(played.position, played.geometry, played.moveStack, played.gameRecord, played.square(m / 100),
                             played.square(m % 100)),
                0)
          << "line from " << line[0] << ", move " << m;
      // This is what lets the next statement change sides without a condition, unlike
      // standardGame.
      EXPECT_EQ(played.position.captureContinues, 0) << m;
      played.position.color = opponent(played.position.color);
    }
    EXPECT_EQ(played.gameRecord.recordCount, static_cast<int16_t>(line.size()));
  }
}

TEST(BookLookup, FirstMoveCandidatesInBookOrder) {
  // The first move of each of the 18 lines, repeats kept: every fitting line gets its own draw, so
  // merging equal moves would change both the odds and the number of draws.
  const std::vector<int16_t> candidates = {2319, 2320, 2118, 2319, 2319, 2319, 2319, 2320, 2320,
                                           2320, 2118, 2118, 2118, 2218, 2219, 2219, 2117, 2420};
  standardGame({});
  int16_t lineOneChosen = 0;
  for (uint32_t seed = 1; seed <= 400; ++seed) {
    uint32_t generator = 0;
    seedRandom(generator, seed);
    // The lookup advances generator, so the state before it is kept to replay the same draws in
    // expectedChoice.
    const uint32_t before = generator;
    const int16_t chosen = bookLookup(played.query(), generator).bookMove;
    ASSERT_EQ(chosen, expectedChoice(candidates, before)) << "seed " << seed;
    if (generator == before * 22695477u + 1u && chosen == 2319) ++lineOneChosen;
  }
  // Line 1 alone is taken about half the time.
  EXPECT_GT(lineOneChosen, 150);
  EXPECT_LT(lineOneChosen, 250);
}

// The moves the lookup offers over many draws of the generator.
TEST(BookLookup, ContinuationsAndLeavingTheBook) {
  struct Case {
    std::vector<int16_t> game;
    std::set<int16_t> offered;
  };
  const Case cases[] = {
      {{2319, 1014}, {1910}},                   // lines 4 and 7 both go on with the jump
      {{2319, 1013}, {2823}},                   // line 5
      {{2319, 1014, 1910, 514}, {2823, 2420}},  // lines 4 and 7 part here
      {{2319, 1115, 2823, 1014}, {0}},          // left every line
      {{2219, 1114}, {0}},                      // line 16 is over
      {{2117, 1014, 2219, 510}, {0}},           // line 17 is over
  };
  for (const Case& c : cases) {
    standardGame(c.game);
    std::set<int16_t> offered;
    // Where two lines part, one draw shows only one of the replies; the set gathers them over 40
    // seeds, and a 0 in it means the book had no move.
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      uint32_t generator = 0;
      seedRandom(generator, seed);
      offered.insert(bookLookup(played.query(), generator).bookMove);
    }
    EXPECT_EQ(offered, c.offered) << "after " << c.game.size() << " moves from " << c.game[0];
  }
}

TEST(BookLookup, OnlyTheStandardGameFromItsStart) {
  struct Case {
    const char* what;
    GameVariant variant;
  };
  const Case cases[] = {
      {"10 by 10", {10, 10, 20, 1, NORMAL}},  {"corner 0", {8, 8, 12, 0, NORMAL}},
      {"8 men", {8, 8, 8, 1, NORMAL}},         {"kamikazi", {8, 8, 12, 1, KAMIKAZI}},
      {"king race", {8, 8, 12, 1, KING_RACE}}, {"8 by 10", {8, 10, 12, 1, NORMAL}},
  };
  for (const Case& c : cases) {
    startGame(c.variant);
    uint32_t generator = 7;
    EXPECT_EQ(bookLookup(played.query(), generator).bookMove, 0) << c.what;
    // Choosing among lines costs draws, so an untouched generator shows that the variant was
    // refused before any line was considered.
    EXPECT_EQ(generator, 7u) << c.what << ": the book was looked at";
  }
  standardGame({});
  // The board and the empty record still fit the book; this flag alone must keep the lookup out.
  played.position.fromStartPosition = 0;
  uint32_t generator = 7;
  EXPECT_EQ(bookLookup(played.query(), generator).bookMove, 0);
  EXPECT_EQ(generator, 7u);
}

// A full record is copied as far as it goes; the words after it read as 0.
TEST(BookLookup, FullRecordCopiedOnlyAsFarAsItGoes) {
  standardGame({});
  // Neighbouring words differ and none is 0, so a copy shifted by one place or cut short is
  // noticed.
  for (int16_t k = 1; k <= RECORD_LIMIT; ++k) played.gameRecord.record[k] = static_cast<uint16_t>(0x1516 + k % 7);
  played.gameRecord.recordCount = RECORD_LIMIT;
  uint16_t bookGame[BOOK_GAME_SIZE];
  // Filled with ones beforehand, so the zeros expected past the record must have been written by
  // copyBookGame.
  for (uint16_t& word : bookGame) word = 0xFFFF;
  copyBookGame(played.gameRecord, bookGame);
  for (int16_t k = 1; k <= RECORD_LIMIT; ++k) ASSERT_EQ(bookGame[k], played.gameRecord.record[k]) << k;
  for (int16_t k = RECORD_LIMIT + 1; k < BOOK_GAME_SIZE; ++k) EXPECT_EQ(bookGame[k], 0) << k;
  uint32_t generator = 7;
  EXPECT_EQ(bookLookup(played.query(), generator).bookMove, 0);
}

TEST(BookLookup, NegativeEntriesMatchButAreNeverOffered) {
  // After 2319 both continuations are negative, so nothing is offered; after 2319 1014 the entry
  // -1014 counts as matched and the positive 1910 behind it is the answer.
  const int16_t book[] = {0, 2319, -1014, 1910, 0, 2319, -1013, 0, 2320, 50, 0, 0};
  const int16_t size = sizeof book / sizeof book[0];
  uint32_t generator = 1;
  standardGame({2319});
  EXPECT_EQ(bookLookupIn(book, size, played.query(), generator).bookMove, 0);
  standardGame({2319, 1014});
  EXPECT_EQ(bookLookupIn(book, size, played.query(), generator).bookMove, 1910);
  standardGame({2320});
  EXPECT_EQ(bookLookupIn(book, size, played.query(), generator).bookMove, 0);   // 50 is not a move
}

TEST(BookLookup, TranspositionRewritesTheGameAndLooksAgain) {
  // 2320 1014 stands in for 2319 1014, so the second line answers.
  const int16_t book[] = {0, 2319, 1014, 1, 2320, 1014, 0, 2320, 1014, 2823, 0, 0};
  standardGame({2319, 1014});
  for (uint32_t seed = 1; seed <= 10; ++seed) {
    uint32_t generator = 0;
    seedRandom(generator, seed);
    const BookChoice choice = bookLookupIn(book, sizeof book / sizeof book[0], played.query(), generator);
    EXPECT_EQ(choice.bookMove, 2823);
    EXPECT_EQ(choice.transpositionCount, 1);
  }
  EXPECT_EQ(played.gameRecord.record[1], played.entry(2319)) << "the game record itself never changes";

  // A marker that leads back to itself gives up after 30 rewrites.
  const int16_t loop[] = {0, 2319, 1, 2319, 0, 0};
  standardGame({2319});
  uint32_t generator = 1;
  const BookChoice choice = bookLookupIn(loop, sizeof loop / sizeof loop[0], played.query(), generator);
  EXPECT_EQ(choice.bookMove, 0);
  // The count ends one past the limit, as the rewrite that exceeds it is counted too.
  EXPECT_EQ(choice.transpositionCount, BOOK_TRANSPOSITION_LIMIT + 1);
}

}  // namespace
