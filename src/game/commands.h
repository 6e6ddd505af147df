// The game screen's commands that are more than a switch.
#pragma once
#include <cstdint>

void showMoves();                 // F1: marks every piece that may move
void changeLevel(int16_t delta);  // "+" and "-": the computer's average seconds a move
void viewGameFile();              // "v": load a stored game by name and replay it
void clearLoadMessage();          // the next key takes a refused load's message off the panel
void showBoardNumbers();          // ".": the square numbers until a key or a click
void showInformationPages();      // "*": the notice and the information pages
void showHelpFromGame();          // F10
