// Position keys: sums of per-square random numbers over the occupied squares, and the
// transposition table addressed by the index key.
#include "engine/transtable.h"
#include <algorithm>
#include <bit>
#include "engine/evaluate.h"
#include "engine/params.h"
#include "engine/search.h"
#include "rules/board.h"
#include "rules/random.h"
#include "rules/shared_records.h"

TransTableState transTableState;

void TransTableState::reset() {
  indexKey = 0;
  checkKey = 0;
  probeMargin = START_PROBE_MARGIN;
  for (uint64_t& w : writtenBlocks) w = 0;
  blockShift = 0;
  markedTable = nullptr;
  markedElements = 0;
}


// Entry 0 stays 0: a piece captured in the search leaves square 0 in its list, and such
// holes must add nothing to the keys.
void fillKeyTables() {
  seedRandom(1);
  transTableState.indexKeyTable[0] = 0;
  transTableState.checkKeyTable[0] = 0;
  for (int i = 1; i < BOARD_CELLS; ++i) {
    transTableState.indexKeyTable[i] = static_cast<uint16_t>(drawRandom() * 2);
    const uint32_t low = static_cast<uint32_t>(drawRandom()) * 2u;
    transTableState.checkKeyTable[i] = low + static_cast<uint32_t>(drawRandom()) * 65536u;
  }
}

static void addListKeys(const PieceList& list, uint32_t& indexSum, uint32_t& check) {
  for (int16_t i = 0; i < list.count; ++i) {
    const int16_t square = list.squares[i];
    indexSum += transTableState.indexKeyTable[square];
    check += transTableState.checkKeyTable[square];
  }
}

// The kind and colour of the pieces do not enter the keys, only the occupied squares;
// the side to move picks the slot parity.
[[gnu::hot]] void computeKeys() {
  uint32_t indexSum = 0;
  uint32_t check = 0;
  addListKeys(position.whiteList, indexSum, check);
  addListKeys(position.blackList, indexSum, check);
  int32_t slot = static_cast<int32_t>(indexSum % static_cast<uint32_t>(transTableState.transElements));
  slot |= 1;
  if (position.color == BLACK) slot -= 1;
  transTableState.indexKey = slot;
  transTableState.checkKey = check;
}

namespace {


void clearRecords(int32_t first, int32_t end) {
  TransEntry* entries = transEntries();
  for (int32_t i = first; i < end; ++i) entries[i].depthLeft = 0;
}

}  // namespace

void markTransSlot(int32_t slot) {
  const int32_t block = slot >> transTableState.blockShift;
  transTableState.writtenBlocks[block >> 6] |= uint64_t{1} << (block & 63);
}

namespace {

// The marks made for the current table, with no block written.
void markTableClear() {
  transTableState.blockShift = 0;
  while ((static_cast<int64_t>(TRANS_MARK_WORDS) * 64 << transTableState.blockShift) < transTableState.transElements)
    ++transTableState.blockShift;
  for (uint64_t& w : transTableState.writtenBlocks) w = 0;
  transTableState.markedTable = transTableState.transTable;
  transTableState.markedElements = transTableState.transElements;
}

}  // namespace

void adoptClearTable(uint16_t* block, int32_t elements) {
  transTableState.transTable = block;
  transTableState.transElements = elements;
  markTableClear();
}

void clearTransTable() {
  if (transTableState.transTable != transTableState.markedTable || transTableState.transElements != transTableState.markedElements) {
    clearRecords(0, transTableState.transElements);
    markTableClear();
    return;
  }
  for (int32_t w = 0; w < TRANS_MARK_WORDS; ++w) {
    for (uint64_t bits = transTableState.writtenBlocks[w]; bits != 0; bits &= bits - 1) {
      const int32_t first = (w * 64 + std::countr_zero(bits)) << transTableState.blockShift;
      clearRecords(first, std::min(first + (int32_t{1} << transTableState.blockShift), transTableState.transElements));
    }
    transTableState.writtenBlocks[w] = 0;
  }
}

// A table too small for one slot of each parity is treated as absent.
static bool tableUsable() { return transTableState.transTable != nullptr && transTableState.transElements >= 2; }

[[gnu::hot]] void storePosition() {
  if (!tableUsable()) return;
  computeKeys();
  TransEntry& e = transEntries()[transTableState.indexKey];
  const int16_t depth = static_cast<int16_t>(searchState.searchIq - searchState.iqUsed);
  if (e.depthLeft > depth + 10) return;   // keep a record about a ply deeper
  e.depthLeft = depth;
  e.value = searchState.nodeValue;
  e.alpha = searchState.alpha;
  e.beta = searchState.beta;
  e.checkLow = static_cast<uint16_t>(transTableState.checkKey);
  e.checkHigh = static_cast<uint16_t>(transTableState.checkKey >> 16);
  markTransSlot(transTableState.indexKey);
}

[[gnu::hot]] bool probePosition() {
  if (!tableUsable()) return false;
  computeKeys();
  const TransEntry& e = transEntries()[transTableState.indexKey];
  if (e.depthLeft < searchState.searchIq - searchState.iqUsed) return false;
  const uint32_t stored = static_cast<uint32_t>(e.checkLow) | (static_cast<uint32_t>(e.checkHigh) << 16);
  if (stored != transTableState.checkKey || e.alpha > searchState.alpha || e.beta < searchState.beta) return false;
  searchState.nodeValue = e.value;
  return true;
}
