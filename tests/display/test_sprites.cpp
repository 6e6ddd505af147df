// The sprite sets built from the pictures: plane order, the piece maps, the crops.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "display/sprites.h"
#include "display_fixture.h"

namespace {

// Colour of pixel (p, l) of a four-plane bitmap w bytes by h lines.
int planarPixel(const uint8_t* data, int w, int h, int p, int l) {
  // The planes lie one after another, w * h bytes each, and plane n adds 1 << n to the colour. In
  // a 6 x 48 sprite pixel (21, 10) is in byte 10 * 6 + 2 = 62 of each plane, under mask 0x80 >> 5
  // = 0x04.
  int colour = 0;
  for (int plane = 0; plane < 4; ++plane)
    if (data[plane * w * h + l * w + p / 8] & (0x80 >> (p % 8))) colour |= 1 << plane;
  return colour;
}
int monoPixel(const uint8_t* data, int w, int p, int l) {
  return (data[l * w + p / 8] >> (7 - p % 8)) & 1;
}
const uint8_t* vgaSprite(int k) { return activeSprites + k * display.layout.spriteBytes; }

}  // namespace

using Sprites = DisplayTest;

TEST_F(Sprites, SetChosenByDisplayKindAndBoardSize) {
  struct Case {
    int16_t kind, width, height, squareWidth, squareHeight, spriteBytes;
  };
  // In these cases a VGA board gets the small squares once either side reaches 10, a CGA or EGA
  // board already at 9. spriteBytes is width times height times planes: 6 * 48 * 4 = 1152 on VGA,
  // 7 * 23 = 161 with the single CGA plane.
  const Case cases[] = {
      {DISPLAY_VGA, 8, 8, 6, 48, 1152},  {DISPLAY_VGA, 9, 9, 6, 48, 1152},
      {DISPLAY_VGA, 10, 4, 5, 40, 800},  {DISPLAY_VGA, 4, 10, 5, 40, 800},
      {DISPLAY_CGA, 8, 8, 7, 23, 161},   {DISPLAY_CGA, 9, 4, 6, 19, 114},
      {DISPLAY_EGA, 4, 9, 6, 19, 114},   {DISPLAY_EGA, 10, 10, 6, 19, 114},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << ": " << c.width << "x" << c.height);
    prepareScreen(c.kind, c.width, c.height);
    EXPECT_EQ(display.layout.squareWidth, c.squareWidth);
    EXPECT_EQ(display.layout.squareHeight, c.squareHeight);
    EXPECT_EQ(display.layout.spriteBytes, c.spriteBytes);
  }
}

TEST_F(Sprites, VgaPiecesFollowTheMap) {
  prepareScreen(DISPLAY_VGA, 8, 8);
  struct Look {
    int sprite, rim, body;
  };
  for (const Look s : {Look{0, 14, 6}, Look{1, 14, 6}, Look{2, 15, 7}, Look{3, 15, 7}}) {
    SCOPED_TRACE(s.sprite);
    const uint8_t* data = vgaSprite(s.sprite);
    EXPECT_EQ(planarPixel(data, 6, 48, 0, 0), 3);     // outside the picture: dark square
    EXPECT_EQ(planarPixel(data, 6, 48, 47, 47), 3);
    EXPECT_EQ(planarPixel(data, 6, 48, 20, 8), 3);    // line 8 starts with 13 dots
    EXPECT_EQ(planarPixel(data, 6, 48, 21, 8), 0);    // then the outline
    EXPECT_EQ(planarPixel(data, 6, 48, 21, 9), s.rim);
    EXPECT_EQ(planarPixel(data, 6, 48, 21, 10), s.body);
    EXPECT_EQ(planarPixel(data, 6, 48, 8, 21), 0);    // widest line touches pixel 8
    EXPECT_EQ(planarPixel(data, 6, 48, 39, 24), 0);
  }
  // A king differs from its man only in the crown's lines.
  for (int side = 0; side < 4; side += 2) {
    std::set<int> lines;
    for (int l = 0; l < 48; ++l)
      for (int p = 0; p < 48; ++p)
        if (planarPixel(vgaSprite(side), 6, 48, p, l) != planarPixel(vgaSprite(side + 1), 6, 48, p, l))
          lines.insert(l);
    EXPECT_EQ(lines, (std::set<int>{20, 22, 23, 24, 25, 26, 27}));
  }
}

TEST_F(Sprites, VgaHighlightIsABevelledFrame) {
  prepareScreen(DISPLAY_VGA, 8, 8);
  const uint8_t* data = vgaSprite(4);
  struct Pixel {
    int p, l, colour;
  };
  // The samples follow rings from the edge inwards: pixel 0 is 8, pixels 1 to 6 are 7 with 15 on
  // the diagonals, pixel 7 is 8, and the square's 3 begins at pixel 8. (6, 41) is on a diagonal
  // since 41 = 47 - 6.
  for (const Pixel px : {Pixel{0, 0, 8}, Pixel{47, 20, 8}, Pixel{1, 1, 15}, Pixel{46, 1, 15},
                         Pixel{6, 41, 15}, Pixel{46, 46, 15}, Pixel{2, 1, 7}, Pixel{1, 30, 7},
                         Pixel{7, 7, 8}, Pixel{20, 40, 8}, Pixel{8, 8, 3}, Pixel{24, 24, 3}}) {
    EXPECT_EQ(planarPixel(data, 6, 48, px.p, px.l), px.colour) << px.p << "," << px.l;
  }
}

TEST_F(Sprites, CgaPiecesFromTheirRows) {
  prepareScreen(DISPLAY_CGA, 8, 8);
  const uint8_t* whiteMan = activeSprites + 2 * 161;
  const uint8_t* blackKing = activeSprites + 1 * 161;
  EXPECT_EQ(std::vector<uint8_t>(whiteMan + 10 * 7, whiteMan + 11 * 7),
            (std::vector<uint8_t>{0x00, 0xff, 0xff, 0xeb, 0xff, 0xff, 0x80}));
  // 0xaa lights every second pixel, so black pieces look dotted where the white man's line above
  // is mostly solid.
  EXPECT_EQ(std::vector<uint8_t>(blackKing + 11 * 7, blackKing + 12 * 7),
            (std::vector<uint8_t>{0x00, 0xaa, 0x80, 0x00, 0x00, 0xaa, 0x80}));
  for (int line : {0, 6, 18, 22}) {
    int lit = 0;
    for (int b = 0; b < 7; ++b) lit += whiteMan[line * 7 + b];
    EXPECT_EQ(lit, 0) << "line " << line;
  }
}

TEST_F(Sprites, CroppedSetsAreTheCentresOfTheFullOnes) {
  prepareScreen(DISPLAY_VGA, 8, 8);
  // Copied because activeSprites stands for another set after the next prepareScreen.
  const std::vector<uint8_t> full(activeSprites, activeSprites + 5 * 1152);
  prepareScreen(DISPLAY_VGA, 10, 10);
  // Cropping 48 pixels to 40 takes 4 off each edge. That is half a byte, so a cropped byte joins
  // two source bytes: its pixels 0 to 7 are pixels 4 to 11 of the full sprite.
  for (int k = 0; k < 5; ++k)
    for (int l = 0; l < 40; ++l)
      for (int p = 0; p < 40; ++p)
        ASSERT_EQ(planarPixel(activeSprites + k * 800, 5, 40, p, l),
                  planarPixel(full.data() + k * 1152, 6, 48, p + 4, l + 4))
            << "sprite " << k << " pixel " << p << "," << l;

  prepareScreen(DISPLAY_CGA, 8, 8);
  const std::vector<uint8_t> fullCga(activeSprites, activeSprites + 4 * 161);
  prepareScreen(DISPLAY_CGA, 10, 9);
  // From 56 x 23 to 48 x 19 pixels, 4 come off left and right but only 2 at top and bottom.
  for (int k = 0; k < 4; ++k)
    for (int l = 0; l < 19; ++l)
      for (int p = 0; p < 48; ++p)
        ASSERT_EQ(monoPixel(activeSprites + k * 114, 6, p, l), monoPixel(fullCga.data() + k * 161, 7, p + 4, l + 2))
            << "sprite " << k << " pixel " << p << "," << l;
}

TEST_F(Sprites, TitleTiles) {
  prepareScreen(DISPLAY_VGA, 8, 8);
  selectSpriteSet(1);
  EXPECT_EQ(display.layout.squareWidth, 3);
  EXPECT_EQ(display.layout.squareHeight, 18);
  EXPECT_EQ(display.layout.spriteBytes, 216);
  const int frames[] = {8, 7, 8, 7, 15, 7, 8, 7};
  const int centres[] = {8, 7, 15};
  for (int tile = 0; tile < 3; ++tile) {
    const uint8_t* data = activeSprites + tile * 216;
    for (int p = 0; p < 8; ++p) {
      EXPECT_EQ(planarPixel(data, 3, 18, p, 8), frames[p]);
      EXPECT_EQ(planarPixel(data, 3, 18, 23 - p, 9), frames[p]);
    }
    EXPECT_EQ(planarPixel(data, 3, 18, 8, 8), centres[tile]);
    EXPECT_EQ(planarPixel(data, 3, 18, 15, 9), centres[tile]);
    EXPECT_EQ(planarPixel(data, 3, 18, 12, 7), 7);   // the innermost frame
  }

  prepareScreen(DISPLAY_CGA, 8, 8);
  selectSpriteSet(1);
  EXPECT_EQ(display.layout.squareHeight, 10);
  EXPECT_EQ(display.layout.spriteBytes, 30);
  EXPECT_EQ(std::vector<uint8_t>(activeSprites + 4 * 3, activeSprites + 5 * 3),
            (std::vector<uint8_t>{0xaa, 0xb8, 0xaa}));
  EXPECT_EQ(std::vector<uint8_t>(activeSprites + 60 + 3 * 3, activeSprites + 60 + 4 * 3),
            (std::vector<uint8_t>{0xab, 0x01, 0x8a}));
}

TEST_F(Sprites, PanelColumnFollowsTheSquareSize) {
  struct Case {
    int16_t kind, width, height, panelColumn;
  };
  // Each expected column is the larger of 52 and width * squareWidth + 4. CGA 7 x 7 gives 7 * 7 +
  // 4 = 53 and VGA 9 x 9 gives 58, but VGA 9 x 10 has 5-byte squares, so 45 + 4 = 49 is raised to
  // 52.
  const Case cases[] = {
      {DISPLAY_VGA, 4, 4, 52},   {DISPLAY_VGA, 8, 8, 52},  {DISPLAY_VGA, 9, 9, 58},
      {DISPLAY_VGA, 9, 10, 52},  {DISPLAY_VGA, 10, 4, 54}, {DISPLAY_VGA, 10, 10, 54},
      {DISPLAY_CGA, 6, 8, 52},   {DISPLAY_CGA, 7, 7, 53},  {DISPLAY_CGA, 8, 8, 60},
      {DISPLAY_CGA, 8, 9, 52},   {DISPLAY_CGA, 9, 4, 58},  {DISPLAY_CGA, 10, 10, 64},
      {DISPLAY_EGA, 4, 10, 52},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.kind << ": " << c.width << "x" << c.height);
    // Kind and size are set first because the choice of squares depends on them.
    // initGraphicsScreen comes last, when the board's squares have replaced the 3-byte tiles.
    display.displayKind = c.kind;
    gameVariant.width = c.width;
    gameVariant.height = c.height;
    selectSpriteSet(1);   // the title tiles first, as the title screen leaves them
    selectSpriteSet(0);
    initGraphicsScreen();
    EXPECT_EQ(display.layout.panelColumn, c.panelColumn);
  }
}
