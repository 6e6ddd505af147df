// selfplay: the engine plays itself over random variants through the game's own computer
// turn, and every think is checked: the board, the piece lists, the piece counts, the
// side to move and the move stack as the think found them, and the chosen move legal.
//
// The check sits between the think and the move the computer turn plays: the engine's
// hooks around every think note the position before it and check what it left.
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "commands.h"
#include "platform/command_line.h"
#include "display/video.h"
#include "engine/engine.h"
#include "engine/search_hooks.h"
#include "game/computer_turn.h"
#include "game/game_over.h"
#include "game/switches.h"
#include "platform/headless/headless.h"
#include "platform/sound.h"
#include "rules/board.h"
#include "rules/moves.h"
#include "rules/random.h"
#include "rules/record.h"
#include "rules/shared_records.h"

namespace {

// A game that neither side wins ends here; it is past a full record, so the moves played
// after the record's last entry are exercised too.
constexpr int MOVE_LIMIT = RECORD_LIMIT + 100;
constexpr int GAMES_MAX = 1000000;
constexpr int IQ_MAX = 250;
constexpr int LEVEL_MAX = 10;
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
bool allShapesOption = false;   // the seed picks the board shape in turn: 98 seeds, every shape

std::vector<uint16_t> tableBlock;

// The checks of the thinks, made while a game runs.
int64_t thinksChecked = 0;
std::string thinkFailure;   // the first fault found in the current game
// How near the thinks came to the fixed stores: the deepest ply evaluated and the highest
// move-stack entry written, found by a mark left above the root list before each think.
uint16_t deepestPly = 0;
int highestEntry = 0;
constexpr int16_t UNWRITTEN = -32768;

void fail(const std::string& what) {
  if (thinkFailure.empty()) thinkFailure = what;
}

// The piece lists as buildPieceLists makes them from the board.
bool listsMatchBoard(std::string& why) {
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

bool countsMatchBoard(std::string& why) {
  int16_t kept[6];
  std::memcpy(kept, evalTables.pieceCount, sizeof kept);
  countPieces();
  for (int16_t kind = BLACK_MAN; kind <= WHITE_KING; ++kind) {
    if (kept[kind] != evalTables.pieceCount[kind]) {
      why = "pieceCount of code " + std::to_string(kind) + " is " + std::to_string(kept[kind]) + ", the board holds " +
            std::to_string(evalTables.pieceCount[kind]);
      return false;
    }
  }
  return true;
}

void checkThink(const Board& before, Side side) {
  ++thinksChecked;
  for (int i = 0; i < BOARD_CELLS; ++i) {
    if (position.board[i] != before[i]) {
      fail("think left cell " + std::to_string(i) + " as " + std::to_string(position.board[i]) + ", was " +
           std::to_string(before[i]));
      return;
    }
  }
  if (position.color != side) return fail("think left the side to move as " + std::to_string(position.color));
  if (moveStack.moveListBase() != 0) return fail("think left the move stack at entry " + std::to_string(moveStack.moveListBase()));
  if (moveStack.cply != 1) return fail("think left cply at " + std::to_string(moveStack.cply));
  std::string why;
  if (!listsMatchBoard(why) || !countsMatchBoard(why)) return fail("after think: " + why);
  if (moveStack.moveCount == 0 || searchState.abortState == AbortState::ESCAPE) return;
  // The computer turn plays the move next; it must be one the rules accept. The lookup
  // regenerates the bottom list, of which the computer turn reads only moveCount.
  const uint16_t rootCount = moveStack.moveCount;
  const int16_t from = searchState.bestFrom[1];
  const int16_t to = static_cast<int16_t>(from + searchState.bestDir[1]);
  const bool legal = from > 0 && from < BOARD_CELLS && to > 0 && to < BOARD_CELLS && findLegalMove(position, geometry, moveStack, from, to) != 0;
  moveStack.moveCount = rootCount;
  if (!legal) fail("think chose " + std::to_string(from) + " to " + std::to_string(to) + ", not a legal move");
}

// What the think found, noted by the hook before it for the one after it.
Board boardBeforeThink;
Side sideBeforeThink = WHITE;

// The engine's look at each think, installed while a game runs.
void noteBeforeThink() {
  std::memcpy(boardBeforeThink, position.board, sizeof position.board);
  sideBeforeThink = position.color;
  // A continuing capture roots at the list at the bottom of the stack: keep it.
  for (int i = moveStack.moveCount + 1; i < MOVE_STACK_CELLS; ++i) moveStack.moveCells[i].from = UNWRITTEN;
}

void checkAfterThink() {
  for (int i = MOVE_STACK_CELLS - 1; i > highestEntry; --i) {
    if (moveStack.moveCells[i].from != UNWRITTEN) {
      highestEntry = i;
      break;
    }
  }
  if (searchState.maxPly > deepestPly) deepestPly = searchState.maxPly;
  checkThink(boardBeforeThink, sideBeforeThink);
}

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

void startGame(const Variant& v, int32_t level, int16_t iq) {
  headlessReset();
  engineParams = EngineParams{};
  engineParams.level = level;
  engineParams.iqLevel = iq;
  searchState.lastIterationValue = 0;
  gameVariant.width = v.width;
  gameVariant.height = v.height;
  gameVariant.corner = v.corner;
  gameVariant.menPerSide = v.men;
  gameVariant.mode = v.mode;
  gameRecord.gameComment[0] = 0;
  setupBoard(position, geometry, gameRecord);
  resetGameCounters();
  gameRecord.startColor = position.color;
  moveStack.cply = 0;
}

// The game rebuilt from its record must reach the board it ended on.
bool recordReplays(std::string& why) {
  static Board finalBoard;
  std::memcpy(finalBoard, position.board, sizeof position.board);
  const int16_t finalColor = position.color;
  const int16_t entries = gameRecord.recordCount;
  static uint16_t moves[RECORD_WORDS];
  std::memcpy(moves, gameRecord.record, sizeof moves);
  setupBoard(position, geometry, gameRecord);
  resetGameCounters();
  for (int16_t k = 1; k <= entries; ++k) {
    if (playGameMove(position, geometry, moveStack, gameRecord, recordFrom(moves[k]), recordTo(moves[k])) != 0) {
      why = "record entry " + std::to_string(k) + " does not replay";
      return false;
    }
    if (position.captureContinues == 0) position.color = opponent(position.color);
  }
  if (std::memcmp(position.board, finalBoard, sizeof position.board) != 0 || position.color != finalColor) {
    why = "the record replays to another position";
    return false;
  }
  return true;
}

struct Tally {
  int64_t whiteWins = 0, blackWins = 0, unfinished = 0, games = 0;
};

int runSelfplay() {
  // --level 0 is the game's easy mode: no time budget, IQ 20.
  const int32_t level = levelOption != UNSET ? levelOption : 0;
  const int16_t iq = static_cast<int16_t>(iqOption != UNSET ? iqOption : 20);
  headlessUseRealClock(level > 0);   // a time budget is real time

  fillKeyTables();
  buildEvalNoise();
  tableBlock.assign(static_cast<size_t>(TABLE_ELEMENTS) * 6, 0);
  adoptClearTable(tableBlock.data(), TABLE_ELEMENTS);
  display.displayKind = DISPLAY_VGA;
  initGraphicsScreen();
  sound.soundOn = 0;      // no animation: the moves are drawn at once
  game.bestLineOn = 0;
  game.twoPlayer = false;

  Tally byMode[3];
  bool seen[7][7][2] = {};
  int64_t totalMoves = 0, failures = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int g = 0; g < gamesOption; ++g) {
    // Past the largest seed the games go on from seed 0.
    const uint64_t gameSeed = seedOption + static_cast<uint64_t>(g);
    uint64_t state = gameSeed;
    const Variant v = drawVariant(state, gameSeed);
    seen[v.width - 4][v.height - 4][v.corner] = true;
    seedRandom(static_cast<uint32_t>(scramble(state)));
    std::printf("game %d seed %" PRIu64 " %dx%d corner %d men %d %s:", g + 1, gameSeed, v.width, v.height, v.corner,
                v.men, MODE_NAMES[v.mode]);
    std::fflush(stdout);   // a stop inside the game still shows which game it was
    const auto gameStart = std::chrono::steady_clock::now();
    startGame(v, level, iq);
    thinkFailure.clear();
    searchHooks.thinkBegins = noteBeforeThink;
    searchHooks.thinkEnds = checkAfterThink;
    int moves = 0, winner = 0;
    while (moves < maxMovesOption && thinkFailure.empty()) {
      winner = checkGameOver();
      if (winner != 0) break;
      const int16_t entries = gameRecord.recordCount;
      computerTurn();
      position.color = opponent(position.color);
      if (gameRecord.recordCount == entries && gameRecord.recordCount < RECORD_LIMIT) fail("the computer made no move");
      ++moves;
    }
    searchHooks.thinkBegins = defaultSearchHooks().thinkBegins;
    searchHooks.thinkEnds = defaultSearchHooks().thinkEnds;
    std::string why;
    if (thinkFailure.empty() && gameRecord.recordCount < RECORD_LIMIT && !recordReplays(why)) fail(why);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - gameStart).count();
    Tally& t = byMode[v.mode];
    ++t.games;
    const char* result = winner == 2 ? "white wins" : winner == 1 ? "black wins" : "move limit";
    (winner == 2 ? t.whiteWins : winner == 1 ? t.blackWins : t.unfinished) += 1;
    totalMoves += moves;
    std::printf(" %d moves, %d recorded, %s, %.2f s\n", moves, gameRecord.recordCount, result, seconds);
    if (!thinkFailure.empty()) {
      ++failures;
      std::printf("FAILURE game %d seed %" PRIu64 " move %d: %s\n", g + 1, gameSeed, moves + 1, thinkFailure.c_str());
    }
    std::fflush(stdout);
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("games %d moves %" PRId64 " thinks %" PRId64 " seconds %.1f failures %" PRId64 "\n", gamesOption,
              totalMoves, thinksChecked, seconds, failures);
  int shapes = 0;
  for (const auto& byWidth : seen) {
    for (const auto& byHeight : byWidth) shapes += byHeight[0] + byHeight[1];
  }
  std::printf("board shapes %d of 98, deepest ply %d of %d, highest move-stack entry %d (bound %d)\n", shapes,
              deepestPly, MAX_PLY, highestEntry, MOVE_STACK_SIZE);
  for (int m = 0; m < 3; ++m) {
    std::printf("%s: games %" PRId64 " white %" PRId64 " black %" PRId64 " move-limit %" PRId64 "\n", MODE_NAMES[m],
                byMode[m].games, byMode[m].whiteWins, byMode[m].blackWins, byMode[m].unfinished);
  }
  // Without a single checked think the checks were not in the computer turn's path.
  if (totalMoves > 0 && thinksChecked == 0) {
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
  command->add_flag("--all-shapes", allShapesOption,
                    "the seed picks the board shape in turn, so 98 games in a row play every shape");
  iq->excludes(level);
  command->callback([] { runSelfplay(); });
});

}  // namespace
