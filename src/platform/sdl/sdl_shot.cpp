// F12: the picture as the game drew it, at its own size (640 x 480, 640 x 200, or 640 x
// 400 for text), saved to the pictures folder.
#include <cstdio>
#include <ctime>
#include <string>
#include "platform/sdl/sdl_backend.h"
#include "platform/shot.h"
#include "platform/user_dirs.h"

void sdlWriteScreenshot() {
  std::string path = screenshotPath(picturesFolder(), std::time(nullptr));
  FileWriteResult written = writeScreenPng(path.c_str());
  if (written.ok()) std::fprintf(stderr, "brellowicksen: the picture is in %s\n", path.c_str());
  else std::fprintf(stderr, "brellowicksen: %s\n", written.message.c_str());
}
