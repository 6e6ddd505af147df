/*
 * Empty functions fill the view hooks, so that none of them starts out null.
 */
#include "engine/search_hooks.h"
#include "platform/keyboard.h"

namespace {

void noBestLine() {}
void noIterationView(int16_t, int32_t) {}
void noRootView(int32_t) {}
void noFailureView(SearchFailure, const char*) {}

}  // namespace

SearchHooks defaultSearchHooks() {
  // Filled by position, in SearchHooks field order.
  return {pollKeySearch, noBestLine, noIterationView, noRootView, noFailureView};
}

SearchHooks searchHooks = defaultSearchHooks();
