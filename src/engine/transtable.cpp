// Position keys: sums of per-square random numbers over the occupied squares, and the
// transposition table addressed by the index key.
#include "engine/transtable.h"
#include "engine/evaluate.h"
#include "engine/params.h"
#include "engine/random.h"
#include "engine/search.h"
#include "rules/board.h"

uint16_t* transTable = nullptr;
int32_t transElements = 0;

uint16_t indexKeyTable[300];
uint32_t checkKeyTable[300];
int32_t indexKey = 0;
uint32_t checkKey = 0;
int16_t probeMargin = 22;

// Entry 0 stays 0: a piece captured in the search leaves square 0 in its list, and such
// holes must add nothing to the keys.
void fillKeyTables() {
  seedRandom(1);
  indexKeyTable[0] = 0;
  checkKeyTable[0] = 0;
  for (int i = 1; i < 300; ++i) {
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
void computeKeys() {
  uint32_t indexSum = 0;
  uint32_t check = 0;
  addListKeys(whiteList, indexSum, check);
  addListKeys(blackList, indexSum, check);
  int32_t slot = static_cast<int32_t>(indexSum % static_cast<uint32_t>(transElements));
  slot |= 1;
  if (color == BLACK) slot -= 1;
  indexKey = slot;
  checkKey = check;
}

void clearTransTable() {
  TransEntry* entries = transEntries();
  for (int32_t i = 0; i < transElements; ++i) entries[i].depthLeft = 0;
}

// A table too small for one slot of each parity is treated as absent.
static bool tableUsable() { return transTable != nullptr && transElements >= 2; }

void storePosition() {
  if (!tableUsable()) return;
  computeKeys();
  TransEntry& e = transEntries()[indexKey];
  const int16_t depth = static_cast<int16_t>(engineParams.iqLevel - iqUsed);
  if (e.depthLeft > depth + 10) return;   // keep a record about a ply deeper
  e.depthLeft = depth;
  e.value = nodeValue;
  e.alpha = alpha;
  e.beta = beta;
  e.checkLow = static_cast<uint16_t>(checkKey);
  e.checkHigh = static_cast<uint16_t>(checkKey >> 16);
}

bool probePosition() {
  if (!tableUsable()) return false;
  computeKeys();
  const TransEntry& e = transEntries()[indexKey];
  if (e.depthLeft < engineParams.iqLevel - iqUsed) return false;
  const uint32_t stored = static_cast<uint32_t>(e.checkLow) | (static_cast<uint32_t>(e.checkHigh) << 16);
  if (stored != checkKey || e.alpha > alpha || e.beta < beta) return false;
  nodeValue = e.value;
  return true;
}
