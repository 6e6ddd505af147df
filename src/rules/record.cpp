// The game record's storage.
#include "rules/record.h"

uint16_t record[RECORD_WORDS];
int16_t recordCount;
Board startPosition;
int16_t startColor = WHITE;
char gameComment[GAME_COMMENT_SIZE];
