// Writing the picture a user sees to a PNG file (headless runner, tests and the tool).
#pragma once

bool writeScreenPng(const char* path);   // false when the file cannot be written
