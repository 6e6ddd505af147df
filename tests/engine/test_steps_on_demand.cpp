// The steps a node deep in the tree lists on demand against the full listing the rest of
// the search uses: on random positions of every board shape, with captured pieces left as
// holes in the lists, the count from the sets, the first step, and the order with and
// without a killer must be what the list, the killer's promotion and one pick give.
#include <gtest/gtest.h>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>
#include "engine/occupancy.h"
#include "engine/search.h"
#include "engine/steps_on_demand.h"
#include "engine_fixture.h"
#include "rules/moves.h"

namespace {

struct Step {
  int16_t from, offset, index;
  bool operator==(const Step&) const = default;
};

Step stepOf(const StackedMove& m) { return {m.from, m.offset, m.index}; }

std::vector<Step> currentList() {
  std::vector<Step> steps;
  for (uint16_t k = 1; k <= moveStack.moveCount; ++k) steps.push_back(stepOf(moveStack.moves[k]));
  return steps;
}

// The order the search tries the listed steps in with `killer` as the ply's killer: its
// promotion, then the first pick.
std::vector<Step> orderAfterPick(const std::vector<Step>& listed, Side side, int16_t from, int16_t offset) {
  moveStack.rewind();
  for (uint16_t k = 1; k <= listed.size(); ++k) moveStack.moves[k] = {listed[k - 1].from, listed[k - 1].offset, 0, listed[k - 1].index};
  moveStack.moveCount = static_cast<uint16_t>(listed.size());
  moveStack.cply = 3;
  position.color = side;
  searchState.bestFrom[moveStack.cply] = from;
  searchState.bestDir[moveStack.cply] = offset;
  search.promoteKiller();
  moveStack.cmove = 1;
  search.pickNextMove();
  return currentList();
}

template <Side SIDE>
std::vector<Step> onDemand(const StepSets& t, uint16_t count, bool killer, StackedMove step) {
  moveStack.rewind();
  StepsOnDemand<SIDE> steps(t, moveStack.moves, count, killer, step);
  std::vector<Step> order;
  for (uint16_t k = 1; k <= count; ++k) order.push_back(stepOf(steps.next(search, k)));
  return order;
}

template <Side SIDE>
void checkSide(const char* where, int& killers) {
  moveStack.rewind();
  search.listPlainMoves(SIDE);
  const std::vector<Step> listed = currentList();
  const StepSets t = search.stepSetsOf<SIDE>();
  const uint16_t count = stepCount(t);
  ASSERT_EQ(count, listed.size()) << where;
  const StackedMove first = search.firstStep<SIDE>(t);
  if (listed.empty()) {
    EXPECT_EQ(first.from, 0) << where;
    return;
  }
  EXPECT_EQ(stepOf(first), listed[0]) << where;
  EXPECT_EQ(onDemand<SIDE>(t, count, false, {}), listed) << where;
  // Every listed step as the killer, and steps that are not listed: the other way from
  // each from-square and a jump's offset.
  std::vector<std::pair<int16_t, int16_t>> killersTried;
  for (const Step& s : listed) {
    killersTried.push_back({s.from, s.offset});
    killersTried.push_back({s.from, static_cast<int16_t>(-s.offset)});
    killersTried.push_back({s.from, static_cast<int16_t>(2 * s.offset)});
  }
  for (const auto& [from, offset] : killersTried) {
    StackedMove step{};
    const bool offered = search.offeredStep<SIDE>(t, from, offset, step);
    const std::vector<Step> picked = orderAfterPick(listed, SIDE, from, offset);
    bool inList = false;
    for (const Step& s : listed) inList |= s.from == from && s.offset == offset;
    ASSERT_EQ(offered, inList) << where << " killer " << from << " by " << offset;
    if (!offered) continue;
    ++killers;
    EXPECT_EQ(onDemand<SIDE>(t, count, true, step), picked) << where << " killer " << from << " by " << offset;
  }
}

}  // namespace

TEST(StepsOnDemand, OnDemandStepsAreTheListedOnesInTheSearchOrder) {
  int killers = 0;
  forRandomPositions({{8, 8, 1}, {8, 8, 0}, {10, 10, 1}, {10, 10, 0}, {7, 9, 0}, {9, 10, 1}, {10, 8, 1}, {7, 7, 1},
                      {4, 5, 0}, {4, 4, 1}, {5, 5, 0}, {6, 6, 1}},
                     11, 200, [&](const BoardShape& shape, int trial) {
                       const std::string where = std::to_string(shape.width) + "x" + std::to_string(shape.height) +
                                                 " trial " + std::to_string(trial);
                       checkSide<WHITE>(where.c_str(), killers);
                       checkSide<BLACK>(where.c_str(), killers);
                     });
  EXPECT_GT(killers, 1000);   // the killer's order was compared many times
}

// A kept list position that disagrees with the list (as after a list edited outside the
// search) still finds the killer's entry by the list itself.
TEST(StepsOnDemand, KillerEntryFoundWhereTheKeptPositionIsStale) {
  startEngine();
  placePosition("", WHITE);
  search.buildOccupancy();
  const StepSets t = search.stepSetsOf<WHITE>();
  const StackedMove first = search.firstStep<WHITE>(t);
  ASSERT_NE(first.from, 0);
  bitSets.listSlot[first.from] = static_cast<int16_t>(first.index + 1);
  StackedMove step{};
  ASSERT_TRUE(search.offeredStep<WHITE>(t, first.from, first.offset, step));
  EXPECT_EQ(step.index, first.index);
}
