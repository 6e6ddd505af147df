// Tone divisors, sound timing and the headless sound log.
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include "platform/clock.h"
#include "platform/headless/headless.h"
#include "platform/host.h"
#include "platform/sound.h"

namespace {

// Checks the divisor for a pitch, the frames each sound takes and the text it leaves in the log.
// Playing a sound advances headlessFrames and adds a line to the log; headlessSoundLog returns the
// lines and empties the log, so a second call gives only what came since.
constexpr int16_t NOISE_DRAWS[NOISE_TONES] = {41, 18467, 6334, 26500, 19169};

// soundOn is global, so it is set again after each test too, or a muted test would silence those
// that follow.
struct SoundTest : ::testing::Test {
  void SetUp() override {
    headlessReset();
    sound.soundOn = 1;
  }
  void TearDown() override { sound.soundOn = 1; }
};

// The cases fit 1331000 / pitch, rounded down and cut to 16 bits: 2000 gives 665, and 10 gives
// 133100 - 2 * 65536 = 2028. Pitch 0 has no quotient and gives 65535.
TEST(ToneDivisor, MatchesTheTimerTable) {
  struct { int16_t pitch; uint16_t divisor; } cases[] = {
      {0, 65535}, {10, 2028}, {100, 13310}, {500, 2662}, {1000, 1331}, {1150, 1157}, {2000, 665}};
  for (auto c : cases) EXPECT_EQ(toneDivisor(c.pitch), c.divisor) << "pitch " << c.pitch;
}

TEST_F(SoundTest, ToneSoundsForItsFramesAndIsLogged) {
  setTone(1000);
  EXPECT_EQ(headlessToneDivisor(), 0);   // programming the tone makes no sound by itself
  playTone(1000, 3);
  EXPECT_EQ(headlessFrames(), 3);
  EXPECT_EQ(headlessToneDivisor(), 0);   // silent again afterwards
  clickSound();
  EXPECT_EQ(headlessSoundLog(), "tone 1000 3\ntone 2000 1\n");
  EXPECT_EQ(headlessSoundLog(), "");
}

TEST_F(SoundTest, SoundOffIsSilentButKeepsTheTiming) {
  sound.soundOn = 0;
  playTone(2000, 1);
  sweepSound();
  noiseSound(NOISE_DRAWS);
  // One frame for the tone, 22 for the sweep and five for the noise.
  EXPECT_EQ(headlessFrames(), 1 + 22 + 5);
  EXPECT_EQ(headlessSoundLog(), "");
}

TEST_F(SoundTest, NoiseIsLoggedOnceAndSweepLastsTwentyTwoFrames) {
  noiseSound(NOISE_DRAWS);
  sweepSound();
  EXPECT_EQ(headlessFrames(), 5 + 22);
  EXPECT_EQ(headlessSoundLog(), "noise\nsweep\n");
}

TEST_F(SoundTest, WithoutRetraceOneFrameSoundsTakeNoTime) {
  retraceAvailable = false;
  clickSound();
  sweepSound();
  noiseSound(NOISE_DRAWS);
  // Another global, restored before the check.
  retraceAvailable = true;
  EXPECT_EQ(headlessFrames(), 0);
}

}  // namespace

namespace {

TEST(SoundLog, KeepsABoundedTailAndCountsWhatItDropped) {
  headlessReset();
  // Events 0 to 24 fall out, so the first one kept is number 25, the same as the count dropped.
  const int extra = 25;
  for (size_t i = 0; i < HEADLESS_SOUND_LOG_LINES + extra; ++i) hostSoundEvent(("tone " + std::to_string(i)).c_str());
  const std::string log = headlessSoundLog();
  const std::string first = "(" + std::to_string(extra) + " earlier sounds dropped)\ntone " + std::to_string(extra) + "\n";
  EXPECT_EQ(log.substr(0, first.size()), first);
  // The extra line is the notice about the dropped sounds.
  EXPECT_EQ(static_cast<size_t>(std::count(log.begin(), log.end(), '\n')), HEADLESS_SOUND_LOG_LINES + 1);
  const std::string last = "tone " + std::to_string(HEADLESS_SOUND_LOG_LINES + extra - 1) + "\n";
  EXPECT_EQ(log.substr(log.size() - last.size()), last);
  // Asked again, the log starts afresh.
  hostSoundEvent("noise");
  EXPECT_EQ(headlessSoundLog(), "noise\n");
}

}  // namespace
