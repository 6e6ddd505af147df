/*
 * Stores the screen and keyboard handlers where the lower layers call them. The rules take theirs
 * through a setter, while the others belong to gameSearch, so another Search object would not get
 * them.
 */
#include "game/hooks.h"
#include "engine/search_hooks.h"
#include "game/game_search.h"
#include "game/diagnostics.h"
#include "game/think_display.h"
#include "platform/keyboard.h"
#include "rules/diagnostics.h"

void installGameHooks() {
  setRulesFailureHandler(showRulesFailure);
  gameSearch.searchHooks.pollKey = pollKeySearch;
  gameSearch.searchHooks.toggleBestLine = toggleBestLine;
  gameSearch.searchHooks.iterationStart = showIterationStart;
  gameSearch.searchHooks.rootProgress = showRootProgress;
  gameSearch.searchHooks.showFailure = showSearchFailure;
}
