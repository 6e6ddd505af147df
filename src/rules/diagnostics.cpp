/*
 * Ends the run on a rules failure, first calling the last installed handler, if any.
 */
#include "rules/diagnostics.h"
#include <cstdio>
#include <cstdlib>

static RulesFailureHandler failureHandler = nullptr;

void setRulesFailureHandler(RulesFailureHandler handler) { failureHandler = handler; }

void rulesFailed(RulesFailure failure, const char* text) {
  if (failureHandler) failureHandler(failure, text);
  std::fprintf(stderr, "%s\n", text);
  // Keeps the noreturn promise even when the handler returns.
  std::abort();
}
