// Comments are stored in code page 437, the viewer's character set; the tool reads and
// writes UTF-8. Both directions in one table.
#pragma once
#include <string>

// UTF-8 text as code page 437 bytes, one per character. False, with the reason in error,
// when the text is not UTF-8 or holds a character that code page 437 lacks (or a zero).
bool utf8ToCp437(const std::string& text, std::string& bytes, std::string& error);
// Code page 437 bytes as UTF-8; a zero byte ends the text.
std::string cp437ToUtf8(const std::string& bytes);
