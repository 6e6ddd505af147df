// Built on the checked opening every file of the program goes through, so a named pipe or
// a device is refused at once instead of blocking a read or a write.
#include "pdn_files.h"

#include <cstdio>

#include "platform/files.h"

bool readWholeFile(const std::string& name, size_t limit, std::string& bytes, std::string& why) {
  const FileRefusal refusal = readRegularFile(name.c_str(), limit, bytes);
  if (refusal == FileRefusal::NONE) return true;
  why = name + ": " + fileRefusalText(refusal);
  if (refusal == FileRefusal::TOO_LARGE) why += " (more than " + std::to_string(limit) + " bytes)";
  return false;
}

bool writeWholeFile(const std::string& name, const void* bytes, size_t size, std::string& why) {
  FileRefusal refusal = FileRefusal::NONE;
  FILE* out = createRegularFile(name.c_str(), refusal);
  if (out == nullptr) {
    why = "cannot write " + name + ": it " + fileRefusalText(refusal);
    return false;
  }
  const bool written = std::fwrite(bytes, 1, size, out) == size;
  if (std::fclose(out) != 0 || !written) {
    why = "cannot write " + name;
    return false;
  }
  return true;
}
