// Finds the game so far at the start of book lines and picks the next move of one of them.
#include "book/book.h"

#include "rules/board.h"
#include "rules/random.h"
#include "rules/record.h"

uint16_t bookEntryToRecord(const int16_t* numberToSquare, int16_t entry) {
  const int16_t e = entry < 0 ? static_cast<int16_t>(-entry) : entry;
  return recordEntry(numberToSquare[e / 100], numberToSquare[e % 100]);
}

// The book speaks in the square numbers of the standard game from its start.
static bool bookApplies(const BookQuery& query) {
  return query.gameRecord.recordCount >= 0 && query.variant.width == 8 && query.variant.height == 8 &&
         query.variant.corner != 0 && query.fromStartPosition == 1 && query.variant.menPerSide == 12 &&
         query.variant.mode == NORMAL;
}

void copyBookGame(const GameRecord& gameRecord, uint16_t (&bookGame)[BOOK_GAME_SIZE]) {
  for (int16_t k = 0; k < BOOK_GAME_SIZE; ++k) bookGame[k] = k <= gameRecord.recordCount ? gameRecord.record[k] : 0;
}

BookChoice bookLookupIn(const int16_t* book, int16_t size, const BookQuery& query, uint32_t& generator) {
  BookChoice choice;
  if (!bookApplies(query)) return choice;
  const int16_t recordCount = query.gameRecord.recordCount;
  uint16_t bookGame[BOOK_GAME_SIZE];
  copyBookGame(query.gameRecord, bookGame);
  int16_t i = 1;
  while (i < size && book[i] != 0) {
    // Match the line that begins at i against the whole game.
    int16_t j = 1;
    while (j <= recordCount && i < size && bookEntryToRecord(query.numberToSquare, book[i]) == bookGame[j]) {
      ++i;
      ++j;
    }
    const int16_t e = i < size ? book[i] : 0;
    if (j > recordCount && e > 100) {
      // Each fitting line takes over with probability 1/2, so openings vary.
      choice.bookMove = e;
      if (drawRandom(generator) & 1) return choice;
    }
    if (e == BOOK_TRANSPOSITION) {
      // The moves after the marker reach the same position: play them instead, look again.
      for (int16_t k = 1; k < j && i + k < size; ++k) bookGame[k] = bookEntryToRecord(query.numberToSquare, book[i + k]);
      if (++choice.transpositionCount > BOOK_TRANSPOSITION_LIMIT) return choice;
      i = 1;
      continue;
    }
    while (i < size && book[i] != 0) ++i;
    ++i;
  }
  return choice;
}

BookChoice bookLookup(const BookQuery& query, uint32_t& generator) {
  return bookLookupIn(openingBook, BOOK_SIZE, query, generator);
}
