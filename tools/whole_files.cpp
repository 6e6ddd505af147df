// Built on the checked opening every file of the program goes through, so a named pipe or
// a device is refused at once instead of blocking a read or a write; what is written goes
// to a new file renamed over the old one, so a failure leaves the old file as it was.
#include "whole_files.h"

#include "platform/atomic_file.h"
#include "platform/files.h"

bool readWholeFile(const std::string& name, size_t limit, std::string& bytes, std::string& why) {
  const FileRefusal refusal = readRegularFile(name.c_str(), limit, bytes);
  if (refusal == FileRefusal::NONE) return true;
  why = name + ": " + fileRefusalText(refusal);
  if (refusal == FileRefusal::TOO_LARGE) why += " (more than " + std::to_string(limit) + " bytes)";
  return false;
}

bool writeWholeFile(const std::string& name, const void* bytes, size_t size, std::string& why) {
  const FileWriteResult written = writeFileAtomically(name, bytes, size);
  why = written.message;
  return written.ok();
}

bool distinctOutput(const std::string& input, const std::string& output, std::string& why) {
  if (!sameFile(input.c_str(), output.c_str())) return true;
  why = "cannot write " + output + ": it is the file being read, " + input;
  return false;
}
