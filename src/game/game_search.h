// The running program's one search and the table start-up gives it.
#pragma once
#include "engine/engine.h"

extern TransTable gameTable;
extern Search gameSearch;
