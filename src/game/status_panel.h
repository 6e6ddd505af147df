// The status panel of the game screen: title, mode, level, side to move and cursor.
#pragma once

void drawStatusPanel();
