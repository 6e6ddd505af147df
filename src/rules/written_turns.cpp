// Written turns matched against the legal ones and played on the game board. A capture
// written from-to can fit several sequences; those that take the same pieces are one, and
// the rest of the game tells the others apart.
#include "rules/written_turns.h"

#include <algorithm>
#include <cstring>

#include "rules/game_end.h"
#include "rules/moves.h"
#include "rules/perft.h"
#include "rules/record.h"

namespace {

// Turns the look-ahead may play for one game before ties are left to generation order,
// so that a long string of ambiguous captures cannot take quadratic time without bound.
constexpr int LOOK_AHEAD_BUDGET = 20000;
constexpr size_t NUMBER_DIGITS_MAX = 3;

// The game state a turn changes, for trying a candidate and taking it back.
struct Snapshot {
  int16_t cells[BOARD_CELLS];
  Side side;
  int16_t entries;
  int16_t continuing;
  int16_t continues;
};

void collectTurn(const int16_t* squares, int16_t count, int16_t capture, void* context) {
  auto& turns = *static_cast<std::vector<LegalTurn>*>(context);
  turns.push_back(LegalTurn{std::vector<int16_t>(squares, squares + count), capture != 0});
}

int16_t entriesOf(const LegalTurn& turn) { return static_cast<int16_t>(turn.squares.size() - 1); }

// The records a written game is played on.
struct PlayedOn {
  Position& position;
  Geometry& geometry;
  MoveStack& moveStack;
  GameRecord& gameRecord;

  void save(Snapshot& s) {
    std::memcpy(s.cells, position.board, sizeof s.cells);
    s.side = position.color;
    s.entries = gameRecord.recordCount;
    s.continuing = position.continuingSquare;
    s.continues = position.captureContinues;
  }

  void restore(const Snapshot& s) {
    std::memcpy(position.board, s.cells, sizeof s.cells);
    position.color = s.side;
    gameRecord.recordCount = s.entries;
    position.continuingSquare = s.continuing;
    position.captureContinues = s.continues;
  }

  // Plays a whole legal turn and passes the move; false if the rules refuse a step of it.
  bool playLegal(const LegalTurn& turn) {
    for (size_t i = 1; i < turn.squares.size(); ++i) {
      if (playGameMove(position, geometry, moveStack, gameRecord, turn.squares[i - 1], turn.squares[i]) != 0) return false;
    }
    if (position.captureContinues != 0) return false;
    position.color = opponent(position.color);
    return true;
  }

  // The legal turns that fit written, one for each distinct result, in generation order.
  std::vector<LegalTurn> candidatesFor(const WrittenTurn& written) {
    std::vector<LegalTurn> found;
    for (LegalTurn& turn : legalTurns(position, geometry, moveStack)) {
      if (!turnMatches(geometry, turn, written.numbers)) continue;
      const bool sameAsEarlier = std::any_of(found.begin(), found.end(), [&](const LegalTurn& earlier) {
        return capturedSquares(earlier) == capturedSquares(turn);
      });
      if (!sameAsEarlier) found.push_back(std::move(turn));
    }
    return found;
  }

  // Why written fits no legal turn.
  std::string refusal(const WrittenTurn& written) {
    for (int16_t n : written.numbers) {
      if (n < 1 || n > geometry.playableCount) return "names a square outside 1 to " + std::to_string(geometry.playableCount);
    }
    const std::vector<LegalTurn> turns = legalTurns(position, geometry, moveStack);
    for (const LegalTurn& turn : turns) {
      // The written squares run past the end of a legal turn...
      for (size_t k = 2; k < written.numbers.size(); ++k) {
        const std::vector<int16_t> head(written.numbers.begin(), written.numbers.begin() + static_cast<long>(k));
        if (turnMatches(geometry, turn, head)) return "goes on after the turn has ended";
      }
      // ...or stop on one of its landing squares before the last.
      for (size_t end = 2; end < turn.squares.size(); ++end) {
        LegalTurn part{std::vector<int16_t>(turn.squares.begin(), turn.squares.begin() + static_cast<long>(end)),
                       turn.capture};
        if (turnMatches(geometry, part, written.numbers)) return "stops before the capture is complete";
      }
    }
    return "is illegal";
  }
};

struct Player {
  PlayedOn& on;
  const std::vector<WrittenTurn>& turns;
  int maxEntries;
  int budget = LOOK_AHEAD_BUDGET;

  bool fits(const LegalTurn& turn) const { return on.gameRecord.recordCount + entriesOf(turn) <= maxEntries; }

  // How many turns from first on play when every ambiguity takes its first candidate.
  size_t reach(size_t first) {
    Snapshot before;
    on.save(before);
    size_t k = first;
    for (; k < turns.size() && budget > 0; ++k, --budget) {
      const std::vector<LegalTurn> found = on.candidatesFor(turns[k]);
      if (found.empty() || !fits(found[0]) || !on.playLegal(found[0])) break;
    }
    on.restore(before);
    return k;
  }

  // The candidate the rest of the game supports best; noted when several tie.
  size_t settle(size_t at, const std::vector<LegalTurn>& found, std::vector<UnsettledTurn>& unsettled) {
    std::vector<size_t> reached;
    for (const LegalTurn& turn : found) {
      Snapshot before;
      on.save(before);
      reached.push_back(fits(turn) && on.playLegal(turn) ? reach(at + 1) : at);
      on.restore(before);
    }
    const size_t best = *std::max_element(reached.begin(), reached.end());
    std::vector<size_t> tied;
    for (size_t i = 0; i < found.size(); ++i) {
      if (reached[i] == best) tied.push_back(i);
    }
    if (tied.size() > 1) {
      std::string names;
      for (size_t i : tied) names += (names.empty() ? "" : " and ") + turnText(on.geometry, found[i]);
      unsettled.push_back(UnsettledTurn{static_cast<int>(at), names});
    }
    return tied[0];
  }
};

}  // namespace

bool parseWrittenTurn(std::string_view text, WrittenTurn& turn) {
  turn.numbers.clear();
  turn.text = std::string(text);
  size_t at = 0;
  for (;;) {
    size_t end = at;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    if (end == at || end - at > NUMBER_DIGITS_MAX) return false;
    int16_t number = 0;
    for (size_t i = at; i < end; ++i) number = static_cast<int16_t>(number * 10 + (text[i] - '0'));
    turn.numbers.push_back(number);
    if (end == text.size()) return turn.numbers.size() >= 2;
    if (text[end] != '-' && text[end] != 'x') return false;
    at = end + 1;
  }
}

std::vector<LegalTurn> legalTurns(Position& position, const Geometry& geometry, MoveStack& moveStack) {
  std::vector<LegalTurn> turns;
  forEachTurn(position, geometry, moveStack, collectTurn, &turns);
  return turns;
}

std::string turnText(const Geometry& geometry, const LegalTurn& turn) {
  std::string text = std::to_string(geometry.squareNumber[turn.squares[0]]);
  for (size_t i = 1; i < turn.squares.size(); ++i) {
    text += (turn.capture ? "x" : "-") + std::to_string(geometry.squareNumber[turn.squares[i]]);
  }
  return text;
}

bool turnMatches(const Geometry& geometry, const LegalTurn& turn, const std::vector<int16_t>& numbers) {
  if (numbers.size() < 2 || numbers.size() > turn.squares.size()) return false;
  if (numbers.front() != geometry.squareNumber[turn.squares.front()] || numbers.back() != geometry.squareNumber[turn.squares.back()]) return false;
  // The written squares between must appear among the landing squares between, in order.
  size_t next = 1;
  for (size_t i = 1; i + 1 < numbers.size(); ++i) {
    while (next + 1 < turn.squares.size() && geometry.squareNumber[turn.squares[next]] != numbers[i]) ++next;
    if (next + 1 >= turn.squares.size()) return false;
    ++next;
  }
  return true;
}

std::vector<int16_t> capturedSquares(const LegalTurn& turn) {
  std::vector<int16_t> taken;
  if (!turn.capture) return taken;
  for (size_t i = 1; i < turn.squares.size(); ++i) {
    taken.push_back(static_cast<int16_t>((turn.squares[i - 1] + turn.squares[i]) / 2));
  }
  std::sort(taken.begin(), taken.end());
  return taken;
}

WrittenGameResult playWrittenTurns(const GameVariant& variant, Position& position, Geometry& geometry,
                                   MoveStack& moveStack, GameRecord& gameRecord, const std::vector<WrittenTurn>& turns,
                                   int maxEntries) {
  WrittenGameResult result;
  PlayedOn on{position, geometry, moveStack, gameRecord};
  Player player{on, turns, maxEntries};
  for (size_t at = 0; at < turns.size(); ++at) {
    // The game's end ends the record: in a king race the first king decides it.
    if (const int16_t winner = gameWinner(position, geometry, moveStack, variant.mode); winner != 0) {
      result.failedTurn = static_cast<int>(at);
      result.reason = std::string("comes after the game's end: ") + (winner == WHITE ? "white" : "black") + " has won";
      return result;
    }
    const std::vector<LegalTurn> found = on.candidatesFor(turns[at]);
    if (found.empty()) {
      result.failedTurn = static_cast<int>(at);
      result.reason = on.refusal(turns[at]);
      return result;
    }
    const size_t chosen = found.size() == 1 ? 0 : player.settle(at, found, result.unsettled);
    if (!player.fits(found[chosen])) {
      result.failedTurn = static_cast<int>(at);
      result.reason = "takes the game past " + std::to_string(maxEntries) + " entries";
      result.tooLong = true;
      return result;
    }
    if (!on.playLegal(found[chosen])) {
      result.failedTurn = static_cast<int>(at);
      result.reason = "is refused by the rules while it is played";
      return result;
    }
  }
  return result;
}
