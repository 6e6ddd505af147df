// The title and setup screen: the program's name and description, the settings of the
// next game's variant, and a frame of title tiles that keeps changing.
#include "game/title.h"

#include "display/board_draw.h"
#include "display/panel.h"
#include "display/sprite_data.h"
#include "display/text.h"
#include "display/video.h"
#include "game/menu.h"
#include "game/page_texts.h"
#include "game/pages.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/sound.h"
#include "rules/board.h"
#include "rules/random.h"

static int16_t tileRows() { return display.displayKind == DISPLAY_VGA ? 25 : 19; }

// n is a divisor and must not be 0. Callers add 1 where columns or rows count from 1.
static int16_t randomBelow(int16_t n) { return static_cast<int16_t>(drawRandom() % n); }

// Replaces a number of men set by hand, so it is called only when the board size really changes.
void defaultMen() { gameVariant.menPerSide = defaultMenPerSide(gameVariant.width, gameVariant.height); }

void drawTitleBorder() {
  int16_t rows = tileRows();
  for (int16_t c = 1; c <= TILE_COLUMNS; ++c) {
    drawTile(c, 1, randomBelow(TITLE_TILES));
    drawTile(c, rows, randomBelow(TITLE_TILES));
  }
  // The corners are drawn a second time here, and the tile from this loop is the one that stays.
  for (int16_t r = 1; r <= rows; ++r) {
    drawTile(1, r, randomBelow(TITLE_TILES));
    drawTile(TILE_COLUMNS, r, randomBelow(TITLE_TILES));
  }
}

// Changes one pair of opposite frame tiles, both to the same tile. Column and row are both drawn
// although only one is used, so a call takes four numbers from the generator whichever pair it
// picks.
void twinkleBorder() {
  int16_t rows = tileRows();
  int16_t c = static_cast<int16_t>(randomBelow(TILE_COLUMNS) + 1);
  int16_t r = static_cast<int16_t>(randomBelow(rows) + 1);
  int16_t tile = randomBelow(TITLE_TILES);
  waitRetrace();
  if (drawRandom() & 1) {
    drawTile(c, 1, tile);
    drawTile(c, rows, tile);
  } else {
    drawTile(1, r, tile);
    drawTile(TILE_COLUMNS, r, tile);
  }
}

// Indexed by the mode. Each name fills eight characters, so a new name covers the old one and the
// rest of the line stays in place.
static constexpr const char* MODE_NAMES[GAME_MODES] = {"Normal  ", "Kamikazi", "KingRace"};

void showSettingsLine() {
  const GameVariant& v = gameVariant;
  setTextColour(COLOUR_LIGHT_CYAN);
  setTextCursor(6, static_cast<int16_t>(display.layout.screenRows - 4));
  // A leading space keeps the line's right end in place until a dimension reaches 10.
  if (v.width < 10 && v.height < 10) putChar(' ');
  putLabelNumber("Corn:", v.corner);
  putString(" (F1) ");
  putString(MODE_NAMES[v.mode]);
  putLabelNumber(" (F2) Width:", v.width);
  putLabelNumber(" (F3/F4) Up:", v.height);
  putLabelNumber(" (F5/F6) Men:", v.menPerSide);
  // The trailing blanks cover what is left over when the line gets shorter, as when the men go
  // from 10 to 9.
  putString(" (+/-)  ");
}

// Draws the whole screen behind the closed curtain and opens it last. It also serves to restore
// the title after the help pages.
static void buildTitleScreen() {
  bool vga = display.displayKind == DISPLAY_VGA;
  screenCurtain(true);
  selectSpriteSet(1);
  setTextCursor(25, vga ? 5 : 3);
  setTextColour(COLOUR_WHITE);
  display.drawnColumn = 27;
  display.drawnRow = 4;
  display.drawnAttribute = GLYPH_SHADOW | COLOUR_LIGHT_BLUE;
  putDrawnString(TITLE_BANNER);
  setTextCursor(1, vga ? 9 : 7);
  setTextColour(COLOUR_LIGHT_GREEN);
  putString(TITLE_DESCRIPTION);
  setTextColour(COLOUR_WHITE);
  setTextCursor(10, static_cast<int16_t>(display.layout.screenRows - 6));
  putString(TITLE_PROMPT);
  showSettingsLine();
  drawTitleBorder();
  sweepSound();
  screenCurtain(false);
}

// One settings key; keys that change nothing are accepted all the same.
static void applySettingsKey(int16_t key) {
  GameVariant& v = gameVariant;
  switch (key) {
    case '!':
      setTextCursor(16, 4);
      putString(AUTHOR_LINE);
      break;
    case SCAN_F2:
      v.mode = static_cast<GameMode>((v.mode + 1) % GAME_MODES);
      break;
    case SCAN_F1:
      v.corner = static_cast<int16_t>((v.corner + 1) & 1);
      break;
    case SCAN_F3:
      // Width and height stay within 4 to 10. At a limit the key does nothing, so men set by hand
      // are kept.
      if (v.width > 4) { --v.width; defaultMen(); }
      break;
    case SCAN_F4:
      if (v.width < 10) { ++v.width; defaultMen(); }
      break;
    case SCAN_F5:
      if (v.height > 4) { --v.height; defaultMen(); }
      break;
    case SCAN_F6:
      if (v.height < 10) { ++v.height; defaultMen(); }
      break;
    case '-':
      if (v.menPerSide > 1) --v.menPerSide;
      break;
    case '+':
      // At most a quarter of the squares, rounded down: 16 men on 8 x 8, 6 on 5 x 5.
      if (v.menPerSide < v.width * v.height / 4) ++v.menPerSide;
      break;
    default:
      break;
  }
}

void titleScreen() {
  int32_t phase = 99;  // a value the phase never takes: the first pass animates at once
  buildTitleScreen();
  waitMouseRelease();
  mouseClickWanted(true);
  for (;;) {
    // Bit 1 of the tick count changes every two ticks: ticks 4 and 5 give 0, 6 and 7 give 2. The
    // frame therefore twinkles at the clock's pace, not the loop's.
    int32_t now = readTicks() & 2;
    if (now != phase) {
      phase = now;
      twinkleBorder();
    }
    lastKey = pollKey();
    // CTRL-C leaves before the settings are touched and without going back to sprite set 0, unlike
    // SPACE and ESC.
    if (lastKey == KEY_CTRL_C) break;
    // A click replaces whatever key was polled in this pass, so the caller sees it as SPACE.
    if (pollMouse() == MOUSE_LEFT) lastKey = ' ';
    if (lastKey == SCAN_F10) {
      showHelp();
      buildTitleScreen();
      waitMouseRelease();
      mouseClickWanted(true);   // the help pages' prompts gave the pointer back
      continue;
    }
    applySettingsKey(lastKey);
    if (lastKey != 0) showSettingsLine();
    if (lastKey == KEY_SPACE || lastKey == KEY_ESC) {
      selectSpriteSet(0);
      break;
    }
  }
  mouseClickWanted(false);
}
