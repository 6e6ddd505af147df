// Whole files for the tool's commands: read with a size limit, written all or nothing.
#pragma once
#include <cstddef>
#include <string>

// The file's bytes, or false with a one-line reason (not a regular file, too large, unreadable).
bool readWholeFile(const std::string& name, size_t limit, std::string& bytes, std::string& why);
// Writes the bytes; false with a one-line reason.
bool writeWholeFile(const std::string& name, const void* bytes, size_t size, std::string& why);
