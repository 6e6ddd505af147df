// The live display of a think on the status panel and the best line on the bottom row.
#pragma once
#include <cstdint>

void showIterationStart(int16_t iq, int32_t elapsed);
class Search;
void showRootProgress(Search& search, int32_t elapsed);
// CTRL-B during a think: the best line is shown from the next root move on, or no more.
void toggleBestLine();
