// The pictures of the pieces, the highlight square and the title tiles, kept in the form
// they were drawn in; the sprite bytes are built from them when a set is first selected.
#include "display/sprite_data.h"

#include <cstring>
#include "display/video.h"

namespace {

// VGA man, lines 8 to 39 and pixels 8 to 39 of the 48 x 48 square. '.' is the dark square
// (cyan) so a piece stands on its own square's colour, 'k' the black outline, 'h' the
// rim and 'b' the body; rim and body colours depend on the side.
constexpr int16_t VGA_MAP_FIRST = 8;      // first line and first pixel of the map
constexpr int16_t VGA_MAP_SIZE = 32;
const char* const VGA_MAN_MAP[VGA_MAP_SIZE] = {
    ".............kkkkkk.............",  // 8
    "..........kkkhhhhhhkkk..........",  // 9
    "........kkhhhbbbbbbhhhkk........",  // 10
    ".......khhbbbbbbbbbbbbhhk.......",  // 11
    "......khbbbbbbbbbbbbbbbbhk......",  // 12
    ".....khbbbbbbbbbbbbbbbbbbhk.....",  // 13
    "....khbbbbbbbkkkkkkbbbbbbbhk....",  // 14
    "...khbbbbbbkkhhhhhhkkbbbbbbhk...",  // 15
    "..khbbbbbbkhhbbbbbbhhkbbbbbbhk..",  // 16
    "..khbbbbbkhbbbbbbbbbbhkbbbbbhk..",  // 17
    ".khbbbbbkhbbbbbbbbbbbbhkbbbbbhk.",  // 18
    ".khbbbbkhbbbbbbbbbbbbbbhkbbbbhk.",  // 19
    ".khbbbbkhbbbbbbbbbbbbbbhkbbbbhk.",  // 20
    "khbbbbkhbbbbbbbkkbbbbbbbhkbbbbhk",  // 21
    "khbbbbkhbbbbbbkhhkbbbbbbhkbbbbhk",  // 22
    "khbbbbkhbbbbbkhbbhkbbbbbhkbbbbhk",  // 23
    "kbbbbhkbbbbbbkbbbbkbbbbbbkhbbbbk",  // 24
    "kbbbbhkbbbbbbhkbbkhbbbbbbkhbbbbk",  // 25
    "kbbbbhkbbbbbbbhkkhbbbbbbbkhbbbbk",  // 26
    ".kbbbbhkbbbbbbbhhbbbbbbbkhbbbbk.",  // 27
    ".kbbbbhkbbbbbbbbbbbbbbbbkhbbbbk.",  // 28
    ".kbbbbbhkbbbbbbbbbbbbbbkhbbbbbk.",  // 29
    "..kbbbbbhkbbbbbbbbbbbbkhbbbbbk..",  // 30
    "..kbbbbbbhkbbbbbbbbbbkhbbbbbbk..",  // 31
    "...kbbbbbbhkkbbbbbbkkhbbbbbbk...",  // 32
    "....kbbbbbbhhkkkkkkhhbbbbbbk....",  // 33
    ".....kbbbbbbbhhhhhhbbbbbbbk.....",  // 34
    "......kbbbbbbbbbbbbbbbbbbk......",  // 35
    ".......kbbbbbbbbbbbbbbbbk.......",  // 36
    "........kkbbbbbbbbbbbbkk........",  // 37
    "..........kkkbbbbbbkkk..........",  // 38
    ".............kkkkkk.............",  // 39
};

// The king is the man with a crown in the centre: these lines replace the man's.
struct MapLine {
  int16_t line;
  const char* pixels;
};
const MapLine VGA_KING_LINES[] = {
    {20, ".khbbbbkhbbbbbkkkkbbbbbhkbbbbhk."},
    {22, "khbbbbkhbbbbkbbkkbbkbbbbhkbbbbhk"},
    {23, "khbbbbkhbbbbkkkkkkkkbbbbhkbbbbhk"},
    {24, "kbbbbhkbbbbbkkkkkkkkbbbbbkhbbbbk"},
    {25, "kbbbbhkbbbbbkbbkkbbkbbbbbkhbbbbk"},
    {26, "kbbbbhkbbbbbbbbkkbbbbbbbbkhbbbbk"},
    {27, ".kbbbbhkbbbbbbkkkkbbbbbbkhbbbbk."},
};

constexpr uint8_t DARK_SQUARE = COLOUR_CYAN;

struct PieceColours {
  uint8_t rim;
  uint8_t body;
};
constexpr PieceColours BLACK_PIECE = {COLOUR_YELLOW, COLOUR_BROWN};
constexpr PieceColours WHITE_PIECE = {COLOUR_WHITE, COLOUR_LIGHT_GREY};

// CGA pieces, 56 x 23: the listed lines as 7 bytes in hexadecimal, all others black.
// The black man is a disc drawn in every other pixel (grey), the white man the same
// disc solid; a king is two discs stacked.
struct HexLine {
  int16_t line;
  const char* black;
  const char* white;
};
const HexLine CGA_MAN_LINES[] = {
    {7, "00001555540000", "00003ffffe0000"},
    {8, "000aaaaaaaa800", "000ffffffff800"},
    {9, "00555555555500", "007fffffffff00"},
    {10, "00aaaaaaaaaa80", "00ffffebffff80"},
    {11, "00555555555500", "007fffffffff00"},
    {12, "008aaaaaaaa880", "008ffffffff880"},
    {13, "00501555540500", "00f03ffffe0780"},
    {14, "00aa800000aa80", "00ffc00001ff80"},
    {15, "00555555555500", "007fffffffff00"},
    {16, "000aaaaaaaa800", "000ffffffff800"},
    {17, "00001555540000", "00003ffffe0000"},
};
const HexLine CGA_KING_LINES[] = {
    {4, "00001555540000", "00003ffffe0000"},
    {5, "000aaaaaaaa800", "000ffffffff800"},
    {6, "00555555555500", "007fffffffff00"},
    {7, "00aaaaaaaaaa80", "00ffffebffff80"},
    {8, "00555555555500", "007fffffffff00"},
    {9, "008aaaaaaaa880", "008ffffffff880"},
    {10, "00501555540500", "00f03ffffe0780"},
    {11, "00aa800000aa80", "00ffc00001ff80"},
    {12, "00555555555500", "007fffffffff00"},
    {13, "008aaaaaaaa880", "008ffffffff880"},
    {14, "00501555540500", "00f03ffffe0780"},
    {15, "00aa800000aa80", "00ffc00001ff80"},
    {16, "00555555555500", "007fffffffff00"},
    {17, "000aaaaaaaa800", "000ffffffff800"},
    {18, "00001555540000", "00003ffffe0000"},
};

// CGA title tiles, 24 x 10, lines 0 to 9 as 3 bytes in hexadecimal: a grey field with a
// small mark, a solid box with a drop shadow, a hollow box with a drop shadow.
const char* const CGA_TILE_LINES[TITLE_TILES][CGA_TILE_HEIGHT] = {
    {"aaaaaa", "aaaaaa", "aaaaaa", "aaaaaa", "aab8aa", "aaaaaa", "aaaaaa", "aaaaaa", "aaaaaa", "aaaaaa"},
    {"aaaaaa", "aaaaaa", "abffaa", "abff8a", "abff8a", "abff8a", "abff8a", "abff8a", "aa000a", "aaaaaa"},
    {"aaaaaa", "aaaaaa", "abffaa", "ab018a", "ab018a", "ab018a", "ab018a", "abff8a", "aa000a", "aaaaaa"},
};

// VGA title tiles, 24 x 18: nested frames by the distance from the nearest edge, then a
// centre of its own colour per tile.
constexpr uint8_t VGA_TILE_FRAMES[] = {COLOUR_DARK_GREY,  COLOUR_LIGHT_GREY, COLOUR_DARK_GREY,  COLOUR_LIGHT_GREY,
                                      COLOUR_WHITE,      COLOUR_LIGHT_GREY, COLOUR_DARK_GREY,  COLOUR_LIGHT_GREY};
constexpr uint8_t VGA_TILE_CENTRES[TITLE_TILES] = {COLOUR_DARK_GREY, COLOUR_LIGHT_GREY, COLOUR_WHITE};

int16_t hexDigit(char c) {
  if (c >= '0' && c <= '9') return static_cast<int16_t>(c - '0');
  if (c >= 'a' && c <= 'f') return static_cast<int16_t>(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return static_cast<int16_t>(c - 'A' + 10);
  return 0;
}

void hexToBytes(const char* hex, uint8_t* out, int16_t count) {
  for (int16_t i = 0; i < count; ++i)
    out[i] = static_cast<uint8_t>(hexDigit(hex[2 * i]) * 16 + hexDigit(hex[2 * i + 1]));
}

int16_t edgeDistance(int16_t line, int16_t pixel, int16_t width, int16_t height) {
  int16_t d = line;
  if (pixel < d) d = pixel;
  if (height - 1 - line < d) d = static_cast<int16_t>(height - 1 - line);
  if (width - 1 - pixel < d) d = static_cast<int16_t>(width - 1 - pixel);
  return d;
}

// Packs a picture of colour indexes (one byte a pixel, widthBytes * 8 pixels a line)
// into four planes one after another, plane 0 first.
void packPlanes(const uint8_t* colours, int16_t widthBytes, int16_t height, uint8_t* out) {
  const int16_t planeSize = static_cast<int16_t>(widthBytes * height);
  std::memset(out, 0, static_cast<size_t>(VGA_PLANES * planeSize));
  for (int16_t line = 0; line < height; ++line)
    for (int16_t pixel = 0; pixel < widthBytes * PIXELS_PER_BYTE; ++pixel) {
      const uint8_t colour = colours[line * widthBytes * PIXELS_PER_BYTE + pixel];
      const uint8_t bit = static_cast<uint8_t>(0x80 >> (pixel % PIXELS_PER_BYTE));
      for (int16_t plane = 0; plane < VGA_PLANES; ++plane)
        if (colour & (1 << plane)) out[plane * planeSize + line * widthBytes + pixel / PIXELS_PER_BYTE] |= bit;
    }
}

uint8_t mapColour(char c, PieceColours piece) {
  switch (c) {
    case 'k': return COLOUR_BLACK;
    case 'h': return piece.rim;
    case 'b': return piece.body;
    default: return DARK_SQUARE;
  }
}

void buildVgaPiece(bool king, PieceColours piece, uint8_t* out) {
  uint8_t colours[VGA_SPRITE_HEIGHT * VGA_SPRITE_WIDTH * PIXELS_PER_BYTE];
  std::memset(colours, DARK_SQUARE, sizeof colours);
  for (int16_t i = 0; i < VGA_MAP_SIZE; ++i) {
    const int16_t line = static_cast<int16_t>(VGA_MAP_FIRST + i);
    const char* pixels = VGA_MAN_MAP[i];
    if (king)
      for (const MapLine& crown : VGA_KING_LINES)
        if (crown.line == line) pixels = crown.pixels;
    for (int16_t p = 0; p < VGA_MAP_SIZE; ++p)
      colours[line * VGA_SPRITE_WIDTH * PIXELS_PER_BYTE + VGA_MAP_FIRST + p] = mapColour(pixels[p], piece);
  }
  packPlanes(colours, VGA_SPRITE_WIDTH, VGA_SPRITE_HEIGHT, out);
}

// A bevelled grey frame around an empty dark square: dark-grey edges, light diagonals
// at the corners.
void buildVgaHighlight(uint8_t* out) {
  constexpr int16_t size = VGA_SPRITE_HEIGHT;
  uint8_t colours[size * size];
  for (int16_t line = 0; line < size; ++line)
    for (int16_t pixel = 0; pixel < size; ++pixel) {
      const int16_t d = edgeDistance(line, pixel, size, size);
      const bool diagonal = line == pixel || line == size - 1 - pixel;
      uint8_t colour = DARK_SQUARE;
      if (d == 0 || d == 7) colour = COLOUR_DARK_GREY;
      else if (d <= 6) colour = diagonal ? COLOUR_WHITE : COLOUR_LIGHT_GREY;
      colours[line * size + pixel] = colour;
    }
  packPlanes(colours, VGA_SPRITE_WIDTH, VGA_SPRITE_HEIGHT, out);
}

void buildCgaPiece(const HexLine* lines, int16_t count, bool white, uint8_t* out) {
  std::memset(out, 0, CGA_SPRITE_BYTES);
  for (int16_t i = 0; i < count; ++i)
    hexToBytes(white ? lines[i].white : lines[i].black, out + lines[i].line * CGA_SPRITE_WIDTH,
               CGA_SPRITE_WIDTH);
}

}  // namespace

void buildVgaBoardSprites(uint8_t* out) {
  buildVgaPiece(false, BLACK_PIECE, out);
  buildVgaPiece(true, BLACK_PIECE, out + VGA_SPRITE_BYTES);
  buildVgaPiece(false, WHITE_PIECE, out + 2 * VGA_SPRITE_BYTES);
  buildVgaPiece(true, WHITE_PIECE, out + 3 * VGA_SPRITE_BYTES);
  buildVgaHighlight(out + 4 * VGA_SPRITE_BYTES);
}

void buildCgaBoardSprites(uint8_t* out) {
  constexpr int16_t manLines = sizeof CGA_MAN_LINES / sizeof CGA_MAN_LINES[0];
  constexpr int16_t kingLines = sizeof CGA_KING_LINES / sizeof CGA_KING_LINES[0];
  buildCgaPiece(CGA_MAN_LINES, manLines, false, out);
  buildCgaPiece(CGA_KING_LINES, kingLines, false, out + CGA_SPRITE_BYTES);
  buildCgaPiece(CGA_MAN_LINES, manLines, true, out + 2 * CGA_SPRITE_BYTES);
  buildCgaPiece(CGA_KING_LINES, kingLines, true, out + 3 * CGA_SPRITE_BYTES);
}

void buildVgaTiles(uint8_t* out) {
  constexpr int16_t width = TILE_WIDTH * PIXELS_PER_BYTE;
  for (int16_t tile = 0; tile < TITLE_TILES; ++tile) {
    uint8_t colours[VGA_TILE_HEIGHT * width];
    for (int16_t line = 0; line < VGA_TILE_HEIGHT; ++line)
      for (int16_t pixel = 0; pixel < width; ++pixel) {
        const int16_t d = edgeDistance(line, pixel, width, VGA_TILE_HEIGHT);
        colours[line * width + pixel] = d < 8 ? VGA_TILE_FRAMES[d] : VGA_TILE_CENTRES[tile];
      }
    packPlanes(colours, TILE_WIDTH, VGA_TILE_HEIGHT, out + tile * VGA_TILE_BYTES);
  }
}

void buildCgaTiles(uint8_t* out) {
  for (int16_t tile = 0; tile < TITLE_TILES; ++tile)
    for (int16_t line = 0; line < CGA_TILE_HEIGHT; ++line)
      hexToBytes(CGA_TILE_LINES[tile][line], out + tile * CGA_TILE_BYTES + line * TILE_WIDTH,
                 TILE_WIDTH);
}
