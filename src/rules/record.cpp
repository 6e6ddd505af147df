// The game record's storage.
#include "rules/record.h"

GameRecord gameRecord;
