// Writing the picture a user sees to a PNG file (headless runner, tests and the tool).
#pragma once
#include "platform/atomic_file.h"

// The screen as a PNG file, written whole or not at all.
FileWriteResult writeScreenPng(const char* path);
