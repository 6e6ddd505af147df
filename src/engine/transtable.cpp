// Position keys: sums of per-square random numbers over the occupied squares, and the
// transposition table addressed by the index key.
#include "engine/transtable.h"
#include <algorithm>
#include <bit>
#include "engine/engine.h"
#include "rules/board.h"
#include "rules/random.h"

uint16_t indexKeyTable[BOARD_CELLS];
uint32_t checkKeyTable[BOARD_CELLS];

// Entry 0 stays 0: a piece captured in the search leaves square 0 in its list, and such
// holes must add nothing to the keys.
void fillKeyTables() {
  seedRandom(1);
  indexKeyTable[0] = 0;
  checkKeyTable[0] = 0;
  for (int i = 1; i < BOARD_CELLS; ++i) {
    indexKeyTable[i] = static_cast<uint16_t>(drawRandom() * 2);
    const uint32_t low = static_cast<uint32_t>(drawRandom()) * 2u;
    checkKeyTable[i] = low + static_cast<uint32_t>(drawRandom()) * 65536u;
  }
}

static void addListKeys(const PieceList& list, uint32_t& indexSum, uint32_t& check) {
  for (int16_t i = 0; i < list.count; ++i) {
    const int16_t square = list.squares[i];
    indexSum += indexKeyTable[square];
    check += checkKeyTable[square];
  }
}

// The kind and colour of the pieces do not enter the keys, only the occupied squares;
// the side to move picks the slot parity.
[[gnu::hot]] void Search::computeKeys() {
  uint32_t indexSum = 0;
  uint32_t check = 0;
  addListKeys(position.whiteList, indexSum, check);
  addListKeys(position.blackList, indexSum, check);
  int32_t slot = static_cast<int32_t>(indexSum % static_cast<uint32_t>(transTable.elements));
  slot |= 1;
  if (position.color == BLACK) slot -= 1;
  transTableState.indexKey = slot;
  transTableState.checkKey = check;
}

namespace {

void clearRecords(const TransTable& table, int32_t first, int32_t end) {
  TransEntry* entries = table.entries();
  for (int32_t i = first; i < end; ++i) entries[i].depthLeft = 0;
}

// The marks made for the current block, with no block of records written.
void markTableClear(TransTable& table) {
  table.blockShift = 0;
  while ((static_cast<int64_t>(TRANS_MARK_WORDS) * 64 << table.blockShift) < table.elements) ++table.blockShift;
  for (uint64_t& w : table.writtenBlocks) w = 0;
  table.markedTable = table.block;
  table.markedElements = table.elements;
}

}  // namespace

void markTransSlot(TransTable& table, int32_t slot) {
  const int32_t block = slot >> table.blockShift;
  table.writtenBlocks[block >> 6] |= uint64_t{1} << (block & 63);
}

void adoptClearTable(TransTable& table, uint16_t* block, int32_t elements) {
  table.block = block;
  table.elements = elements;
  markTableClear(table);
}

void clearTransTable(TransTable& table) {
  if (table.block != table.markedTable || table.elements != table.markedElements) {
    clearRecords(table, 0, table.elements);
    markTableClear(table);
    return;
  }
  for (int32_t w = 0; w < TRANS_MARK_WORDS; ++w) {
    for (uint64_t bits = table.writtenBlocks[w]; bits != 0; bits &= bits - 1) {
      const int32_t first = (w * 64 + std::countr_zero(bits)) << table.blockShift;
      clearRecords(table, first, std::min(first + (int32_t{1} << table.blockShift), table.elements));
    }
    table.writtenBlocks[w] = 0;
  }
}

[[gnu::hot]] void Search::storePosition() {
  if (!transTable.usable()) return;
  computeKeys();
  TransEntry& e = transTable.entries()[transTableState.indexKey];
  const int16_t depth = static_cast<int16_t>(searchState.searchIq - searchState.iqUsed);
  if (e.depthLeft > depth + 10) return;   // keep a record about a ply deeper
  e.depthLeft = depth;
  e.value = searchState.nodeValue;
  e.alpha = searchState.alpha;
  e.beta = searchState.beta;
  e.checkLow = static_cast<uint16_t>(transTableState.checkKey);
  e.checkHigh = static_cast<uint16_t>(transTableState.checkKey >> 16);
  markTransSlot(transTable, transTableState.indexKey);
}

[[gnu::hot]] bool Search::probePosition() {
  if (!transTable.usable()) return false;
  computeKeys();
  const TransEntry& e = transTable.entries()[transTableState.indexKey];
  if (e.depthLeft < searchState.searchIq - searchState.iqUsed) return false;
  const uint32_t stored = static_cast<uint32_t>(e.checkLow) | (static_cast<uint32_t>(e.checkHigh) << 16);
  if (stored != transTableState.checkKey || e.alpha > searchState.alpha || e.beta < searchState.beta) return false;
  searchState.nodeValue = e.value;
  return true;
}
