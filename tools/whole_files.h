// Whole files for the tool's commands: read with a size limit, written all or nothing.
#pragma once
#include <cstddef>
#include <string>

// The file's bytes, or false with a one-line reason (not a regular file, too large, unreadable).
bool readWholeFile(const std::string& name, size_t limit, std::string& bytes, std::string& why);
// Writes the bytes as the whole file, or leaves it as it was: false with a one-line reason
// naming the file and the system's cause ("cannot write x.pdn: No space left on device").
bool writeWholeFile(const std::string& name, const void* bytes, size_t size, std::string& why);
// False, with the reason, when output names the file being read (by any name): writing it
// would replace what is still to be read.
bool distinctOutput(const std::string& input, const std::string& output, std::string& why);
