// brellowicksen for the web: the game in the page's Worker (see site/worker.js).
#include "game/program.h"
#include "platform/web/web_start.h"

int main() {
  webStart();
  return programMain();
}
