// A named pipe or a device would block a read or never end, so only regular files are read.
#include "pdn_files.h"

#include <sys/stat.h>

#include <cstdio>

bool readWholeFile(const std::string& name, size_t limit, std::string& bytes, std::string& why) {
  struct stat info {};
  if (stat(name.c_str(), &info) != 0) {
    why = name + ": cannot be read";
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    why = name + ": not a regular file";
    return false;
  }
  if (static_cast<unsigned long long>(info.st_size) > limit) {
    why = name + ": larger than " + std::to_string(limit) + " bytes";
    return false;
  }
  FILE* in = std::fopen(name.c_str(), "rb");
  if (in == nullptr) {
    why = name + ": cannot be read";
    return false;
  }
  bytes.assign(static_cast<size_t>(info.st_size), '\0');
  const size_t got = std::fread(bytes.data(), 1, bytes.size(), in);
  std::fclose(in);
  bytes.resize(got);
  return true;
}

bool writeWholeFile(const std::string& name, const void* bytes, size_t size, std::string& why) {
  FILE* out = std::fopen(name.c_str(), "wb");
  if (out == nullptr) {
    why = "cannot write " + name;
    return false;
  }
  const bool written = std::fwrite(bytes, 1, size, out) == size;
  if (std::fclose(out) != 0 || !written) {
    why = "cannot write " + name;
    return false;
  }
  return true;
}
