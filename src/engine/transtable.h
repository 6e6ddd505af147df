// Position keys and the transposition table (the block start-up allocates).
#pragma once
#include <cstdint>

extern uint16_t* transTable;     // the block of transElements * 6 words, allocated once
extern int32_t transElements;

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

extern uint16_t indexKeyTable[300];
extern uint32_t checkKeyTable[300];
extern int32_t indexKey;         // slot of the position on the board: odd for WHITE to move
extern uint32_t checkKey;
extern int16_t probeMargin;      // IQ units beyond which a node probes and stores

inline TransEntry* transEntries() { return reinterpret_cast<TransEntry*>(transTable); }

void computeKeys();              // both keys of the position, from the piece lists
void clearTransTable();
// Records the slot as written, for the next clear: whatever writes a record other than
// storePosition calls it.
void markTransSlot(int32_t slot);
// Stores nodeValue with the current window at depth iqLevel - iqUsed, unless the slot
// holds a record more than 10 units deeper.
void storePosition();
// True when the slot holds this position, at least as deep, found in a window that
// contains the current one; nodeValue is then the stored value.
bool probePosition();
