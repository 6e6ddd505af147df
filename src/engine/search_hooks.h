// What the search needs from the program around it: a key read, a view of its progress
// a way to show an internal failure and a look at every think. The owner of a search fills
// these in; the defaults read the keyboard, show nothing and end the run at once. The
// views are handed the search, whose records they read.
#pragma once
#include <cstdint>

enum class SearchFailure : int16_t { PLY_OVERFLOW, SCAN };

class Search;

struct SearchHooks {
  int16_t (*pollKey)();                                 // one key or KEY_NONE, never waits
  void (*toggleBestLine)();                             // CTRL-B during a think
  void (*iterationStart)(int16_t iq, int32_t elapsed);  // an iteration of the think begins
  void (*rootProgress)(Search& search, int32_t elapsed);   // a root move has been searched
  void (*showFailure)(SearchFailure failure, const char* text);   // before the run ends
  // Around every think (its position in place, and as it leaves it), for a caller that
  // checks what each think leaves behind.
  void (*thinkBegins)(Search& search);
  void (*thinkEnds)(Search& search);
};

// The hooks as they stand at program start.
SearchHooks defaultSearchHooks();
