// Position keys and the transposition table (the block start-up allocates).
#pragma once
#include <cstdint>
#include "rules/board_size.h"

// The key tables: filled once at start-up (fillKeyTables seeds the game's generator with
// 1 and draws them) and only read afterwards, by every search alike. Entry 0 stays 0.
extern uint16_t indexKeyTable[BOARD_CELLS];   // by board index
extern uint32_t checkKeyTable[BOARD_CELLS];
void fillKeyTables();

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

// A table: its block and the marks of the blocks of records written since its last
// clear. A search refers to one; two searches that think at once need one each.
constexpr int32_t TRANS_MARK_WORDS = 1024;
struct TransTable {
  uint16_t* block = nullptr;             // elements * 6 words, allocated by the owner
  int32_t elements = 0;
  // Blocks of records written since the last clear, one bit each, so that a clear touches
  // only those: a think stores into few of the table's records. The marks describe the
  // block they were made for; any other block is cleared whole first.
  uint64_t writtenBlocks[TRANS_MARK_WORDS] = {};
  int blockShift = 0;                    // records per block: 1 << blockShift
  const uint16_t* markedTable = nullptr;
  int32_t markedElements = 0;

  TransEntry* entries() const { return reinterpret_cast<TransEntry*>(block); }
  // A table too small for one slot of each parity is treated as absent.
  bool usable() const { return block != nullptr && elements >= 2; }
};

// Takes `block`, which reads as zeros, as the table of `elements` records: it is already
// clear, so the first clear touches none of it (a whole clear would write every record of
// a table of many megabytes, and make the system supply every page of it at once).
void adoptClearTable(TransTable& table, uint16_t* block, int32_t elements);
void clearTransTable(TransTable& table);
// Records the slot as written, for the next clear: whatever writes a record other than
// the search's storePosition calls it.
void markTransSlot(TransTable& table, int32_t slot);

// What a search keeps of the table for itself: the keys of its position and its margin.
constexpr int16_t START_PROBE_MARGIN = 22;
struct TransTableState {
  int32_t indexKey = 0;                  // slot of the position on the board: odd for WHITE to move
  uint32_t checkKey = 0;
  int16_t probeMargin = START_PROBE_MARGIN;   // IQ units beyond which a node probes and stores
};
