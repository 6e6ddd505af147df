// Start-up in its fixed order: the tables that must be the same in every run are filled
// from the generator seeded with 1 before the clock reseeds it.
#include "game/startup.h"
#include "display/text.h"
#include "display/video.h"
#include "engine/params.h"
#include "engine/transtable.h"
#include "game/game_search.h"
#include "platform/clock.h"
#include "platform/host.h"
#include "platform/memory.h"
#include "platform/mouse.h"
#include "rules/random.h"

int32_t freeBytes = 0;

int32_t transElementsFor(int32_t bytes) { return ((bytes - 4000) / 1200) * 100; }

void startUp() {
  detectRetrace();
  fillKeyTables();
  buildEvalNoise(gameSearch.engineParams.evalRndOffset);
  seedRandom(uint32_t(readTicks()) & 0xFFFF);
  mouseReset();
  setTextMode();

  freeBytes = measureFreeBytes();
  int32_t elements = transElementsFor(freeBytes);
  void* block = requestBlock(freeBytes - 3900);
  putNumber(freeBytes);
  putString(" Bytes free, ");
  putNumber(elements);
  putString(" Trans elements.\n");
  // A table without elements could not hold a single position: as good as no table.
  if (block == nullptr || elements <= 0) {
    putString("Out of memory!\n");
    endProgram(EXIT_STATUS_OUT_OF_MEMORY);
  }
  adoptClearTable(gameTable, static_cast<uint16_t*>(block), elements);
  delayTicks(25);
}
