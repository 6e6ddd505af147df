// The computer's move for the side to move: book or search, played jump by jump.
#pragma once

// Plays one whole move for `color` and leaves `color` as it was, except when the user
// abandons the move with ESC: then it passes the turn once itself.
void computerTurn();
// The best-line switch on the bottom text row.
void showBestLineState();
