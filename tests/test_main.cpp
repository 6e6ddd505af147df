// The main of every test program: the game's hooks are installed as every entry of the
// program installs them, so the rules and the engine report as they do in play.
#include <gtest/gtest.h>
#include "game/hooks.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  installGameHooks();
  return RUN_ALL_TESTS();
}
