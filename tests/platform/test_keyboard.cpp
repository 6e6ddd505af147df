// Key polling and the line editor over the headless key queue.
#include <gtest/gtest.h>
#include <cstring>
#include "display/line_input.h"
#include "display/text.h"
#include "display/video.h"
#include "platform/headless/headless.h"
#include "platform/key_queue.h"
#include "platform/keyboard.h"

namespace {

struct KeyboardTest : ::testing::Test {
  void SetUp() override {
    headlessReset();
    setTextMode();
  }
};

TEST_F(KeyboardTest, EmptyQueueGivesNoKeyAndOneFramePasses) {
  int64_t before = headlessFrames();
  EXPECT_EQ(pollKey(), KEY_NONE);
  EXPECT_EQ(pollKeySearch(), KEY_NONE);
  EXPECT_EQ(headlessFrames(), before + 2);
}

TEST_F(KeyboardTest, ExtendedKeysArriveAsPrefixThenScanCode) {
  headlessQueueExtended(59);
  headlessQueueKey('a');
  headlessQueueExtended(72);
  headlessQueueKey(3);
  const int16_t expected[] = {KEY_EXTENDED, 59, 'a', KEY_EXTENDED, 72, 3, KEY_NONE};
  for (int16_t want : expected) EXPECT_EQ(pollKey(), want);
  // The search's read takes keys from the same queue.
  headlessQueueKey(27);
  EXPECT_EQ(pollKeySearch(), 27);
}

std::string editWith(const char* start, const char* keys, int16_t maxLength) {
  char buffer[64];
  std::strcpy(buffer, start);
  headlessQueueText(keys);
  editLine(buffer, maxLength);
  return buffer;
}

TEST_F(KeyboardTest, EditLineKeepsToItsLimitAndEditsWithBackspace) {
  EXPECT_EQ(editWith("", "abcdefghijklmnop\r", 12), "abcdefghijkl");
  EXPECT_EQ(lastKey, 13);
  EXPECT_EQ(editWith("", "abcdefghijklm\bz\r", 12), "abcdefghijkz");
  EXPECT_EQ(editWith("", "\b\bab\r", 12), "ab");              // BACKSPACE on an empty line does nothing
  EXPECT_EQ(editWith("old", "\b\bX\r", 12), "oX");             // the old text is edited
  EXPECT_EQ(editWith("name", "more\x1b", 12), "");             // ESC empties the buffer
  EXPECT_EQ(lastKey, 27);
  EXPECT_EQ(editWith("", "a\x01\tb\r", 12), "ab");             // other control keys are ignored
}

TEST_F(KeyboardTest, EditLineCountsExtendedKeysAsTheirScanCode) {
  char buffer[16] = "";
  headlessQueueExtended(59);   // F1 enters a semicolon
  headlessQueueExtended(72);   // Up an H
  headlessQueueKey(13);
  editLine(buffer, 12);
  EXPECT_STREQ(buffer, ";H");
}

TEST_F(KeyboardTest, EditLineEchoesOnTheScreenAndClearsTheMark) {
  setTextCursor(1, 3);
  editWith("", "ab\bc\r", 12);
  EXPECT_TRUE(headlessGridContains("ac"));
  EXPECT_FALSE(headlessGridContains("_"));
  EXPECT_EQ(display.textCursorRow, 4);
  EXPECT_EQ(display.textCursorColumn, 1);
}

TEST(FindChar, FirstMatchOrMinusOne) {
  EXPECT_EQ(findChar("CEV ", 'C'), 0);
  EXPECT_EQ(findChar("CEV ", ' '), 3);
  EXPECT_EQ(findChar("CEV ", 'x'), -1);
  EXPECT_EQ(findChar("abca", 'a'), 0);
  EXPECT_EQ(findChar("CEV ", 0), -1);   // the terminator is never matched
  EXPECT_EQ(findChar("\xdb\xdc", 0xdc), 1);
}

}  // namespace

namespace {

// The windows' queue keeps the keys in order across its wrap, and drops those typed once
// it is full rather than the oldest.
TEST(WindowKeyQueue, KeepsOrderAcrossTheWrapAndDropsWhatComesWhenFull) {
  constexpr int CAPACITY = 64;
  KeyQueue keys;
  EXPECT_EQ(keys.pop(), 0);
  for (int16_t k = 1; k <= 40; ++k) keys.push(k);
  for (int16_t k = 1; k <= 30; ++k) ASSERT_EQ(keys.pop(), k);
  for (int16_t k = 41; k <= 41 + CAPACITY; ++k) keys.push(k);   // ten left, 54 fit, the rest dropped
  for (int16_t k = 31; k < 31 + CAPACITY; ++k) ASSERT_EQ(keys.pop(), k);
  EXPECT_TRUE(keys.empty());
  EXPECT_EQ(keys.pop(), 0);
}

}  // namespace
