// Placeholders until the engine lands.
#include "engine/params.h"
#include "engine/transtable.h"

EngineParams engineParams;
int16_t evalNoise[1024];
uint16_t* transTable = nullptr;
int32_t transElements = 0;

void buildEvalNoise() {}
void fillKeyTables() {}
