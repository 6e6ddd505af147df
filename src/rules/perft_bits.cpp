// The bit-set turn tree. A node is four sets seen from the side to move (its men and
// kings, the opponent's men and kings); a child is a changed copy, so nothing is unmade.
// At the last ply plain moves are counted by population count against the shifted empty
// squares. The capture rules are the game's: a jump is kept only if it begins a best
// sequence by the capture values of moves.h, as keepMaximumCaptures keeps it; a turn then
// goes on jump by jump, each further jump chosen the same way on the position after the
// earlier ones; a man crowned by a jump stops there. Each square a piece lands on in a
// sequence lies an even number of rows and columns from its start, each piece it takes an
// odd number, so whether a taken piece stays in the way (as the valuation has it) or
// leaves at once never changes a sequence.
#include "rules/perft_bits.h"

#include <algorithm>
#include <bit>

#include "rules/bitboard_layout.h"
#include "rules/board.h"
#include "rules/moves.h"

// The last ply is counted by population count: on x86 the walk is compiled for the
// processor's own instruction, and perftByBits checks at run time that it is there.
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#pragma GCC target("popcnt")
#define BRELLO_CHECK_POPCNT 1
#endif

namespace {

struct Sets {
  SquareSet men, kings, theirMen, theirKings;
};

inline SquareSet occupied(const Sets& p) { return p.men | p.kings | p.theirMen | p.theirKings; }

// The child position as the opponent sees it.
inline Sets turned(const Sets& p) { return {p.theirMen, p.theirKings, p.men, p.kings}; }

// Copied from the layout at the root, so the walk reads nothing another module may change.
SquareSet playable;
SquareSet crown[2];   // [white to move]: where the mover's men are crowned

template <int D>
inline SquareSet shifted(SquareSet x) {
  if constexpr (D > 0) return x << D;
  else return x >> -D;
}

// The four diagonals of a board whose odd row stride is RS, as bit shifts, and the
// mover's directions in generation order: its forward pair first, then the backward pair.
template <int RS, bool WHITE_MOVES>
struct Ways {
  static constexpr int SHORT = static_cast<int>(shortShiftOf(RS));
  static constexpr int LONG = static_cast<int>(longShiftOf(RS));
  static constexpr int DOWN_LEFT = SHORT, DOWN_RIGHT = LONG, UP_LEFT = -LONG, UP_RIGHT = -SHORT;
  static constexpr int F0 = WHITE_MOVES ? DOWN_LEFT : UP_LEFT;
  static constexpr int F1 = WHITE_MOVES ? DOWN_RIGHT : UP_RIGHT;
  static constexpr int B0 = WHITE_MOVES ? UP_LEFT : DOWN_LEFT;
  static constexpr int B1 = WHITE_MOVES ? UP_RIGHT : DOWN_RIGHT;
};

// The pieces of `from` that can jump in direction D over a piece of `over` onto `empty`.
template <int D>
inline SquareSet jumpersToward(SquareSet from, SquareSet over, SquareSet empty) {
  return from & shifted<-D>(over & shifted<-D>(empty));
}

template <int D>
inline int stepsToward(SquareSet from, SquareSet empty) {
  return std::popcount(shifted<D>(from) & empty);
}

// ---- Valuing a sequence ---------------------------------------------------------------

template <int RS, bool W, bool KING>
int bestFollowing(SquareSet at, SquareSet empty, SquareSet men, SquareSet kings);

// The best value of the sequences that go on from `at` by a jump in direction D (0 when
// there is none there). men and kings are the opponent's pieces not yet taken.
template <int RS, bool W, bool KING, int D>
inline int followingToward(SquareSet at, SquareSet empty, SquareSet men, SquareSet kings) {
  const SquareSet over = shifted<D>(at) & (KING ? men | kings : men);
  if (!over) return 0;
  const SquareSet land = shifted<D>(over) & empty;
  if (!land) return 0;
  return jumpKey((over & kings) != 0) + bestFollowing<RS, W, KING>(land, (empty | at) & ~land, men & ~over, kings & ~over);
}

template <int RS, bool W, bool KING>
int bestFollowing(SquareSet at, SquareSet empty, SquareSet men, SquareSet kings) {
  using Y = Ways<RS, W>;
  int best = followingToward<RS, W, KING, Y::F0>(at, empty, men, kings);
  best = std::max(best, followingToward<RS, W, KING, Y::F1>(at, empty, men, kings));
  if constexpr (KING) {
    best = std::max(best, followingToward<RS, W, KING, Y::B0>(at, empty, men, kings));
    best = std::max(best, followingToward<RS, W, KING, Y::B1>(at, empty, men, kings));
  }
  return best;
}

// The value of a whole best sequence that begins with this jump, with the first-jump
// bonuses (a king jumping, a king taken first).
template <int RS, bool W, bool KING>
inline int firstJumpValue(SquareSet at, SquareSet over, SquareSet land, SquareSet empty, SquareSet men,
                          SquareSet kings) {
  return firstJumpKey(KING, (over & kings) != 0) +
         bestFollowing<RS, W, KING>(land, (empty | at) & ~land, men & ~over, kings & ~over);
}

// ---- Playing a sequence ---------------------------------------------------------------

struct Jump {
  SquareSet over, land;
};

// The jumps of the piece on `at` in direction D on the real position, appended to list.
template <int D, bool KING>
inline int addJumpToward(const Sets& p, SquareSet at, SquareSet empty, Jump* list, int n) {
  const SquareSet over = shifted<D>(at) & (KING ? p.theirMen | p.theirKings : p.theirMen);
  const SquareSet land = shifted<D>(over) & empty;
  if (land) list[n++] = {over, land};
  return n;
}

template <int RS, bool W, bool KING, class Visit>
void playJump(const Sets& p, SquareSet at, SquareSet over, SquareSet land, Visit& visit);

// The jumps that may follow on the piece that has just landed on `at`: none ends the turn;
// of several only those that begin a best sequence from here are played.
template <int RS, bool W, bool KING, class Visit>
void playFollowing(const Sets& p, SquareSet at, Visit& visit) {
  using Y = Ways<RS, W>;
  const SquareSet empty = playable & ~occupied(p);
  Jump next[4];
  int n = addJumpToward<Y::F0, KING>(p, at, empty, next, 0);
  n = addJumpToward<Y::F1, KING>(p, at, empty, next, n);
  if constexpr (KING) {
    n = addJumpToward<Y::B0, KING>(p, at, empty, next, n);
    n = addJumpToward<Y::B1, KING>(p, at, empty, next, n);
  }
  if (n == 0) {
    visit(p);
    return;
  }
  if (n == 1) {
    playJump<RS, W, KING>(p, at, next[0].over, next[0].land, visit);
    return;
  }
  int values[4];
  int best = 0;
  for (int i = 0; i < n; ++i) {
    values[i] = firstJumpValue<RS, W, KING>(at, next[i].over, next[i].land, empty, p.theirMen, p.theirKings);
    best = std::max(best, values[i]);
  }
  for (int i = 0; i < n; ++i) {
    if (values[i] == best) playJump<RS, W, KING>(p, at, next[i].over, next[i].land, visit);
  }
}

template <int RS, bool W, bool KING, class Visit>
void playJump(const Sets& p, SquareSet at, SquareSet over, SquareSet land, Visit& visit) {
  Sets c = p;
  c.theirMen &= ~over;
  c.theirKings &= ~over;
  if constexpr (KING) {
    c.kings ^= at | land;
  } else {
    c.men ^= at;
    if (land & crown[W]) {
      c.kings |= land;
      visit(c);
      return;
    }
    c.men |= land;
  }
  playFollowing<RS, W, KING>(c, land, visit);
}

// The pieces that can jump, by direction: men forward over men, kings every way over any.
struct Jumpers {
  SquareSet men[2];
  SquareSet kings[4];
  SquareSet any() const { return men[0] | men[1] | kings[0] | kings[1] | kings[2] | kings[3]; }
};

template <int RS, bool W>
inline Jumpers findJumpers(const Sets& p, SquareSet empty) {
  using Y = Ways<RS, W>;
  Jumpers j{{jumpersToward<Y::F0>(p.men, p.theirMen, empty), jumpersToward<Y::F1>(p.men, p.theirMen, empty)},
            {0, 0, 0, 0}};
  if (p.kings) {
    const SquareSet theirs = p.theirMen | p.theirKings;
    j.kings[0] = jumpersToward<Y::F0>(p.kings, theirs, empty);
    j.kings[1] = jumpersToward<Y::F1>(p.kings, theirs, empty);
    j.kings[2] = jumpersToward<Y::B0>(p.kings, theirs, empty);
    j.kings[3] = jumpersToward<Y::B1>(p.kings, theirs, empty);
  }
  return j;
}

// Calls visit(jumpers of one direction) for each direction D in turn, with D and KING known.
template <int RS, bool W, class Each>
inline void eachDirection(const Jumpers& j, Each&& each) {
  using Y = Ways<RS, W>;
  each.template operator()<Y::F0, false>(j.men[0]);
  each.template operator()<Y::F1, false>(j.men[1]);
  each.template operator()<Y::F0, true>(j.kings[0]);
  each.template operator()<Y::F1, true>(j.kings[1]);
  each.template operator()<Y::B0, true>(j.kings[2]);
  each.template operator()<Y::B1, true>(j.kings[3]);
}

// Each piece has at most four jumps.
constexpr int MAX_JUMPS = 4 * 64;

// Every complete capture turn of the mover, each given to visit as the position after it.
template <int RS, bool W, class Visit>
void forEachCaptureTurn(const Sets& p, SquareSet empty, const Jumpers& j, Visit& visit) {
  const int count = std::popcount(j.men[0]) + std::popcount(j.men[1]) + std::popcount(j.kings[0]) +
                    std::popcount(j.kings[1]) + std::popcount(j.kings[2]) + std::popcount(j.kings[3]);
  if (count == 1) {
    eachDirection<RS, W>(j, [&]<int D, bool KING>(SquareSet from) {
      if (!from) return;
      const SquareSet over = shifted<D>(from);
      playJump<RS, W, KING>(p, from, over, shifted<D>(over), visit);
    });
    return;
  }
  // 1. Value every jump and find the best.
  int values[MAX_JUMPS];
  int n = 0;
  int best = 0;
  eachDirection<RS, W>(j, [&]<int D, bool KING>(SquareSet from) {
    for (SquareSet rest = from; rest; rest &= rest - 1) {
      const SquareSet at = rest & -rest;
      const SquareSet over = shifted<D>(at);
      values[n] = firstJumpValue<RS, W, KING>(at, over, shifted<D>(over), empty, p.theirMen, p.theirKings);
      best = std::max(best, values[n++]);
    }
  });
  // 2. Play the jumps that begin a best sequence, in the same order.
  n = 0;
  eachDirection<RS, W>(j, [&]<int D, bool KING>(SquareSet from) {
    for (SquareSet rest = from; rest; rest &= rest - 1) {
      if (values[n++] != best) continue;
      const SquareSet at = rest & -rest;
      const SquareSet over = shifted<D>(at);
      playJump<RS, W, KING>(p, at, over, shifted<D>(over), visit);
    }
  });
}

// ---- Counting men's captures at the last ply -------------------------------------------
// A man takes only men and goes only forward, so no bonus applies, the values are 40 a
// piece and every jump kept at each step is one that begins a longest way on: the turns
// are the longest sequences. Nothing behind him matters again, so the sets need no
// update as he goes.

struct Reach {
  int length;   // jumps in the longest sequence
  int turns;    // sequences of that length
};

template <int RS, bool W>
Reach manSequences(SquareSet at, SquareSet empty, SquareSet men) {
  using Y = Ways<RS, W>;
  const SquareSet land0 = shifted<Y::F0>(shifted<Y::F0>(at) & men) & empty;
  const SquareSet land1 = shifted<Y::F1>(shifted<Y::F1>(at) & men) & empty;
  if (!(land0 | land1)) return {0, 1};
  const Reach a = land0 ? manSequences<RS, W>(land0, empty, men) : Reach{-1, 0};
  const Reach b = land1 ? manSequences<RS, W>(land1, empty, men) : Reach{-1, 0};
  if (a.length != b.length) return a.length > b.length ? Reach{a.length + 1, a.turns} : Reach{b.length + 1, b.turns};
  return {a.length + 1, a.turns + b.turns};
}

// The longest sequences of the men of `from` that begin in direction D, merged into best.
template <int RS, bool W, int D>
inline void addManSequences(SquareSet from, SquareSet empty, SquareSet men, Reach& best) {
  for (; from; from &= from - 1) {
    const SquareSet land = shifted<2 * D>(from & -from);
    const Reach r = manSequences<RS, W>(land, empty, men);
    if (r.length > best.length) best = r;
    else if (r.length == best.length) best.turns += r.turns;
  }
}

template <int RS, bool W>
inline int manCaptureTurns(const Jumpers& j, SquareSet empty, SquareSet men) {
  using Y = Ways<RS, W>;
  Reach best{-1, 0};
  addManSequences<RS, W, Y::F0>(j.men[0], empty, men, best);
  addManSequences<RS, W, Y::F1>(j.men[1], empty, men, best);
  return best.turns;
}

// ---- The tree -------------------------------------------------------------------------

template <int RS, bool W>
int64_t countLastPly(const Sets& p) {
  using Y = Ways<RS, W>;
  const SquareSet empty = playable & ~occupied(p);
  const Jumpers j = findJumpers<RS, W>(p, empty);
  if (j.any()) {
    if (!(j.kings[0] | j.kings[1] | j.kings[2] | j.kings[3])) return manCaptureTurns<RS, W>(j, empty, p.theirMen);
    int64_t turns = 0;
    auto count = [&turns](const Sets&) { ++turns; };
    forEachCaptureTurn<RS, W>(p, empty, j, count);
    return turns;
  }
  int n = stepsToward<Y::F0>(p.men, empty) + stepsToward<Y::F1>(p.men, empty);
  if (p.kings) {
    n += stepsToward<Y::F0>(p.kings, empty) + stepsToward<Y::F1>(p.kings, empty) +
         stepsToward<Y::B0>(p.kings, empty) + stepsToward<Y::B1>(p.kings, empty);
  }
  return n;
}

template <int RS, bool W>
int64_t countTree(const Sets& p, int depth);

// The plain moves of the pieces of `from` in direction D, each counted below.
template <int RS, bool W, int D, bool KING>
inline int64_t countSteps(const Sets& p, SquareSet empty, int depth) {
  int64_t total = 0;
  for (SquareSet from = (KING ? p.kings : p.men) & shifted<-D>(empty); from; from &= from - 1) {
    const SquareSet at = from & -from;
    const SquareSet to = shifted<D>(at);
    Sets c = p;
    if constexpr (KING) {
      c.kings ^= at | to;
    } else {
      const SquareSet crowned = to & crown[W];
      c.men ^= at | (to ^ crowned);
      c.kings |= crowned;
    }
    total += depth == 2 ? countLastPly<RS, !W>(turned(c)) : countTree<RS, !W>(turned(c), depth - 1);
  }
  return total;
}

template <int RS, bool W>
int64_t countTree(const Sets& p, int depth) {
  if (depth == 1) return countLastPly<RS, W>(p);
  using Y = Ways<RS, W>;
  const SquareSet empty = playable & ~occupied(p);
  const Jumpers j = findJumpers<RS, W>(p, empty);
  if (j.any()) {
    int64_t total = 0;
    auto below = [&total, depth](const Sets& c) { total += countTree<RS, !W>(turned(c), depth - 1); };
    forEachCaptureTurn<RS, W>(p, empty, j, below);
    return total;
  }
  int64_t total = countSteps<RS, W, Y::F0, false>(p, empty, depth) + countSteps<RS, W, Y::F1, false>(p, empty, depth);
  if (p.kings) {
    total += countSteps<RS, W, Y::F0, true>(p, empty, depth) + countSteps<RS, W, Y::F1, true>(p, empty, depth) +
             countSteps<RS, W, Y::B0, true>(p, empty, depth) + countSteps<RS, W, Y::B1, true>(p, empty, depth);
  }
  return total;
}

Sets setsOfBoard(const Position& position, const Geometry& geometry, Side side) {
  Sets p{};
  for (int16_t n = 1; n <= geometry.playableCount; ++n) {
    const int16_t sq = geometry.numberToSquare[n];
    const int16_t code = position.board[sq];
    const SquareSet bit = geometry.bits.squareBit[sq];
    if (code == side) p.men |= bit;
    else if (code == side + 1) p.kings |= bit;
    else if (code == opponent(side)) p.theirMen |= bit;
    else if (code == opponent(side) + 1) p.theirKings |= bit;
  }
  return p;
}

template <int RS>
int64_t countFromBoard(const Position& position, const Geometry& geometry, int depth) {
  const Sets p = setsOfBoard(position, geometry, position.color);
  return position.color == WHITE ? countTree<RS, true>(p, depth) : countTree<RS, false>(p, depth);
}

}  // namespace

int64_t perftByBits(const Position& position, Geometry& geometry, int16_t depth) {
  if (depth <= 0) return 1;
#ifdef BRELLO_CHECK_POPCNT
  if (!__builtin_cpu_supports("popcnt")) return -1;
#endif
  buildBitLayout(geometry);
  if (!geometry.bits.occupancyUsable) return -1;
  playable = geometry.bits.playableSquares;
  crown[1] = geometry.bits.whiteCrownSquares;
  crown[0] = geometry.bits.blackCrownSquares;
  switch (geometry.stride | 1) {
    case 7: return countFromBoard<7>(position, geometry, depth);
    case 9: return countFromBoard<9>(position, geometry, depth);
    case 11: return countFromBoard<11>(position, geometry, depth);
    case 13: return countFromBoard<13>(position, geometry, depth);
    default: return -1;
  }
}
