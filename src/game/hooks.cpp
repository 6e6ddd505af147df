#include "game/hooks.h"
#include "engine/search_hooks.h"
#include "game/diagnostics.h"
#include "game/think_display.h"
#include "platform/keyboard.h"
#include "rules/diagnostics.h"

void installGameHooks() {
  setRulesFailureHandler(showRulesFailure);
  searchHooks.pollKey = pollKeySearch;
  searchHooks.toggleBestLine = toggleBestLine;
  searchHooks.iterationStart = showIterationStart;
  searchHooks.rootProgress = showRootProgress;
  searchHooks.showFailure = showSearchFailure;
}
