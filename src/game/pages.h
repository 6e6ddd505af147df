// Full-screen pages outside play: the help pages, the notice and the information pages.
#pragma once
#include <cstdint>

constexpr int16_t NOTICE_ABOUT = 0;   // from the game's "*": waits for SPACE or a click
constexpr int16_t NOTICE_START = 1;   // at start-up: the display kind is chosen here
constexpr int16_t NOTICE_EXIT = 2;    // last of all: left on the screen

void waitContinue();
void showNotice(int16_t mode);
void showHelp();
void helpPagePause();
void showMakerPages();
int16_t showMakerSummary();   // 1 when left with ESC
int16_t showTypingPage();     // 1 when "!" asks for the pages again
