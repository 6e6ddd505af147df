// The user's move: from the cursor square, by direction key or by clicking the
// destination, one jump at a time through a capture sequence.
#pragma once
#include <cstdint>

// 1 when a whole move (every jump included) was played, 0 when refused or abandoned.
// Never changes `color`.
int16_t enterHumanMove();
// Flag 1 shows each candidate's piece on its landing square, 0 puts it back.
void showCandidates(int16_t flag);
