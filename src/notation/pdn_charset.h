// Text encodings met by the PDN reader and writer: files in UTF-8 or Latin-1, and stored-game
// comments in code page 437, the game's own character set.
#pragma once
#include <string>
#include <string_view>

// The file's text as UTF-8: valid UTF-8 is kept (without a byte-order mark), anything else
// is read as Latin-1.
std::string pdnTextAsUtf8(std::string_view bytes);
// UTF-8 to code page 437. A character the code page lacks becomes its unaccented letter
// when it has one, else '?'; control characters become spaces.
std::string utf8ToCp437(std::string_view text);
// Code page 437 to UTF-8, every byte as the glyph the game shows for it.
std::string cp437ToUtf8(std::string_view text);
