// Code page 437 against Unicode, and the reading of UTF-8 and Latin-1 files.
#include "notation/pdn_charset.h"

#include <cstdint>

namespace {

// Stands both for a character that code page 437 cannot show and for each byte of malformed UTF-8.
constexpr char32_t REPLACEMENT = U'?';
constexpr int FIRST_HIGH_BYTE = 0x80;

// The glyphs of bytes 0x01 to 0x1F and 0x7F to 0xFF, as the game's font draws them.
constexpr char32_t LOW_GLYPHS[32] = {
    0,      0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};
constexpr char32_t DELETE_GLYPH = 0x2302;
// Indexed by byte minus 0x80, and searched backwards by cp437Byte, so the position of an entry is
// its byte: 0x00E9 at index 2 is byte 0x82.
constexpr char32_t HIGH_GLYPHS[128] = {
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA,
    0x00F1, 0x00D1, 0x00AA, 0x00BA, 0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4,
    0x221E, 0x03C6, 0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0};

// Latin-1 letters 0xC0 to 0xFF without their accents, for the ones code page 437 lacks.
constexpr char LATIN1_PLAIN[65] = "AAAAAAACEEEEIIIIDNOOOOOxOUUUUYTsaaaaaaaceeeeiiiidnooooo/ouuuuyty";

// Bytes 0x20 to 0x7E are their own code points. Byte 0 has no glyph and comes back as 0.
char32_t glyphOf(unsigned char byte) {
  if (byte < 0x20) return LOW_GLYPHS[byte];
  if (byte == 0x7F) return DELETE_GLYPH;
  if (byte >= FIRST_HIGH_BYTE) return HIGH_GLYPHS[byte - FIRST_HIGH_BYTE];
  return byte;
}

// Callers here pass glyphs from the tables or Latin-1 values, all below 0x10000, so they need at
// most three bytes: 0x2588 becomes E2 96 88.
void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Decodes one UTF-8 character at text[at], advancing at; false on a malformed sequence.
bool nextUtf8(std::string_view text, size_t& at, char32_t& c) {
  const auto lead = static_cast<unsigned char>(text[at]);
  size_t extra = 0;
  if (lead < 0x80) { c = lead; ++at; return true; }
  // Leads 0xC0 and 0xC1 are left out because they could only begin overlong forms of ASCII.
  if (lead >= 0xC2 && lead <= 0xDF) { extra = 1; c = lead & 0x1F; }
  else if (lead >= 0xE0 && lead <= 0xEF) { extra = 2; c = lead & 0x0F; }
  else if (lead >= 0xF0 && lead <= 0xF4) { extra = 3; c = lead & 0x07; }
  else return false;
  // The last continuation byte sits at at + extra, so a sequence cut off by the end of the text
  // fails before anything is read past it.
  if (at + extra >= text.size()) return false;
  for (size_t i = 1; i <= extra; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return false;
    c = (c << 6) | (next & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
  if ((extra == 2 && c < 0x800) || (extra == 3 && (c < 0x10000 || c > 0x10FFFF)) || (c >= 0xD800 && c <= 0xDFFF))
    return false;
  // Only success moves at; after a failure it still points at the lead byte, and the caller must
  // stop or step on itself.
  at += extra + 1;
  return true;
}

// Never returns a zero byte, so the converted text holds no early terminator when it is copied as
// a C string.
char cp437Byte(char32_t c) {
  if (c < 0x20) return ' ';
  if (c < 0x7F) return static_cast<char>(c);
  for (int b = 1; b < 0x20; ++b) {
    if (LOW_GLYPHS[b] == c) return static_cast<char>(b);
  }
  if (c == DELETE_GLYPH) return 0x7F;
  for (int b = 0; b < 128; ++b) {
    if (HIGH_GLYPHS[b] == c) return static_cast<char>(FIRST_HIGH_BYTE + b);
  }
  // Reached only after the glyph search, so 0xE9 keeps its accent as byte 0x82 while 0xC3, absent
  // from the table, becomes 'A'.
  if (c >= 0xC0 && c <= 0xFF) return LATIN1_PLAIN[c - 0xC0];
  switch (c) {
    case 0x2018: case 0x2019: return '\'';
    case 0x201C: case 0x201D: return '"';
    case 0x2013: case 0x2014: return '-';
    default: return static_cast<char>(REPLACEMENT);
  }
}

}  // namespace

// Empty and pure ASCII text both pass; the first malformed sequence settles the answer.
bool isUtf8(std::string_view text) {
  char32_t c = 0;
  for (size_t at = 0; at < text.size();) {
    if (!nextUtf8(text, at, c)) return false;
  }
  return true;
}

std::string latin1ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  // The cast keeps a signed char from being sign-extended: 0xE9 must arrive as 0xE9 to be written
  // as C3 A9.
  for (char b : bytes) appendUtf8(out, static_cast<unsigned char>(b));
  return out;
}

// Each character yields exactly one byte, so the result can be cut at any length without splitting
// a character.
std::string utf8ToCp437(std::string_view text) {
  std::string out;
  char32_t c = 0;
  for (size_t at = 0; at < text.size();) {
    if (nextUtf8(text, at, c)) {
      out += cp437Byte(c);
    } else {
      out += static_cast<char>(REPLACEMENT);
      ++at;
    }
  }
  return out;
}

// Control bytes turn into glyphs too, so 0x0A comes out as 0x25D9 and not as a line break;
// utf8ToCp437 maps it back to 0x0A.
std::string cp437ToUtf8(std::string_view text) {
  std::string out;
  for (char b : text) appendUtf8(out, glyphOf(static_cast<unsigned char>(b)));
  return out;
}
