// selfplay: the engine plays itself over random variants through the game's computer turn
// (computer_player.cpp, with a view that shows nothing), and every think is checked: the
// board, the piece lists, the piece counts, the side to move and the move stack as the
// think found them, and the chosen move legal.
//
// The check sits between the think and the move the computer turn plays: the engine's
// hooks around every think note the position before it and check what it left. Each game
// plays on records of its own with a search and a table of its own, so --jobs plays
// several at once on threads and prints what one thread prints.
#include <algorithm>
#include <chrono>
#include <cstdarg>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "commands.h"
#include "ordered_jobs.h"
#include "platform/command_line.h"
#include "engine/engine.h"
#include "engine/search_hooks.h"
#include "game/computer_player.h"
#include "game/switches.h"
#include "platform/headless/headless.h"
#include "platform/keys.h"
#include "rules/board.h"
#include "rules/game_end.h"
#include "rules/moves.h"
#include "rules/random.h"
#include "rules/record.h"

namespace {

// A game that neither side wins ends here; it is past a full record, so the moves played
// after the record's last entry are exercised too.
constexpr int MOVE_LIMIT = RECORD_LIMIT + 100;
constexpr int GAMES_MAX = 1000000;
constexpr int IQ_MAX = 250;
constexpr int LEVEL_MAX = 10;
constexpr int JOBS_MAX = 64;
constexpr int WIDTH_CHOICES = 7, HEIGHT_CHOICES = 7, CORNER_CHOICES = 2;
constexpr uint64_t SHAPES = WIDTH_CHOICES * HEIGHT_CHOICES * CORNER_CHOICES;
constexpr int32_t TABLE_ELEMENTS = 200000;
constexpr const char* MODE_NAMES[3] = {"normal", "kamikazi", "kingrace"};

int gamesOption = 100;
uint64_t seedOption = 1;
constexpr int UNSET = -1000000;
int iqOption = UNSET;
int levelOption = UNSET;
int maxMovesOption = MOVE_LIMIT;
int jobsOption = 1;
bool allShapesOption = false;   // the seed picks the board shape in turn: 98 seeds, every shape

constexpr int16_t UNWRITTEN = -32768;

// The checks of one game's thinks, made while it runs.
struct ThinkChecks {
  int64_t thinks = 0;
  std::string failure;   // the first fault found
  // How near the thinks came to the fixed stores: the deepest ply evaluated and the highest
  // move-stack entry written, found by a mark left above the root list before each think.
  uint16_t deepestPly = 0;
  int highestEntry = 0;
  // What the think found, noted before it for the check after it.
  Board boardBefore;
  Side sideBefore = WHITE;

  void fail(const std::string& what) {
    if (failure.empty()) failure = what;
  }
};

// A search of the soak's: it thinks for one game and carries that game's checks, which
// the engine's hooks around each think reach through the search they are handed.
struct SoakSearch : Search {
  using Search::Search;
  ThinkChecks checks;
};

ThinkChecks& checksOf(Search& search) { return static_cast<SoakSearch&>(search).checks; }

// The piece lists as buildPieceLists makes them from the board.
bool listsMatchBoard(Position& position, const Geometry& geometry, std::string& why) {
  const PieceList white = position.whiteList;
  const PieceList black = position.blackList;
  int16_t starts[6];
  std::memcpy(starts, position.kindStart, sizeof starts);
  buildPieceLists(position, geometry);
  for (const auto& [kept, fresh, name] :
       {std::tuple{&white, &position.whiteList, "white"}, std::tuple{&black, &position.blackList, "black"}}) {
    if (kept->count != fresh->count) {
      why = std::string(name) + " list holds " + std::to_string(kept->count) + " entries, the board " +
            std::to_string(fresh->count);
      return false;
    }
    for (int i = 0; i <= fresh->count; ++i) {
      if (kept->squares[i] != fresh->squares[i] || (i < fresh->count && kept->kinds[i] != fresh->kinds[i])) {
        why = std::string(name) + " list entry " + std::to_string(i) + " is square " +
              std::to_string(kept->squares[i]) + " kind " + std::to_string(kept->kinds[i]) + ", the board says " +
              std::to_string(fresh->squares[i]) + " kind " + std::to_string(fresh->kinds[i]);
        return false;
      }
    }
  }
  for (int16_t kind = BLACK_MAN; kind <= WHITE_KING; ++kind) {
    if (starts[kind] != position.kindStart[kind]) {
      why = "kindStart of code " + std::to_string(kind) + " is " + std::to_string(starts[kind]);
      return false;
    }
  }
  return true;
}

bool countsMatchBoard(Search& search, std::string& why) {
  const int16_t* pieceCount = search.evalTables.pieceCount;
  int16_t kept[6];
  std::memcpy(kept, pieceCount, sizeof kept);
  search.countPieces();
  for (int16_t kind = BLACK_MAN; kind <= WHITE_KING; ++kind) {
    if (kept[kind] != pieceCount[kind]) {
      why = "pieceCount of code " + std::to_string(kind) + " is " + std::to_string(kept[kind]) + ", the board holds " +
            std::to_string(pieceCount[kind]);
      return false;
    }
  }
  return true;
}

void checkThink(Search& search, ThinkChecks& c) {
  ++c.thinks;
  for (int i = 0; i < BOARD_CELLS; ++i) {
    if (search.position.board[i] != c.boardBefore[i]) {
      c.fail("think left cell " + std::to_string(i) + " as " + std::to_string(search.position.board[i]) + ", was " +
           std::to_string(c.boardBefore[i]));
      return;
    }
  }
  if (search.position.color != c.sideBefore) return c.fail("think left the side to move as " + std::to_string(search.position.color));
  if (search.moveStack.moveListBase() != 0) return c.fail("think left the move stack at entry " + std::to_string(search.moveStack.moveListBase()));
  if (search.moveStack.cply != 1) return c.fail("think left cply at " + std::to_string(search.moveStack.cply));
  std::string why;
  if (!listsMatchBoard(search.position, search.geometry, why) || !countsMatchBoard(search, why)) return c.fail("after think: " + why);
  if (search.moveStack.moveCount == 0 || search.searchState.abortState == AbortState::ESCAPE) return;
  // The computer turn plays the move next; it must be one the rules accept. The lookup
  // regenerates the bottom list, of which the computer turn reads only moveCount.
  const uint16_t rootCount = search.moveStack.moveCount;
  const int16_t from = search.searchState.bestFrom[1];
  const int16_t to = static_cast<int16_t>(from + search.searchState.bestDir[1]);
  const bool legal = from > 0 && from < BOARD_CELLS && to > 0 && to < BOARD_CELLS &&
                     findLegalMove(search.position, search.geometry, search.moveStack, from, to) != 0;
  search.moveStack.moveCount = rootCount;
  if (!legal) c.fail("think chose " + std::to_string(from) + " to " + std::to_string(to) + ", not a legal move");
}

// The engine's look at each think, installed while a game runs: the search's own position
// as the think found it, and its move stack marked (the think lists its root itself).
void noteBeforeThink(Search& search) {
  ThinkChecks& c = checksOf(search);
  std::memcpy(c.boardBefore, search.position.board, sizeof search.position.board);
  c.sideBefore = search.position.color;
  for (int i = 1; i < MOVE_STACK_CELLS; ++i) search.moveStack.moveCells[i].from = UNWRITTEN;
}

void checkAfterThink(Search& search) {
  ThinkChecks& c = checksOf(search);
  for (int i = MOVE_STACK_CELLS - 1; i > c.highestEntry; --i) {
    if (search.moveStack.moveCells[i].from != UNWRITTEN) {
      c.highestEntry = i;
      break;
    }
  }
  if (search.searchState.maxPly > c.deepestPly) c.deepestPly = search.searchState.maxPly;
  checkThink(search, c);
}

// The soak's view of each computer turn: nothing is shown, and a move the rules refuse
// ends the game with its fault.
class SoakTurn : public TurnView {
 public:
  explicit SoakTurn(ThinkChecks& c) : checks_(c) {}
  void illegalMove() override { checks_.fail("the rules refused the move the turn chose"); }

 private:
  ThinkChecks& checks_;
};

// Every game starts as the program would start it, from its own seed, so that one game
// of a soak repeats alone with --games 1 --seed of that game.
struct Variant {
  int16_t width, height, corner, men;
  GameMode mode;
};

// Neighbouring seeds must give unrelated games: each seed is scrambled (splitmix64)
// before it chooses the variant and seeds the engine's own generator.
uint64_t scramble(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

Variant drawVariant(uint64_t& state, uint64_t seed) {
  Variant v{};
  v.width = static_cast<int16_t>(4 + scramble(state) % WIDTH_CHOICES);
  v.height = static_cast<int16_t>(4 + scramble(state) % HEIGHT_CHOICES);
  v.corner = static_cast<int16_t>(scramble(state) % CORNER_CHOICES);
  if (allShapesOption) {
    const uint64_t shape = seed % SHAPES;
    v.width = static_cast<int16_t>(4 + shape / (HEIGHT_CHOICES * CORNER_CHOICES));
    v.height = static_cast<int16_t>(4 + shape / CORNER_CHOICES % HEIGHT_CHOICES);
    v.corner = static_cast<int16_t>(shape % CORNER_CHOICES);
  }
  v.men = static_cast<int16_t>(1 + scramble(state) % static_cast<uint64_t>((v.width * v.height) / 4));
  v.mode = static_cast<GameMode>(scramble(state) % GAME_MODES);
  return v;
}

// One game of the soak and everything it plays on: its board and the computer's
// accounting, its variant, its random generator, and a search with a table of its own.
struct SoakBoard {
  GameState state;
  GameVariant variant;
  uint32_t randomState = 1;
  std::vector<uint16_t> tableBlock = std::vector<uint16_t>(static_cast<size_t>(TABLE_ELEMENTS) * 6, 0);
  TransTable table;
  SoakSearch search{table};

  SoakBoard() { adoptClearTable(table, tableBlock.data(), TABLE_ELEMENTS); }
  ComputerGame game() { return ComputerGame{state, variant, search, randomState}; }
};

void startGame(SoakBoard& board, const Variant& v, int32_t level, int16_t iq) {
  board.search.engineParams.level = level;
  board.search.engineParams.iqLevel = iq;
  board.variant.width = v.width;
  board.variant.height = v.height;
  board.variant.corner = v.corner;
  board.variant.menPerSide = v.men;
  board.variant.mode = v.mode;
  board.state.gameRecord.gameComment[0] = 0;
  setupBoard(board.variant, board.state.position, board.state.geometry, board.state.gameRecord);
  board.state.gameRecord.startColor = board.state.position.color;
  board.state.moveStack.cply = 0;
  board.search.searchHooks.thinkBegins = noteBeforeThink;
  board.search.searchHooks.thinkEnds = checkAfterThink;
  board.search.searchHooks.pollKey = [] { return int16_t{KEY_NONE}; };   // nobody presses a key
}

// The game rebuilt from its record must reach the board it ended on.
bool recordReplays(GameState& state, const GameVariant& variant, std::string& why) {
  Board finalBoard;
  std::memcpy(finalBoard, state.position.board, sizeof state.position.board);
  const int16_t finalColor = state.position.color;
  const int16_t entries = state.gameRecord.recordCount;
  std::vector<uint16_t> moves(state.gameRecord.record, state.gameRecord.record + RECORD_WORDS);
  setupBoard(variant, state.position, state.geometry, state.gameRecord);
  for (int16_t k = 1; k <= entries; ++k) {
    const uint16_t move = moves[static_cast<size_t>(k)];
    if (playGameMove(state.position, state.geometry, state.moveStack, state.gameRecord, recordFrom(move),
                     recordTo(move)) != 0) {
      why = "record entry " + std::to_string(k) + " does not replay";
      return false;
    }
    if (state.position.captureContinues == 0) state.position.color = opponent(state.position.color);
  }
  if (std::memcmp(state.position.board, finalBoard, sizeof state.position.board) != 0 ||
      state.position.color != finalColor) {
    why = "the record replays to another position";
    return false;
  }
  return true;
}

// What one game of the soak found, printed in the games' order.
struct SoakGame {
  std::string head;      // its line up to the game's start: the seed and the variant
  std::string text;      // the rest of its line, and its failure's
  Variant variant;
  int winner = 0;        // 2 WHITE, 1 BLACK, 0 the move limit
  int moves = 0;
  ThinkChecks checks;
};

std::string formatted(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string formatted(const char* format, ...) {
  char line[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  return line;
}

// The game played out from its start: its winner (WHITE, BLACK, or 0 at the move limit or
// after a fault) and the moves it took.
struct PlayedOut {
  int16_t winner = 0;
  int moves = 0;
};

PlayedOut playOut(const ComputerGame& turn, ThinkChecks& checks) {
  SoakTurn view(checks);
  PlayedOut out;
  while (out.moves < maxMovesOption && checks.failure.empty()) {
    out.winner = gameWinner(turn.state.position, turn.state.geometry, turn.state.moveStack, turn.variant.mode);
    if (out.winner != 0) break;
    const int16_t entries = turn.state.gameRecord.recordCount;
    playComputerTurn(turn, view);
    turn.state.position.color = opponent(turn.state.position.color);
    if (turn.state.gameRecord.recordCount == entries && entries < RECORD_LIMIT) checks.fail("the computer made no move");
    ++out.moves;
  }
  return out;
}

// The soak's g-th game (from 0), from its own seed. Announced, its head is printed before
// it is played, so that a stop inside the game still shows which game it was.
SoakGame playSoakGame(int g, int32_t level, int16_t iq, bool announced) {
  SoakGame soak;
  // Past the largest seed the games go on from seed 0.
  const uint64_t gameSeed = seedOption + static_cast<uint64_t>(g);
  uint64_t state = gameSeed;
  const Variant v = soak.variant = drawVariant(state, gameSeed);
  auto board = std::make_unique<SoakBoard>();
  seedRandom(board->randomState, static_cast<uint32_t>(scramble(state)));
  soak.head = formatted("game %d seed %" PRIu64 " %dx%d corner %d men %d %s:", g + 1, gameSeed, v.width, v.height,
                        v.corner, v.men, MODE_NAMES[v.mode]);
  if (announced) {
    std::fputs(soak.head.c_str(), stdout);
    std::fflush(stdout);
    soak.head.clear();
  }
  const auto gameStart = std::chrono::steady_clock::now();
  startGame(*board, v, level, iq);
  const PlayedOut out = playOut(board->game(), board->search.checks);
  std::string why;
  const int16_t recorded = board->state.gameRecord.recordCount;
  if (board->search.checks.failure.empty() && recorded < RECORD_LIMIT &&
      !recordReplays(board->state, board->variant, why)) {
    board->search.checks.fail(why);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - gameStart).count();
  soak.winner = out.winner == WHITE ? 2 : out.winner == BLACK ? 1 : 0;
  soak.moves = out.moves;
  const char* result = soak.winner == 2 ? "white wins" : soak.winner == 1 ? "black wins" : "move limit";
  soak.text = formatted(" %d moves, %d recorded, %s, %.2f s\n", out.moves, recorded, result, seconds);
  soak.checks = board->search.checks;
  if (!soak.checks.failure.empty()) {
    soak.text += formatted("FAILURE game %d seed %" PRIu64 " move %d: %s\n", g + 1, gameSeed, out.moves + 1,
                           soak.checks.failure.c_str());
  }
  return soak;
}

struct Tally {
  int64_t whiteWins = 0, blackWins = 0, unfinished = 0, games = 0;
};

// The whole soak's figures, summed over its games.
struct SoakTotals {
  Tally byMode[GAME_MODES];
  bool seen[WIDTH_CHOICES][HEIGHT_CHOICES][CORNER_CHOICES] = {};
  int64_t moves = 0, thinks = 0, failures = 0;
  uint16_t deepestPly = 0;
  int highestEntry = 0;

  void add(const SoakGame& game) {
    seen[game.variant.width - 4][game.variant.height - 4][game.variant.corner] = true;
    Tally& t = byMode[game.variant.mode];
    ++t.games;
    (game.winner == 2 ? t.whiteWins : game.winner == 1 ? t.blackWins : t.unfinished) += 1;
    moves += game.moves;
    thinks += game.checks.thinks;
    failures += !game.checks.failure.empty();
    deepestPly = std::max(deepestPly, game.checks.deepestPly);
    highestEntry = std::max(highestEntry, game.checks.highestEntry);
  }
  int shapes() const {
    int n = 0;
    for (const auto& byWidth : seen) {
      for (const auto& byHeight : byWidth) n += byHeight[0] + byHeight[1];
    }
    return n;
  }
};

int runSelfplay() {
  // --level 0 is the game's easy mode: no time budget, IQ 20.
  const int32_t level = levelOption != UNSET ? levelOption : 0;
  const int16_t iq = static_cast<int16_t>(iqOption != UNSET ? iqOption : 20);
  headlessUseRealClock(level > 0);   // a time budget is real time

  // The key tables and the noise are filled once, before any game, and only read after.
  fillKeyTables();
  buildEvalNoise(EngineParams{}.evalRndOffset);

  SoakTotals totals;
  const auto start = std::chrono::steady_clock::now();
  const int jobs = jobsOption;
  runInOrder(gamesOption, jobs, [&](int g) { return playSoakGame(g, level, iq, jobs == 1); },
             [&](int, const SoakGame& game) {
               std::fputs((game.head + game.text).c_str(), stdout);
               std::fflush(stdout);
               totals.add(game);
             });
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("games %d moves %" PRId64 " thinks %" PRId64 " seconds %.1f failures %" PRId64 "\n", gamesOption,
              totals.moves, totals.thinks, seconds, totals.failures);
  std::printf("board shapes %d of 98, deepest ply %d of %d, highest move-stack entry %d (bound %d)\n",
              totals.shapes(), totals.deepestPly, MAX_PLY, totals.highestEntry, MOVE_STACK_SIZE);
  for (int m = 0; m < GAME_MODES; ++m) {
    std::printf("%s: games %" PRId64 " white %" PRId64 " black %" PRId64 " move-limit %" PRId64 "\n", MODE_NAMES[m],
                totals.byMode[m].games, totals.byMode[m].whiteWins, totals.byMode[m].blackWins,
                totals.byMode[m].unfinished);
  }
  // Without a single checked think the checks were not in the computer turn's path.
  int64_t failures = totals.failures;
  if (totals.moves > 0 && totals.thinks == 0) {
    std::printf("FAILURE no think was checked\n");
    ++failures;
  }
  return toolStatus = failures == 0 ? 0 : 1;
}

ToolCommand selfplayCommand([](CLI::App& app) {
  CLI::App* command =
      app.add_subcommand("selfplay", "the engine plays itself over random variants, checked after every think");
  addNumberOption(command, "--games", gamesOption, 1, GAMES_MAX, "games to play [100]");
  addNumberOption(command, "--seed", seedOption, uint64_t{0}, UINT64_MAX,
                  "seed of the first game, 0 to 2^64 - 1; game k uses seed + k - 1 [1]");
  auto* iq = addNumberOption(command, "--iq", iqOption, 0, IQ_MAX, "search at this IQ level without a time budget [20]");
  auto* level = addNumberOption(command, "--level", levelOption, 0, LEVEL_MAX,
                                "seconds per move, with the game's time budget");
  addNumberOption(command, "--max-moves", maxMovesOption, 1, MOVE_LIMIT,
                  "a game that nobody has won by this many moves ends unfinished [" + std::to_string(MOVE_LIMIT) + "]");
  addNumberOption(command, "--jobs", jobsOption, 1, JOBS_MAX,
                  "games played at once, each on a thread with a search of its own; the output is the same [1]");
  command->add_flag("--all-shapes", allShapesOption,
                    "the seed picks the board shape in turn, so 98 games in a row play every shape");
  iq->excludes(level);
  command->callback([] { runSelfplay(); });
});

}  // namespace
