// Formatted text pages: colour codes and stretches shown only on the taller screen.
#pragma once

constexpr unsigned char PAGE_CODE = 128;

void printPage(const char* text);
