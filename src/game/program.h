// The program's entry, shared by the SDL game and the headless runner.
#pragma once

int programMain();
