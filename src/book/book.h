// The opening book of the standard game and its lookup against the game record.
#pragma once
#include <cstdint>
#include "rules/board.h"
#include "rules/record.h"

constexpr int16_t BOOK_SIZE = 118;          // room in the book; the lines use 110
constexpr int16_t BOOK_TRANSPOSITION = 1;   // marks a line that rewrites the game's start
constexpr int16_t BOOK_GAME_SIZE = 2000;
constexpr int16_t BOOK_TRANSPOSITION_LIMIT = 30;

// Lines of moves from the start position, from-number * 100 + to-number, each line ended
// by 0, after a leading 0 and before a final 0.
extern const int16_t openingBook[BOOK_SIZE];

// What a lookup reads of the game: the record and its count, the variant, whether the
// game began at the variant's start position, and the geometry's number -> board index.
struct BookQuery {
  const GameRecord& gameRecord;
  const GameVariant& variant;
  int16_t fromStartPosition;
  const int16_t* numberToSquare;
};

// What a lookup found.
struct BookChoice {
  int16_t bookMove = 0;             // the book's choice, or 0 when it has none
  int16_t transpositionCount = 0;   // rewrites made on the way
};

// A book entry (its absolute value) in the record's form, from-square * 256 + to-square.
uint16_t bookEntryToRecord(const int16_t* numberToSquare, int16_t entry);

// The lookup's working copy of the record, in the book's form: the record's own words,
// then zeros, since the matching reads one past the last move.
void copyBookGame(const GameRecord& gameRecord, uint16_t (&bookGame)[BOOK_GAME_SIZE]);

// The book's move for the game so far, when the variant is the standard game; a fitting
// line draws from the generator whose state is `generator`.
BookChoice bookLookup(const BookQuery& query, uint32_t& generator);
// The same lookup over another book of `size` entries laid out like openingBook.
BookChoice bookLookupIn(const int16_t* book, int16_t size, const BookQuery& query, uint32_t& generator);
