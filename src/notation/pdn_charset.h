// Text encodings met by the PDN reader and writer: files in UTF-8 or Latin-1, and stored-game
// comments in code page 437, the game's own character set.
#pragma once
#include <string>
#include <string_view>

// Whether text is valid UTF-8 (no overlong forms, no surrogates).
bool isUtf8(std::string_view text);
// Latin-1 bytes as UTF-8.
std::string latin1ToUtf8(std::string_view bytes);
// UTF-8 to code page 437. A character the code page lacks becomes its unaccented letter
// when it has one, else '?'; control characters become spaces.
std::string utf8ToCp437(std::string_view text);
// Code page 437 to UTF-8, every byte as the glyph the game shows for it.
std::string cp437ToUtf8(std::string_view text);
