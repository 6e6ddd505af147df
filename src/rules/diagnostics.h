// Internal failures the rules find (a capture sequence too deep for its stack, a piece
// missing from its list). The rules cannot show them: the layer that owns the screen
// installs a handler, which shows the failure and ends the run.
#pragma once
#include <cstdint>

enum class RulesFailure : int16_t { CAPTURE_RECURSION, LIST_POSITION };

// Shows the failure and ends the run; it must not return.
using RulesFailureHandler = void (*)(RulesFailure failure, const char* text);
void setRulesFailureHandler(RulesFailureHandler handler);

// Hands the failure to the handler. Without one, or should it return, the text goes to
// stderr and the run aborts.
[[noreturn]] void rulesFailed(RulesFailure failure, const char* text);
