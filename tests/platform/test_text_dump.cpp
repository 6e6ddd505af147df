// The last text screen for the terminal, and rendering the picture by bands of lines.
#include <gtest/gtest.h>
#include <cstring>
#include <random>
#include <string>
#include <vector>
#include "platform/headless/headless.h"
#include "platform/screen.h"
#include "platform/text_dump.h"

namespace {

void putText(int row, int column, const char* text) {
  std::memcpy(screen.textChar + (row - 1) * TEXT_COLUMNS + (column - 1), text, std::strlen(text));
}

TEST(TextDump, GivesTheTwentyFiveRowsInUtf8WithTrailingBlanksCut) {
  headlessReset();
  setVideoMode(VIDEO_TEXT);
  putText(1, 3, "Caf\x82 \xC9\xCD\xBB \x01");
  putText(25, 80, "!");
  screen.textChar[2 * TEXT_COLUMNS] = 0;   // a cell holding 0 shows as a blank
  std::string dump = textScreenDump();
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = dump.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(dump.substr(start, end - start));
  ASSERT_EQ(lines.size(), size_t(TEXT_ROWS));
  EXPECT_EQ(start, dump.size());   // every row ends with a newline
  EXPECT_EQ(lines[0], "  Café ╔═╗ ☺");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[24], std::string(79, ' ') + "!");
}

TEST(TextDump, AnEmptyTextScreenOrAGraphicsScreenGivesNothing) {
  headlessReset();
  setVideoMode(VIDEO_TEXT);
  EXPECT_EQ(textScreenDump(), "");
  setVideoMode(VIDEO_VGA);
  std::memset(screen.textChar, 'x', sizeof screen.textChar);   // stale cells of no mode
  EXPECT_EQ(textScreenDump(), "");
}

// A band rendered alone equals the same lines of the whole picture and touches nothing else.
TEST(RenderScreenLines, ABandMatchesTheWholePictureAndLeavesTheRest) {
  std::mt19937 random(7);
  for (VideoMode mode : {VIDEO_VGA, VIDEO_CGA, VIDEO_TEXT}) {
    headlessReset();
    setVideoMode(mode);
    auto* bytes = reinterpret_cast<uint8_t*>(&screen.planes);
    for (size_t i = 0; i < sizeof screen.planes + sizeof screen.mono + sizeof screen.textChar + sizeof screen.textAttr; ++i)
      bytes[i] = uint8_t(random());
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
      const uint8_t* got = band.data() + y * lineBytes;
      if (inside)
        ASSERT_EQ(std::memcmp(got, whole.data() + y * lineBytes, lineBytes), 0) << "mode " << mode << " line " << y;
      else
        ASSERT_EQ(std::vector<uint8_t>(got, got + lineBytes), std::vector<uint8_t>(lineBytes, 0x5A))
            << "mode " << mode << " line " << y;
    }
  }
}

}  // namespace
