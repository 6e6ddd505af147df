// The help pages, the notice with the choice of display kind, and the information pages.
#include "game/pages.h"

#include "display/board_draw.h"
#include "display/page.h"
#include "display/panel.h"
#include "display/text.h"
#include "display/video.h"
#include "game/menu.h"
#include "game/noise.h"
#include "game/page_texts.h"
#include "game/title.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/screen.h"
#include "platform/sound.h"

// The help pages use this to pick cursor positions, since their text starts lower on VGA.
static bool onVga() { return display.displayKind == DISPLAY_VGA; }

void waitContinue() {
  makeNoise();
  putString(CONTINUE_PROMPT);
  waitSpaceOrClick();
}

// The mode decides only what follows the text: NOTICE_ABOUT waits for the reader, NOTICE_EXIT
// returns at once, and other values go on to the choice of display kind, which loops until one is
// made.
void showNotice(int16_t mode) {
  colourTextScreen(COLOUR_YELLOW, 0);
  colourTextScreen(COLOUR_WHITE, TEXT_ROWS);
  putString(NOTICE_TEXT);
  if (mode == NOTICE_ABOUT) {
    waitContinue();
    return;
  }
  if (mode == NOTICE_EXIT) return;
  setTextCursor(1, 23);
  putString(START_PROMPT);
  makeNoise();
  waitMouseRelease();
  mouseClickWanted(true);
  // "CEV ": the letters give the kinds by position; SPACE, the fourth, is VGA too.
  do {
    int16_t k = pollKey();
    lastKey = k;
    // Lower case folds onto the capitals in the search string: 'v' is 118, and 118 - 32 = 86 is
    // 'V'. lastKey keeps the key as typed.
    if (k >= 'a') k = static_cast<int16_t>(k - ('a' - 'A'));
    if (pollMouse() == MOUSE_LEFT) k = ' ';
    // displayKind doubles as the loop's condition: -1 means no match, so polling goes on. SPACE or
    // a click gives 3, which is replaced after the loop.
    display.displayKind = findChar("CEV ", k);
  } while (display.displayKind == -1);
  mouseClickWanted(false);
  if (display.displayKind == 3) display.displayKind = DISPLAY_VGA;
}

// Expects the page's text already printed behind the closed curtain. After the wait it closes the
// curtain again and sets cursor and colour for the next page. The last page leaves it closed too,
// so the caller of showHelp must draw a screen and open it.
void helpPagePause() {
  drawTitleBorder();
  setTextColour(COLOUR_WHITE);
  screenCurtain(false);
  setTextCursor(6, onVga() ? 26 : 22);
  waitContinue();
  screenCurtain(true);
  setTextCursor(1, onVga() ? 5 : 3);
  setTextColour(COLOUR_YELLOW);
}

void showHelp() {
  screenCurtain(true);
  selectSpriteSet(1);
  setTextCursor(1, 3);
  if (onVga()) {
    display.drawnAttribute = GLYPH_SHADOW | COLOUR_LIGHT_BLUE;
    setTextCursor(29, 5);
    putDrawnString(HELP_BANNER);
    setTextCursor(1, 7);
  }
  setTextColour(COLOUR_YELLOW);
  putString(HELP_RULES);
  helpPagePause();
  putString(HELP_CONTROLS);
  helpPagePause();
  setTextColour(COLOUR_WHITE);
  putString(HELP_SUMMARY_TITLE);
  setTextColour(COLOUR_LIGHT_GREEN);
  putString(HELP_SUMMARY);
  helpPagePause();
  selectSpriteSet(0);
}

void showMakerPages() {
  for (int i = 0; i < MAKER_SUMMARY; ++i) {
    screenCurtain(true);
    printPage(MAKER_PAGES[i]);
    setTextColour(COLOUR_WHITE);
    setTextCursor(1, display.layout.screenRows);
    screenCurtain(false);
    waitContinue();
  }
}

int16_t showMakerSummary() {
  initGraphicsScreen();
  // The palette stays blank while the page is printed, so the finished page appears at once.
  blankPalette();
  printPage(MAKER_PAGES[MAKER_SUMMARY]);
  setTextColour(COLOUR_WHITE);
  applyPalette();
  makeNoise();
  setTextCursor(1, display.layout.screenRows);
  putString(SUMMARY_PROMPT);
  waitMouseRelease();
  mouseClickWanted(true);
  int16_t result = -1;
  while (result < 0) {
    lastKey = pollKey();
    if (lastKey == KEY_ESC) result = 1;
    else if (lastKey == ' ' || pollMouse() == MOUSE_LEFT) result = 0;
  }
  mouseClickWanted(false);
  return result;
}

// Moves the text cursor for an arrow key; it stays on the 80 x 25 text screen.
static void stepTypingCursor(int16_t key) {
  int16_t x = display.textCursorColumn;
  int16_t y = display.textCursorRow;
  if (key == -SCAN_LEFT) setTextCursor(static_cast<int16_t>(x - 1), y);
  if (key == -SCAN_RIGHT) setTextCursor(static_cast<int16_t>(x + 1), y);
  if (key == -SCAN_UP) setTextCursor(x, static_cast<int16_t>(y - 1));
  if (key == -SCAN_DOWN && y < TEXT_ROWS) setTextCursor(x, static_cast<int16_t>(y + 1));
}

// The typing itself, with the text cursor shown where the next character goes.
static int16_t typeOnPage() {
  for (;;) {
    showTextCursor(display.textCursorColumn, display.textCursorRow);
    lastKey = pollKey();
    // An extended key comes as a prefix and then a scan code. Negating the code keeps it apart
    // from characters: below, negative values move the cursor and positive ones are written.
    if (lastKey == KEY_EXTENDED) lastKey = static_cast<int16_t>(-pollKey());
    if (pollMouse() != 0) return 0;
    if (lastKey == '!') return 1;
    if (lastKey == KEY_RETURN) putChar(CHAR_LINE_FEED);  // the return written below goes to column 1
    if (lastKey == KEY_BACKSPACE) {   // the backspace written below steps back onto the blank
      // From column 5 this steps to 4, the blank moves on to 5, and the final putChar of the
      // backspace returns to 4.
      putChar(CHAR_BACKSPACE);
      putChar(' ');
    }
    if (lastKey < 0) stepTypingCursor(lastKey);
    if (lastKey > 0) putChar(lastKey);
    if (lastKey == KEY_ESC) return 0;
  }
}

int16_t showTypingPage() {
  colourTextScreen(COLOUR_YELLOW, 0);
  putString(TYPING_PAGE);
  setTextCursor(1, 10);
  waitMouseRelease();
  mouseClickWanted(true);
  int16_t result = typeOnPage();
  mouseClickWanted(false);
  showTextCursor(0, 0);
  return result;
}
