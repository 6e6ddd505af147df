/*
 * Storage for the four global objects that the header declares extern.
 */
#include "rules/shared_records.h"

Geometry geometry;
Position position;
MoveStack moveStack;
GameRecord gameRecord;
