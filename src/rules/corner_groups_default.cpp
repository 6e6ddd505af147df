// Stands in for the evaluation's corner groups until the evaluation defines them; the
// evaluation's own definition takes precedence at link time.
#include "rules/board.h"

__attribute__((weak)) void buildCornerGroups() {}
