/*
 * Builds the search over its table, which is defined first so that it is constructed first.
 */
#include "game/game_search.h"

TransTable gameTable;
Search gameSearch(gameTable);
