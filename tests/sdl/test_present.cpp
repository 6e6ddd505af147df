// The window draws again only what changed: after many small changes it must show
// exactly what drawing the whole picture afresh shows, at whole and at odd sizes.
#include <gtest/gtest.h>
#include <SDL.h>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>
#include "platform/screen.h"
#include "platform/sdl/sdl_backend.h"

namespace {

class Present : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);   // a window surface without a display
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    WindowOptions options;
    options.scale = 1;
    ASSERT_TRUE(sdlOpenWindow(options)) << SDL_GetError();
  }
  void TearDown() override {
    sdlCloseWindow();
    SDL_Quit();
  }

  static void resize(int width, int height) {
    SDL_SetWindowSize(sdlWindow(), width, height);
    SDL_WindowEvent event{};
    event.type = SDL_WINDOWEVENT;
    event.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    sdlWindowEvent(event);
    sdlPresent();
  }

  static std::vector<uint32_t> windowPixels() {
    SDL_Surface* surface = SDL_GetWindowSurface(sdlWindow());
    std::vector<uint32_t> pixels;
    for (int y = 0; y < surface->h; ++y) {
      auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
      pixels.insert(pixels.end(), row, row + surface->w);
    }
    return pixels;
  }
};

// A few bytes of screen memory changed, as a drawing does: a block of lines and byte
// columns (text cells in text mode), sometimes a second one far away.
void changeBlock(std::mt19937& random) {
  int units = screen.mode == VIDEO_TEXT ? TEXT_ROWS : screenPictureLines();
  int top = int(random() % unsigned(units)), height = 1 + int(random() % 6);
  int left = int(random() % 80), width = 1 + int(random() % 4);
  for (int unit = top; unit < std::min(units, top + height); ++unit)
    for (int column = left; column < std::min(80, left + width); ++column) {
      size_t at = size_t(unit) * 80 + size_t(column);
      switch (screen.mode) {
        case VIDEO_VGA: screen.planes[random() % 4][at] ^= uint8_t(1 + random() % 255); break;
        case VIDEO_CGA: screen.mono[at] ^= uint8_t(1 + random() % 255); break;
        default: (random() % 2 ? screen.textChar[at] : screen.textAttr[at]) ^= uint8_t(1 + random() % 255);
      }
    }
}

TEST_F(Present, ChangedPartsDrawnAloneGiveTheWholePicture) {
  struct Case {
    VideoMode mode;
    int width, height;
  };
  const Case cases[] = {{VIDEO_VGA, 1280, 960}, {VIDEO_VGA, 1000, 700}, {VIDEO_CGA, 917, 1203},
                        {VIDEO_CGA, 640, 480},  {VIDEO_TEXT, 1000, 700}, {VIDEO_TEXT, 1920, 1440}};
  std::mt19937 random(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " at " << c.width << "x" << c.height);
    setVideoMode(c.mode);
    resize(c.width, c.height);
    for (int step = 0; step < 60; ++step) {
      changeBlock(random);
      if (random() % 3 == 0) changeBlock(random);
      if (c.mode == VIDEO_TEXT) sdlSetTextCursor(int16_t(1 + random() % 80), int16_t(1 + random() % 25));
      sdlPresent();
    }
    std::vector<uint32_t> stepwise = windowPixels();
    resize(c.width + 40, c.height + 30);   // a new size draws everything again
    resize(c.width, c.height);
    ASSERT_EQ(stepwise, windowPixels());
  }
}

}  // namespace
