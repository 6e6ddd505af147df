// Whole-file reading into a caller's buffer, and the checked opening behind every file the
// program reads: nothing waits on a FIFO or a device, and only regular files are read.
// Files are written by writeFileAtomically (platform/atomic_file.h).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

extern bool fileError;   // the last loadFile could not open its file

// Reads up to maxBytes of a regular file; anything else, or a file that cannot be opened,
// sets fileError (the caller shows "Cannot load NAME").
void loadFile(const char* name, uint8_t* buffer, int32_t maxBytes);

enum class FileRefusal { NONE, CANNOT_OPEN, NOT_REGULAR, TOO_LARGE, READ_FAILED };
// The reason as a message ends with it: "cannot be opened", "is not a regular file", ...
const char* fileRefusalText(FileRefusal refusal);

// Reads a regular file without blocking: at most maxBytes into buffer, the count read in
// got. With wholeOnly a file longer than maxBytes is refused instead of read in part.
FileRefusal readRegularFile(const char* name, uint8_t* buffer, size_t maxBytes, bool wholeOnly, size_t& got);
// The whole of a regular file of at most maxBytes into text.
FileRefusal readRegularFile(const char* name, size_t maxBytes, std::string& text);
// Whether both names are one existing file (the same file by another name or link).
bool sameFile(const char* one, const char* other);
