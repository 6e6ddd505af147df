// The viewer as the user meets it: "v", a file name, then SPACE or ESC at each step, in
// the real game loop over the headless backend, with the stored games of tests/e2e.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "display/board_draw.h"
#include "display/video.h"
#include "engine/params.h"
#include "game/game_loop.h"
#include "game/game_search.h"
#include "game/switches.h"
#include "platform/headless/headless.h"
#include "platform/keyboard.h"
#include "platform/screen.h"
#include "platform/sound.h"
#include "rules/board.h"
#include "rules/game_file.h"
#include "rules/moves.h"
#include "rules/position_text.h"
#include "rules/record.h"

namespace fs = std::filesystem;

namespace {

fs::path fixtureDir() {
  const char* data = std::getenv("BRELLO_TEST_DATA");
  const fs::path tests = data ? fs::path(data) : fs::path(__FILE__).parent_path().parent_path();
  return tests / "e2e" / "fixtures";
}

int count(const std::string& text, const std::string& word) {
  int n = 0;
  for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

class ViewerFlow : public ::testing::Test {
 protected:
  void SetUp() override {
    alarm(60);   // a key sequence that does not end the game would otherwise hang here
    home = fs::current_path();
    work = fs::temp_directory_path() / ("viewer_flow_" + std::to_string(getpid()));
    fs::create_directories(work);
    // Names as a user types them after "View:", at most 12 characters.
    for (auto [from, to] : {std::pair{"viewer_game.gam", "game.gam"}, {"viewer_bad.gam", "bad.gam"},
                            {"viewer_10x10.gam", "ten.gam"}, {"viewer_empty.gam", "empty.gam"},
                            {"viewer_wide.gam", "wide.gam"}, {"viewer_jump.gam", "jump.gam"}})
      fs::copy_file(fixtureDir() / from, work / to, fs::copy_options::overwrite_existing);
    fs::current_path(work);
    // A new program's game: the standard board and its geometry, the square size the
    // panel column follows, and no switch or search state of an earlier test.
    headlessReset();
    gameVariant = GameVariant{};
    setupBoard(gameVariant, game.position, game.geometry, game.gameRecord);
    game.position.color = WHITE;
    game.position.captureContinues = 0;
    game.moveStack.cply = 0;
    gameSearch.engineParams = EngineParams{};
    game.twoPlayer = false;
    display.boardInverted = 1;
    game.cursorOn = true;
    display.displayKind = DISPLAY_VGA;
    selectSpriteSet(0);
    initGraphicsScreen();
    applyPalette();
    sound.soundOn = 1;
  }
  void TearDown() override {
    fs::current_path(home);
    fs::remove_all(work);
    alarm(0);
  }
  // Two players: no computer replies to the moves these flows enter.
  void twoPlayers() { headlessQueueExtended(SCAN_F5); }
  // "v", the name and RETURN.
  void view(const char* name) {
    headlessQueueKey('v');
    headlessQueueText(name);
    headlessQueueKey(KEY_RETURN);
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) headlessQueueKey(' ');
  }
  // Leaves the game with ESC once every key before it has been used.
  void play() {
    headlessQueueKey(KEY_ESC);
    playGame();
    EXPECT_EQ(headlessQueuedKeys(), 0);
  }
  fs::path home, work;
};

}  // namespace

TEST_F(ViewerFlow, EscapeAtTheThirdStepLeavesTwoEntriesAndTheGameGoesOn) {
  twoPlayers();
  view("game.gam");
  steps(2);
  headlessQueueKey(KEY_ESC);
  // The cursor from A1 to 18, then RETURN: white's only move, 18x9, is played at once.
  headlessQueueText("77744");
  headlessQueueKey(KEY_RETURN);
  play();
  EXPECT_EQ(formatPosition(game.position, game.geometry), "bbbbbbbbwbbb........w.wwwwwwwwww");
  EXPECT_EQ(game.gameRecord.recordCount, 3);
  EXPECT_EQ(game.position.color, BLACK);
  EXPECT_EQ(count(headlessSoundLog(), "noise"), 0);
  EXPECT_TRUE(headlessGridContains("Twelve turns of an even game"));
}

TEST_F(ViewerFlow, WatchingToTheEndLeavesTheStoredGame) {
  view("jump.gam");
  steps(31);
  play();
  // After black's closing double jump: as the tool's show ends it.
  EXPECT_EQ(formatPosition(game.position, game.geometry), "b..b..bb...b...w.wb....b..ww..ww");
  EXPECT_EQ(game.gameRecord.recordCount, 31);
  EXPECT_EQ(game.position.color, WHITE);
  EXPECT_FALSE(headlessGridContains("Hit SPACE/ESC"));
}

TEST_F(ViewerFlow, AStoredIllegalMoveStopsTheRebuildWithTheNoise) {
  // The load's rebuild stops before the third entry with the noise, so the record keeps
  // two entries and the viewer shows just those.
  view("bad.gam");
  steps(2);
  play();
  EXPECT_EQ(formatPosition(game.position, game.geometry), "bbbbbbbb.bbbb....w..w.wwwwwwwwww");
  EXPECT_EQ(game.gameRecord.recordCount, 2);
  EXPECT_EQ(game.position.color, WHITE);
  const std::string sounds = headlessSoundLog();
  EXPECT_EQ(count(sounds, "noise"), 1) << sounds;
}

TEST_F(ViewerFlow, ALongCommentKeepsToTheBottomRow) {
  // Written whole, 150 characters or a line break would wrap and scroll the screen.
  const std::string first = std::string(40, 'a') + "\xE9" + std::string(38, 'b');
  for (const std::string& comment : {first + std::string(70, 'c'), first + "\nsecond line"}) {
    GameFile stored{};
    stored.moveCount = 1;
    stored.moves[0] = static_cast<uint16_t>(game.geometry.squareIndex(5, 3) * 256 + game.geometry.squareIndex(6, 4));   // 22-18
    stored.width = 8;
    stored.height = 8;
    stored.corner = 1;
    stored.fromStartPosition = 1;
    stored.menPerSide = 12;
    std::snprintf(stored.comment, sizeof stored.comment, "%s", comment.c_str());
    uint8_t bytes[GAME_FILE_BYTES];
    const int32_t size = encodeGameFile(stored, bytes);
    FILE* out = std::fopen("long.gam", "wb");
    ASSERT_NE(out, nullptr);
    std::fwrite(bytes, 1, static_cast<size_t>(size), out);
    std::fclose(out);

    headlessReset();
    view("long.gam");
    headlessQueueKey(KEY_ESC);   // at the first step, the comment on the screen
    play();
    const std::string grid = headlessGridText();
    const size_t lastRow = grid.rfind('\n', grid.size() - 2) + 1;
    EXPECT_EQ(grid.substr(lastRow), first + "\n");
    EXPECT_NE(grid.find("BRELLOWICKSEN"), std::string::npos) << grid;
    EXPECT_STREQ(game.gameRecord.gameComment, comment.c_str());
  }
}

TEST_F(ViewerFlow, ATenRowBoardLeavesTheCommentOff) {
  view("ten.gam");
  steps(4);
  play();
  EXPECT_EQ(gameVariant.width, 10);
  EXPECT_EQ(gameVariant.height, 10);
  EXPECT_EQ(game.gameRecord.recordCount, 4);
  EXPECT_EQ(game.position.color, WHITE);
  EXPECT_STREQ(game.gameRecord.gameComment, "Ten by ten");
  EXPECT_FALSE(headlessGridContains("Ten by ten"));
}

TEST_F(ViewerFlow, AFileWithoutMovesShowsTheStartAndNoComment) {
  view("empty.gam");
  play();
  EXPECT_EQ(formatPosition(game.position, game.geometry), "bbbbbbbbbbbb........wwwwwwwwwwww");
  EXPECT_EQ(game.gameRecord.recordCount, 0);
  EXPECT_EQ(game.position.color, WHITE);
  EXPECT_STREQ(game.gameRecord.gameComment, "Nothing played yet");
  EXPECT_FALSE(headlessGridContains("Nothing played yet"));
}

TEST_F(ViewerFlow, RefusedFilesKeepTheGameInProgress) {
  for (auto [name, message] : {std::pair{"wide.gam", "Bad game file!"}, {"nofile.gam", "Cannot load nofile.gam"}}) {
    // A new game; white plays 22-18 first: cursor D4 to E3, RETURN, the direction 7.
    twoPlayers();
    headlessQueueText("1");
    headlessQueueKey(KEY_RETURN);
    headlessQueueText("7");
    view(name);
    play();
    EXPECT_TRUE(headlessGridContains(message)) << headlessGridText();
    EXPECT_EQ(gameVariant.width, 8);
    EXPECT_EQ(formatPosition(game.position, game.geometry), "bbbbbbbbbbbb.....w..w.wwwwwwwwww");
    EXPECT_EQ(game.gameRecord.recordCount, 1);
    EXPECT_EQ(game.position.color, BLACK);
    EXPECT_EQ(count(headlessSoundLog(), "noise"), 0);
  }
}

TEST_F(ViewerFlow, PanelTextsStayOffTheBoard) {
  // The widest panels, with a name of the full 12 characters that cannot be loaded and
  // with a stored game stepped once: every text stops at column 80, so the columns left of
  // the panel hold no character on any row.
  struct Case {
    int16_t display;
    int16_t width;
    const char* name;
    int steps;
  };
  for (const Case& c : {Case{DISPLAY_CGA, 10, "abcdefghijkl", 0}, Case{DISPLAY_VGA, 9, "abcdefghijkl", 0},
                        Case{DISPLAY_CGA, 10, "ten.gam", 1}, Case{DISPLAY_VGA, 10, "ten.gam", 1}}) {
    headlessReset();
    display.displayKind = c.display;
    gameVariant = GameVariant{};
    gameVariant.width = gameVariant.height = c.width;
    gameVariant.menPerSide = defaultMenPerSide(c.width, c.width);
    selectSpriteSet(0);
    twoPlayers();
    view(c.name);
    if (c.steps > 0) {
      steps(c.steps);
      headlessQueueKey(KEY_ESC);   // out of the viewer at its next step
    }
    play();
    // Not even a blank: a space written there would wipe a square of the board.
    for (int row = 0; row < display.layout.screenRows; ++row) {
      std::string left;
      for (int column = 0; column < display.layout.panelColumn - 1; ++column)
        if (screen.grid[row][column] != 0) left += screen.grid[row][column];
      EXPECT_EQ(left, "") << c.name << " on a " << c.width << "-wide board, row " << row + 1;
    }
  }
}

TEST_F(ViewerFlow, TheNextKeyClearsWhatARefusedLoadLeftOnThePanel) {
  twoPlayers();
  view("abcdefghijkl");
  headlessQueueText("6");   // the cursor one square to the right
  play();
  const std::string grid = headlessGridText();
  EXPECT_FALSE(headlessGridContains("Cannot load")) << grid;
  EXPECT_FALSE(headlessGridContains("ijkl")) << grid;
  EXPECT_TRUE(headlessGridContains("Cursor:")) << grid;
}
