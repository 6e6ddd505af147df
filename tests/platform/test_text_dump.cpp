// The last text screen for the terminal, and rendering the picture by bands of lines.
#include <gtest/gtest.h>
#include <cstring>
#include <random>
#include <string>
#include <vector>
#include "display/font.h"
#include "platform/headless/headless.h"
#include "platform/screen.h"
#include "platform/text_dump.h"

namespace {

// Row and column count from 1. Only characters are written, without a terminator or a change to
// the attributes, and the text must fit in the screen memory.
void putText(int row, int column, const char* text) {
  std::memcpy(screen.textChar + (row - 1) * TEXT_COLUMNS + (column - 1), text, std::strlen(text));
}

TEST(TextDump, GivesTheTwentyFiveRowsInUtf8WithTrailingBlanksCut) {
  headlessReset();
  setVideoMode(VIDEO_TEXT);
  // The bytes are code page 437: 0x82 is é, 0xC9, 0xCD and 0xBB are box-drawing characters, and
  // 0x01 is a smiley, not a control code.
  putText(1, 3, "Caf\x82 \xC9\xCD\xBB \x01");
  putText(25, 80, "!");
  screen.textChar[2 * TEXT_COLUMNS] = 0;   // a cell holding 0 shows as a blank
  std::string dump = textScreenDump();
  std::vector<std::string> lines;
  size_t start = 0;
  // Each pass takes the text up to the next newline. Afterwards start is just past the last
  // newline, so it equals the dump's size only if nothing follows it.
  for (size_t end; (end = dump.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(dump.substr(start, end - start));
  ASSERT_EQ(lines.size(), size_t(TEXT_ROWS));
  EXPECT_EQ(start, dump.size());   // every row ends with a newline
  EXPECT_EQ(lines[0], "  Café ╔═╗ ☺");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "");
  // Only trailing blanks are cut; the 79 in front of the mark must stay.
  EXPECT_EQ(lines[24], std::string(79, ' ') + "!");
}

TEST(TextDump, AnEmptyTextScreenOrAGraphicsScreenGivesNothing) {
  headlessReset();
  setVideoMode(VIDEO_TEXT);
  // A blank screen gives an empty string, not 25 empty lines.
  EXPECT_EQ(textScreenDump(), "");
  setVideoMode(VIDEO_VGA);
  std::memset(screen.textChar, 'x', sizeof screen.textChar);   // stale cells of no mode
  EXPECT_EQ(textScreenDump(), "");
}

// Random screen memory in every mode's part of it.
void scramble(std::mt19937& random) {
  // One loop fills four members, so it counts on planes, mono, textChar and textAttr lying
  // together in this order within screen.
  auto* bytes = reinterpret_cast<uint8_t*>(&screen.planes);
  for (size_t i = 0; i < sizeof screen.planes + sizeof screen.mono + sizeof screen.textChar + sizeof screen.textAttr; ++i)
    bytes[i] = uint8_t(random());
}

// What one pixel shows, read the slow way: its bits, its palette register, its DAC entry.
std::vector<uint8_t> pixelColour(int x, int y) {
  int index = 0;
  if (screen.mode == VIDEO_VGA) {
    // Plane p supplies bit p of the colour index, and the leftmost pixel is a byte's highest bit.
    // For x = 10 that is byte 1 of the line, shifted right by 5.
    for (int p = 0; p < 4; ++p) index |= ((screen.planes[p][y * 80 + x / 8] >> (7 - x % 8)) & 1) << p;
  } else if (screen.mode == VIDEO_CGA) {
    uint8_t level = (screen.mono[y * 80 + x / 8] >> (7 - x % 8)) & 1 ? 255 : 0;
    // This mode is plain black and white and returns before the palette lookup, so the scrambled
    // registers must not affect it.
    return {level, level, level};
  } else {
    int cell = (y / TEXT_CELL_LINES) * TEXT_COLUMNS + x / 8;
    uint8_t attr = screen.textAttr[cell];
    bool on = (FONT_8X16[screen.textChar[cell]][y % TEXT_CELL_LINES] >> (7 - x % 8)) & 1;
    // A lit glyph pixel takes the low four attribute bits. The background takes only three, so the
    // attribute's top bit must not change the colour.
    index = on ? attr & 15 : (attr >> 4) & 7;
  }
  const uint8_t* entry = screen.dac[screen.paletteRegisters[index] & 63];
  // DAC levels run from 0 to 63 and are stretched to 0 to 255, rounding down: 63 gives 255 and 32
  // gives 129.
  return {uint8_t(entry[0] * 255 / 63), uint8_t(entry[1] * 255 / 63), uint8_t(entry[2] * 255 / 63)};
}

TEST(RenderScreen, EveryPixelShowsItsColourThroughThePalette) {
  // A fixed seed makes a failure repeat with the same screen contents.
  std::mt19937 random(11);
  for (VideoMode mode : {VIDEO_VGA, VIDEO_CGA, VIDEO_TEXT}) {
    headlessReset();
    setVideoMode(mode);
    scramble(random);
    // Registers and levels stay below 64, as a DAC level of 64 would already stretch to 259 and no
    // longer fit in a byte.
    for (auto& reg : screen.paletteRegisters) reg = uint8_t(random() % 64);
    for (auto& entry : screen.dac)
      for (auto& level : entry) level = uint8_t(random() % 64);
    std::vector<uint8_t> rgb(RENDER_MAX_BYTES);
    int width = 0, height = 0;
    renderScreen(rgb.data(), &width, &height);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const uint8_t* got = rgb.data() + (size_t(y) * 640 + size_t(x)) * 3;
        // ASSERT rather than EXPECT, so the first wrong pixel ends the test instead of reporting
        // every one of them.
        ASSERT_EQ(std::vector<uint8_t>(got, got + 3), pixelColour(x, y)) << "mode " << mode << " at " << x << "," << y;
      }
  }
}

// A band rendered alone equals the same lines of the whole picture and touches nothing else.
TEST(RenderScreenLines, ABandMatchesTheWholePictureAndLeavesTheRest) {
  std::mt19937 random(7);
  for (VideoMode mode : {VIDEO_VGA, VIDEO_CGA, VIDEO_TEXT}) {
    headlessReset();
    setVideoMode(mode);
    scramble(random);
    // The band buffer is as large as the whole picture and filled with 0x5A, so a write outside
    // the band shows up.
    std::vector<uint8_t> whole(RENDER_MAX_BYTES), band(RENDER_MAX_BYTES, 0x5A);
    int width = 0, height = 0;
    renderScreen(whole.data(), &width, &height);
    ASSERT_EQ(height, screenPictureLines());
    int first = mode == VIDEO_TEXT ? 3 * TEXT_CELL_LINES : 37;
    int end = mode == VIDEO_TEXT ? 5 * TEXT_CELL_LINES : 131;
    renderScreenLines(band.data(), first, end);
    size_t lineBytes = size_t(width) * 3;
    for (int y = 0; y < height; ++y) {
      bool inside = y >= first && y < end;
      // A band is drawn at its place in the full picture, not at the start of the buffer, so both
      // buffers share the same offsets.
      const uint8_t* got = band.data() + y * lineBytes;
      if (inside)
        ASSERT_EQ(std::memcmp(got, whole.data() + y * lineBytes, lineBytes), 0) << "mode " << mode << " line " << y;
      else
        ASSERT_EQ(std::vector<uint8_t>(got, got + lineBytes), std::vector<uint8_t>(lineBytes, 0x5A))
            << "mode " << mode << " line " << y;
    }
  }
}

// An area rendered alone fills its rectangle as the whole picture does and nothing else.
TEST(RenderScreenArea, AnAreaMatchesTheWholePictureAndLeavesTheRest) {
  std::mt19937 random(5);
  // Lines run from first up to but not including end, and pixels from left up to but not including
  // right.
  struct Area {
    VideoMode mode;
    int first, end, left, right;
  };
  // Every left and right edge is a multiple of 8, one byte of screen memory or one character cell,
  // and the text areas also cover whole rows. The first area is the smallest graphics case: a
  // single byte at the right edge of one line.
  const Area areas[] = {{VIDEO_VGA, 100, 101, 632, 640}, {VIDEO_VGA, 0, 480, 8, 16}, {VIDEO_CGA, 13, 77, 200, 336},
                        {VIDEO_TEXT, 0, 16, 0, 8}, {VIDEO_TEXT, 5 * 16, 7 * 16, 312, 640}};
  for (const Area& area : areas) {
    headlessReset();
    setVideoMode(area.mode);
    scramble(random);
    std::vector<uint8_t> whole(RENDER_MAX_BYTES), part(RENDER_MAX_BYTES, 0x5A);
    int width = 0, height = 0;
    renderScreen(whole.data(), &width, &height);
    renderScreenArea(part.data(), area.first, area.end, area.left, area.right);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        size_t at = (size_t(y) * 640 + size_t(x)) * 3;
        // Both ends are exclusive, so the pixel at area.right and the line at area.end must still
        // hold the 0x5A fill.
        bool inside = y >= area.first && y < area.end && x >= area.left && x < area.right;
        std::vector<uint8_t> expected = inside ? std::vector<uint8_t>(whole.begin() + long(at), whole.begin() + long(at) + 3)
                                               : std::vector<uint8_t>(3, 0x5A);
        ASSERT_EQ(std::vector<uint8_t>(part.begin() + long(at), part.begin() + long(at) + 3), expected)
            << "mode " << area.mode << " at " << x << "," << y;
      }
  }
}

}  // namespace
