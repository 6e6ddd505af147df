// Finds the game so far at the start of book lines and picks the next move of one of them.
#include "book/book.h"

#include "rules/board.h"
#include "rules/random.h"
#include "rules/record.h"
#include "rules/shared_records.h"

BookLookup bookLookupState;

uint16_t bookEntryToRecord(int16_t entry) {
  const int16_t e = entry < 0 ? static_cast<int16_t>(-entry) : entry;
  return recordEntry(geometry.numberToSquare[e / 100], geometry.numberToSquare[e % 100]);
}

// The book speaks in the square numbers of the standard game from its start.
static bool bookApplies() {
  const GameVariant& v = gameVariant;
  return gameRecord.recordCount >= 0 && v.width == 8 && v.height == 8 && v.corner != 0 &&
         position.fromStartPosition == 1 && v.menPerSide == 12 && v.mode == NORMAL;
}

// The record's own words, then zeros: the matching reads one past the last move.
static void copyRecord() {
  for (int16_t k = 0; k < BOOK_GAME_SIZE; ++k)
    bookLookupState.bookGame[k] = k <= gameRecord.recordCount ? gameRecord.record[k] : 0;
}

void bookLookupIn(const int16_t* book, int16_t size) {
  bookLookupState.bookMove = 0;
  bookLookupState.transpositionCount = 0;
  if (!bookApplies()) return;
  copyRecord();
  int16_t i = 1;
  while (i < size && book[i] != 0) {
    // Match the line that begins at i against the whole game.
    int16_t j = 1;
    while (j <= gameRecord.recordCount && i < size && bookEntryToRecord(book[i]) == bookLookupState.bookGame[j]) {
      ++i;
      ++j;
    }
    const int16_t e = i < size ? book[i] : 0;
    if (j > gameRecord.recordCount && e > 100) {
      // Each fitting line takes over with probability 1/2, so openings vary.
      bookLookupState.bookMove = e;
      if (drawRandom() & 1) return;
    }
    if (e == BOOK_TRANSPOSITION) {
      // The moves after the marker reach the same position: play them instead, look again.
      for (int16_t k = 1; k < j && i + k < size; ++k)
        bookLookupState.bookGame[k] = bookEntryToRecord(book[i + k]);
      if (++bookLookupState.transpositionCount > BOOK_TRANSPOSITION_LIMIT) return;
      i = 1;
      continue;
    }
    while (i < size && book[i] != 0) ++i;
    ++i;
  }
}

void bookLookup() { bookLookupIn(openingBook, BOOK_SIZE); }
