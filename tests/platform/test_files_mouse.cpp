// Whole-file loading and the mouse driver operations.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>
#include "platform/files.h"
#include "platform/headless/headless.h"
#include "platform/mouse.h"

namespace {

// Checks loading into a fixed buffer and the mouse calls over the headless host. loadFile reports
// through the global fileError and writes no more than the given limit, leaving the rest of the
// buffer as it was. The mouse tests begin with headlessReset, feed a state in with
// headlessSetMouse and read it back through pollMouse and the global mouse record.
TEST(LoadFile, MissingFileIsFlaggedAndLeavesTheBuffer) {
  std::vector<uint8_t> buffer(16, 0xAA);
  loadFile("no-such-file.gam", buffer.data(), 16);
  EXPECT_TRUE(fileError);
  EXPECT_EQ(buffer, std::vector<uint8_t>(16, 0xAA));

  std::string path = ::testing::TempDir() + "ten.gam";
  std::FILE* f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite("0123456789", 1, 10, f);
  std::fclose(f);
  // The buffer is far larger than the ten bytes on disk: a short file is no error.
  std::vector<uint8_t> zeroed(3998, 0);
  loadFile(path.c_str(), zeroed.data(), 3998);
  EXPECT_FALSE(fileError);
  EXPECT_EQ(std::memcmp(zeroed.data(), "0123456789", 10), 0);
  for (size_t i = 10; i < zeroed.size(); ++i) ASSERT_EQ(zeroed[i], 0) << i;

  std::vector<uint8_t> small(4, 0);
  loadFile(path.c_str(), small.data(), 4);   // read only to the limit
  EXPECT_EQ(std::memcmp(small.data(), "0123", 4), 0);
  std::remove(path.c_str());
}

TEST(LoadFile, WhatIsNotARegularFileIsRefusedWithoutWaiting) {
  const std::string fifo = ::testing::TempDir() + "view.fifo";
  // A FIFO left by an interrupted run would make mkfifo fail.
  std::remove(fifo.c_str());
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& name : {fifo, ::testing::TempDir(), std::string("/dev/zero")}) {
    std::vector<uint8_t> buffer(16, 0xAA);
    loadFile(name.c_str(), buffer.data(), 16);
    EXPECT_TRUE(fileError) << name;
    EXPECT_EQ(buffer, std::vector<uint8_t>(16, 0xAA)) << name;
  }
  std::remove(fifo.c_str());
}

TEST(Mouse, ReadsButtonsAndPositionAndHidesAfterReset) {
  headlessReset();
  // mouseReset can clear this flag but does not set it, so it must be 1 beforehand.
  mouse.mousePresent = 1;
  mouseReset();
  EXPECT_EQ(mouse.mousePresent, 1);
  EXPECT_FALSE(headlessMouseVisible());
  mouseShow();
  EXPECT_TRUE(headlessMouseVisible());
  headlessSetMouse(10, 20, 2);
  EXPECT_EQ(pollMouse(), 2);
  EXPECT_EQ(mouse.mouseX, 10);
  EXPECT_EQ(mouse.mouseY, 20);
}

TEST(Mouse, WithoutAMouseEverythingReportsNothing) {
  headlessReset();
  headlessSetMousePresent(false);
  mouse.mousePresent = 1;
  mouseReset();
  EXPECT_EQ(mouse.mousePresent, 0);
  headlessSetMouse(5, 5, 1);
  mouseShow();
  EXPECT_FALSE(headlessMouseVisible());
  EXPECT_EQ(pollMouse(), 0);
  headlessSetMousePresent(true);
  mouseReset();
  EXPECT_EQ(mouse.mousePresent, 0);   // nothing sets it back
  // The record is global and mouseReset will not restore the flag, so later tests depend on this
  // line.
  mouse.mousePresent = 1;
}

}  // namespace
