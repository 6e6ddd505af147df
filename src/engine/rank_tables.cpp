// Each table is indexed by the product of the squares read with a multiplier, its top
// bits: a multiplier is searched for under which every arrangement of men on those squares
// lands on an entry that holds its value (arrangements of equal value may share one). The
// search draws from its own fixed sequence, so the game's generator is not touched.
#include "engine/rank_tables.h"
#include <cstdint>
#include "engine/evaluate_on.h"
#include "engine/occupancy.h"

namespace {

constexpr int MULTIPLIER_TRIES = 100000;

uint64_t nextDraw(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15u);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
  return z ^ (z >> 31);
}

// The squares that enter a term: a pair of mates off the board (every bit) enters none.
SquareSet read(SquareSet mask) { return mask == ~SquareSet{0} ? 0 : mask; }

// Every arrangement of men on `squares`, one per call of visit.
template <typename Visit>
void forEachArrangement(SquareSet squares, Visit visit) {
  SquareSet s = 0;
  do {
    visit(s);
    s = (s - squares) & squares;   // the next subset
  } while (s != 0);
}

// Fills t for the terms `terms` (own men, other men -> value); false when no multiplier
// gives every arrangement an entry of its own value.
template <typename Terms>
bool fillTable(RankTable& t, Terms terms, uint64_t& state) {
  if (t.own & t.other) return false;
  const SquareSet squares = t.own | t.other;
  bool used[1 << RANK_INDEX_BITS];
  for (int tries = 0; tries < MULTIPLIER_TRIES; ++tries) {
    // Sparse multipliers spread a few bits best.
    t.multiplier = nextDraw(state) & nextDraw(state) & nextDraw(state);
    for (bool& u : used) u = false;
    bool fits = true;
    forEachArrangement(squares, [&](SquareSet s) {
      if (!fits) return;
      const int16_t v = static_cast<int16_t>(terms(s & t.own, s & t.other));
      const auto index = static_cast<unsigned>((s * t.multiplier) >> (64 - RANK_INDEX_BITS));
      if (used[index] && t.value[index] != v) fits = false;
      used[index] = true;
      t.value[index] = v;
    });
    if (fits) return true;
  }
  return false;
}

}  // namespace

void buildRankTables(PatternMasks& m) {
  uint64_t state = 1;
  m.bottomRank.own = m.anchor[BOTTOM_LEFT] | m.anchor[BOTTOM_RIGHT] | read(m.mates[BOTTOM_LEFT]) |
                     read(m.mates[BOTTOM_RIGHT]);
  m.bottomRank.other = m.intruder[BOTTOM_LEFT] | m.intruder[BOTTOM_RIGHT];
  m.topRank.own = m.anchor[TOP_LEFT] | m.anchor[TOP_RIGHT] | read(m.mates[TOP_LEFT]) | read(m.mates[TOP_RIGHT]);
  m.topRank.other = m.intruder[TOP_LEFT] | m.intruder[TOP_RIGHT];
  const bool bottom = fillTable(
      m.bottomRank, [&](SquareSet bm, SquareSet wm) { return leaf::bottomRankTerms(m, bm, wm); }, state);
  const bool top = bottom && fillTable(
      m.topRank, [&](SquareSet wm, SquareSet bm) { return leaf::topRankTerms(m, bm, wm); }, state);
  m.rankTables = bottom && top;
}
