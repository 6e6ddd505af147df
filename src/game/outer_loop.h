// The program after start-up: the start notice, the graphics screen, and the loop between
// the title screen and a game, ending through the exit pages or at once on CTRL-C.
#pragma once

void runOuterLoop();
