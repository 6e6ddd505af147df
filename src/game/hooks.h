// The game's side of the hooks through which the rules, the engine and the search report
// to the screen and read keys. Every entry installs them once before it plays.
#pragma once

void installGameHooks();
