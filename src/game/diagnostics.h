// How the game shows an internal failure found by the rules or the search before the run
// ends: the failure's line, the board and, for a piece-list mismatch, both lists.
#pragma once
#include "engine/search_hooks.h"
#include "rules/diagnostics.h"

// Writes both lists and the search's current move for the developer; returns after two
// presses of the space bar.
void dumpPieceLists();

// The handlers the game installs (see game/hooks.h).
[[noreturn]] void showRulesFailure(RulesFailure failure, const char* text);
void showSearchFailure(SearchFailure failure, const char* text);
