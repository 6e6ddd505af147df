// Whole-file reading: the name is used as typed, relative to the current directory.
#include "platform/files.h"
#include <cstdio>

bool fileError = false;

void loadFile(const char* name, uint8_t* buffer, int32_t maxBytes) {
  fileError = false;
  std::FILE* f = std::fopen(name, "rb");
  if (!f) {
    fileError = true;
    return;
  }
  // A read error after a successful open counts as a short file.
  if (maxBytes > 0) (void)std::fread(buffer, 1, size_t(maxBytes), f);
  std::fclose(f);
}
