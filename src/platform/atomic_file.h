// Files written whole or not at all: the bytes go to a new file beside the target, reach
// the disk, and only then take the target's name. A full disk, a failed write or a kill
// halfway leaves the old file as it was, and two writers at once leave one's whole output.
#pragma once
#include <cstddef>
#include <string>

// What became of a write: on failure the system's reason and the message naming the file.
struct FileWriteResult {
  std::string reason;    // "" when written; else "No space left on device", "it is not a regular file", ...
  std::string message;   // "cannot write NAME: REASON"
  bool ok() const { return reason.empty(); }
};

// Makes name hold exactly these bytes. When it cannot, the old file, if any, is untouched
// and nothing else is left behind. Only a regular file (or a link to one) is
// replaced; a directory, a FIFO or a device is refused without waiting on it. A new file
// gets the mode a newly created one would (0666 less the umask); a replaced one keeps its
// mode and, where the system allows, its owner.
[[nodiscard]] FileWriteResult writeFileAtomically(const std::string& name, const void* bytes, size_t size);
