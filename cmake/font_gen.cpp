// Writes the 8 x 16 and 8 x 8 code page 437 font tables as C++ source from two PSF1 fonts:
// the first in code page 437 order with a Unicode table, the second an 8-line font whose
// glyphs are matched to the first through their Unicode values.
#include <zlib.h>
#include <cstdio>
#include <cstdint>
#include <map>
#include <vector>

namespace {

struct PsfFont {
  int height = 0;
  std::vector<std::vector<uint8_t>> glyphs;
  std::vector<std::vector<uint16_t>> unicode;   // per glyph, single code points only
};

bool readGzip(const char* path, std::vector<uint8_t>& out) {
  gzFile f = gzopen(path, "rb");
  if (!f) return false;
  uint8_t buf[4096];
  int n;
  while ((n = gzread(f, buf, sizeof buf)) > 0) out.insert(out.end(), buf, buf + n);
  gzclose(f);
  return n == 0;
}

bool loadPsf1(const char* path, PsfFont& font) {
  std::vector<uint8_t> d;
  if (!readGzip(path, d) || d.size() < 4 || d[0] != 0x36 || d[1] != 0x04) return false;
  int mode = d[2];
  font.height = d[3];
  size_t count = (mode & 1) ? 512 : 256;
  size_t pos = 4;
  if (d.size() < pos + count * font.height) return false;
  for (size_t i = 0; i < count; ++i, pos += font.height)
    font.glyphs.emplace_back(d.begin() + pos, d.begin() + pos + font.height);
  font.unicode.resize(count);
  if (!(mode & 2)) return true;
  size_t glyph = 0;
  bool inSequence = false;
  while (pos + 1 < d.size() && glyph < count) {
    uint16_t u = uint16_t(d[pos] | d[pos + 1] << 8);
    pos += 2;
    if (u == 0xFFFF) { ++glyph; inSequence = false; }
    else if (u == 0xFFFE) inSequence = true;
    else if (!inSequence) font.unicode[glyph].push_back(u);
  }
  return true;
}

// An 8 x 8 glyph from an 8 x 16 one: each pair of rows becomes one, so lines survive.
std::vector<uint8_t> foldGlyph(const std::vector<uint8_t>& tall) {
  std::vector<uint8_t> small(8);
  for (int r = 0; r < 8; ++r) small[r] = tall[2 * r] | tall[2 * r + 1];
  return small;
}

void writeTable(FILE* out, const char* name, const std::vector<std::vector<uint8_t>>& glyphs, int height) {
  std::fprintf(out, "const uint8_t %s[256][%d] = {\n", name, height);
  for (int c = 0; c < 256; ++c) {
    std::fprintf(out, "  {");
    for (int r = 0; r < height; ++r) std::fprintf(out, "0x%02x%s", glyphs[c][r], r + 1 < height ? "," : "");
    std::fprintf(out, "},  // %d\n", c);
  }
  std::fprintf(out, "};\n\n");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s FONT8X16.psf.gz FONT8X8.psf.gz OUT.cpp\n", argv[0]);
    return 2;
  }
  PsfFont tall, small;
  if (!loadPsf1(argv[1], tall) || tall.height != 16 || tall.glyphs.size() < 256) {
    std::fprintf(stderr, "%s: not an 8 x 16 PSF1 font\n", argv[1]);
    return 1;
  }
  if (!loadPsf1(argv[2], small) || small.height != 8) {
    std::fprintf(stderr, "%s: not an 8 x 8 PSF1 font\n", argv[2]);
    return 1;
  }
  std::map<uint16_t, size_t> smallByUnicode;
  for (size_t g = 0; g < small.unicode.size(); ++g)
    for (uint16_t u : small.unicode[g]) smallByUnicode.emplace(u, g);

  std::vector<std::vector<uint8_t>> glyphs16(tall.glyphs.begin(), tall.glyphs.begin() + 256), glyphs8;
  int matched = 0;
  for (int c = 0; c < 256; ++c) {
    const std::vector<uint8_t>* found = nullptr;
    for (uint16_t u : tall.unicode[c]) {
      auto it = smallByUnicode.find(u);
      if (it != smallByUnicode.end()) { found = &small.glyphs[it->second]; break; }
    }
    if (found) { glyphs8.push_back(*found); ++matched; }
    else glyphs8.push_back(foldGlyph(glyphs16[c]));
  }
  FILE* out = std::fopen(argv[3], "w");
  if (!out) { std::perror(argv[3]); return 1; }
  std::fprintf(out, "// Generated at build time from %s and %s (%d glyphs of the 8-line font\n"
                    "// matched by Unicode, the rest folded from 8 x 16). Do not edit.\n",
               argv[1], argv[2], matched);
  std::fprintf(out, "#include \"platform/font.h\"\n\n");
  writeTable(out, "FONT_8X16", glyphs16, 16);
  writeTable(out, "FONT_8X8", glyphs8, 8);
  return std::fclose(out) == 0 ? 0 : 1;
}
