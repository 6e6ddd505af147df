/*
 * Gives every search hook a callable default, so that none is left null.
 */
#include "engine/search_hooks.h"
#include "platform/keyboard.h"

namespace {

void noBestLine() {}
void noIterationView(int16_t, int32_t) {}
void noRootView(Search&, int32_t) {}
void noFailureView(SearchFailure, const char*) {}
void noThinkView(Search&) {}

}  // namespace

SearchHooks defaultSearchHooks() {
  // The order must match SearchHooks' members; noThinkView fills both thinkBegins and thinkEnds.
  return {pollKeySearch, noBestLine, noIterationView, noRootView, noFailureView, noThinkView, noThinkView};
}
