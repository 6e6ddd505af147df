// The opening book of the standard game and its lookup against the game record.
#pragma once
#include <cstdint>

constexpr int16_t BOOK_SIZE = 118;          // room in the book; the lines use 110
constexpr int16_t BOOK_TRANSPOSITION = 1;   // marks a line that rewrites the game's start
constexpr int16_t BOOK_GAME_SIZE = 2000;
constexpr int16_t BOOK_TRANSPOSITION_LIMIT = 30;

// Lines of moves from the start position, from-number * 100 + to-number, each line ended
// by 0, after a leading 0 and before a final 0.
extern const int16_t openingBook[BOOK_SIZE];

// What the last lookup found.
struct BookLookup {
  int16_t bookMove;                      // the book's choice, or 0 when it has none
  int16_t transpositionCount;            // rewrites made by the last lookup
  uint16_t bookGame[BOOK_GAME_SIZE];     // working copy of the record, in its form

  void reset() { *this = BookLookup{}; }
};
extern BookLookup bookLookupState;


// A book entry (its absolute value) in the record's form, from-square * 256 + to-square.
uint16_t bookEntryToRecord(int16_t entry);

// Sets bookMove for the game so far, when the variant is the standard game.
void bookLookup();
// The same lookup over another book of `size` entries laid out like openingBook.
void bookLookupIn(const int16_t* book, int16_t size);
