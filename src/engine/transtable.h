// Position keys and the transposition table (the block start-up allocates).
#pragma once
#include <cstdint>
#include "rules/board_size.h"

void fillKeyTables();            // seeds the generator with 1 and fills both key tables

// One record of the table: six 16-bit words.
struct TransEntry {
  int16_t depthLeft;     // IQ units left at the node when it was stored
  int16_t value;         // from WHITE's side
  int16_t alpha;         // the window in force at the store
  int16_t beta;
  uint16_t checkLow;     // the 32-bit check key, low word first
  uint16_t checkHigh;
};
static_assert(sizeof(TransEntry) == 12);

// The table, the key tables and the keys of the position on the board.
constexpr int32_t TRANS_MARK_WORDS = 1024;
constexpr int16_t START_PROBE_MARGIN = 22;
struct TransTableState {
  uint16_t* transTable = nullptr;        // the block of transElements * 6 words, allocated once
  int32_t transElements = 0;
  uint16_t indexKeyTable[BOARD_CELLS];   // by board index
  uint32_t checkKeyTable[BOARD_CELLS];
  int32_t indexKey = 0;                  // slot of the position on the board: odd for WHITE to move
  uint32_t checkKey = 0;
  int16_t probeMargin = START_PROBE_MARGIN;   // IQ units beyond which a node probes and stores
  // Blocks of records written since the last clear, one bit each, so that a clear touches
  // only those: a think stores into few of the table's records. The marks describe the
  // table they were made for; any other table is cleared whole first.
  uint64_t writtenBlocks[TRANS_MARK_WORDS];
  int blockShift;                        // records per block: 1 << blockShift
  const uint16_t* markedTable = nullptr;
  int32_t markedElements = 0;

  // The keys and the marks as at start: the next clear empties the whole table. The
  // block and the key tables are start-up's, made once, and stay.
  void reset();
};
extern TransTableState transTableState;


inline TransEntry* transEntries() { return reinterpret_cast<TransEntry*>(transTableState.transTable); }

void computeKeys();              // both keys of the position, from the piece lists
void clearTransTable();
// Takes `block`, which reads as zeros, as the table of `elements` records: it is already
// clear, so the first clear touches none of it (a whole clear would write every record of
// a table of many megabytes, and make the system supply every page of it at once).
void adoptClearTable(uint16_t* block, int32_t elements);
// Records the slot as written, for the next clear: whatever writes a record other than
// storePosition calls it.
void markTransSlot(int32_t slot);
// Stores nodeValue with the current window at depth searchIq - iqUsed, unless the slot
// holds a record more than 10 units deeper.
void storePosition();
// True when the slot holds this position, at least as deep, found in a window that
// contains the current one; nodeValue is then the stored value.
bool probePosition();
