// The headless script runner: parsing, ordering of commands against consumed input,
// waitfor and the end of a run.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <cstdio>
#include <fstream>
#include <string>
#include "display/text.h"
#include "display/video.h"
#include "platform/headless/headless.h"
#include "platform/headless/script.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "rules/board.h"

namespace {

std::string writeScript(const std::string& name, const std::string& body) {
  std::string path = ::testing::TempDir() + name;
  std::ofstream(path) << body;
  return path;
}

TEST(Script, UnknownCommandsAndBadArgumentsNameTheLine) {
  std::string error;
  EXPECT_FALSE(loadScript(writeScript("bad1.script", "# comment\ntype a\nfly away\n").c_str(), error));
  EXPECT_NE(error.find("line 3"), std::string::npos) << error;
  EXPECT_FALSE(loadScript(writeScript("bad2.script", "mouse 1 2\n").c_str(), error));
  EXPECT_NE(error.find("line 1"), std::string::npos) << error;
  EXPECT_FALSE(loadScript(writeScript("bad3.script", "key NOSUCHKEY\n").c_str(), error));
  EXPECT_TRUE(loadScript(writeScript("good.script", "  # indented comment\nwaitfor #Mov:\nkey CTRL-C\n").c_str(), error))
      << error;
  scriptActive = false;
}

TEST(Script, WhiteSpaceSeparatesTheCommandWordAndBoundsAreKept) {
  std::string error;
  EXPECT_TRUE(parseScript("type\tab\nwait\t5\nkey\vSPACE\nwaitfor " + std::string(80, 'x') + "\nwait 10000000\n",
                          error))
      << error;
  struct Bad {
    std::string script;
    std::string message;
  };
  const Bad bad[] = {
      {"waitfor " + std::string(81, 'x') + "\n", "line 1: bad arguments to 'waitfor'"},
      {"wait 10000001\n", "line 1: bad arguments to 'wait'"},
      {"wait 2147483647\n", "line 1: bad arguments to 'wait'"},
      {"wait 99999999999\n", "line 1: bad arguments to 'wait'"},
      // An unknown word is quoted to 80 characters, control and other bytes escaped.
      {"# one\n" + std::string(10000000, 'z') + "\n", "line 2: unknown command '" + std::string(80, 'z') + "...'"},
      {std::string("\x01\x1b[2J\xff\\ x\n"), "line 1: unknown command '\\x01\\x1B[2J\\xFF\\x5C'"},
  };
  for (const Bad& b : bad) {
    EXPECT_FALSE(parseScript(b.script, error));
    EXPECT_EQ(error, b.message);
  }
}

TEST(Script, OnlyARegularFileOfSaneSizeIsRead) {
  std::string error;
  const std::string fifo = ::testing::TempDir() + "script.fifo";
  std::remove(fifo.c_str());
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Each is refused at once: a FIFO without a writer, a directory, an endless device.
  for (const std::string& path : {fifo, ::testing::TempDir(), std::string("/dev/zero")}) {
    EXPECT_FALSE(loadScript(path.c_str(), error)) << path;
    EXPECT_EQ(error, "the script is not a regular file") << path;
  }
  std::remove(fifo.c_str());
  EXPECT_FALSE(loadScript((::testing::TempDir() + "no-such.script").c_str(), error));
  EXPECT_EQ(error, "the script cannot be opened");
  const std::string big = ::testing::TempDir() + "big.script";
  {
    std::ofstream out(big);
    const std::string comments(1 << 20, '#');
    for (int i = 0; i <= 16; ++i) out << comments;
  }
  EXPECT_FALSE(loadScript(big.c_str(), error));
  EXPECT_EQ(error, "the script is larger than 16 MB");
  std::remove(big.c_str());
  scriptActive = false;
}

// The program side of a run: echo every key read at a screen poll, `keys` of them.
void echoKeys(int keys) {
  setTextMode();
  for (int seen = 0; seen < keys;) {
    int16_t k = pollKey();
    if (k == 0) continue;
    ++seen;
    if (k > 0) putNumber(k), putChar(' ');
  }
  std::printf("program done\n");
  std::exit(5);
}

TEST(ScriptDeathTest, KeysFlowInOrderAndWaitforSeesWhatTheyLedTo) {
  // The program echoes the codes it reads; the run ends with 0 only if waitfor saw them.
  std::string path =
      writeScript("keys.script", "type ab\nkey F1\nscan 72\ncode 3\nkey RETURN\nwaitfor 97 98 59 72 3 13\n");
  EXPECT_EXIT(
      {
        headlessReset();
        std::string error;
        if (!loadScript(path.c_str(), error)) std::exit(9);
        echoKeys(100);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(ScriptDeathTest, WaitHoldsTheNextKeysForItsTicks) {
  // 200 ticks of waiting are 659 frames of polling before the key arrives.
  std::string path = writeScript("hold.script", "wait 200\ntype x\n");
  EXPECT_EXIT(
      {
        headlessReset();
        std::string error;
        loadScript(path.c_str(), error);
        while (pollKey() != 'x') {}
        std::fprintf(stderr, "frames %lld\n", (long long)headlessFrames());
        std::exit(headlessFrames() >= 659 && headlessFrames() <= 660 ? 7 : 8);
      },
      ::testing::ExitedWithCode(7), "");
}

TEST(ScriptDeathTest, WaitforGivesUpAfterTwentyThousandTicks) {
  std::string path = writeScript("wait.script", "waitfor never there\n");
  EXPECT_EXIT(
      {
        headlessReset();
        std::string error;
        loadScript(path.c_str(), error);
        echoKeys(1);
      },
      ::testing::ExitedWithCode(2), "waitfor never there");
}

TEST(ScriptDeathTest, MouseStateThatIsNeverReadDoesNotHangTheRun) {
  // echoKeys reads only keys, as the file-name prompt does: a second mouse state waits
  // for a read that never comes, and the run fails like a waitfor; a last one is given
  // the same time and then the used-up script ends the run normally.
  std::string stuck = writeScript("mouse1.script", "mouse 5 5 1\nmouse 5 5 0\ntype x\n");
  EXPECT_EXIT(
      {
        headlessReset();
        std::string error;
        loadScript(stuck.c_str(), error);
        echoKeys(1);
      },
      ::testing::ExitedWithCode(2), "line 1: mouse");
  std::string last = writeScript("mouse2.script", "type x\nmouse 5 5 1\n");
  EXPECT_EXIT(
      {
        headlessReset();
        std::string error;
        loadScript(last.c_str(), error);
        echoKeys(2);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(ScriptDeathTest, ADiagnosticStopEndsTheRunOnceTheScriptIsUsedUp) {
  const std::string path = writeScript("stop.script", "type ab\n");
  EXPECT_EXIT(
      {
        headlessReset();
        std::string error;
        loadScript(path.c_str(), error);
        waitSpaceAtStop("Stop!");
      },
      ::testing::ExitedWithCode(3), "Stop!");
  // A SPACE still to come ends the wait, and the run goes on.
  const std::string spaced = writeScript("stop2.script", "type a b\n");
  EXPECT_EXIT(
      {
        headlessReset();
        std::string error;
        loadScript(spaced.c_str(), error);
        waitSpaceAtStop("Stop!");
        headlessExit(5);
      },
      ::testing::ExitedWithCode(5), "");
}

TEST(ScriptDeathTest, ConsistencyStopIsCopiedToStderrWithStatusThree) {
  EXPECT_EXIT(consistencyStop("LISTPOS!"), ::testing::ExitedWithCode(3), "LISTPOS!");
}

TEST(Script, BoardLineComesFromTheRegisteredSource) {
  headlessSetBoardLineSource(nullptr);
  EXPECT_EQ(headlessBoardLine(), "board");
  headlessSetBoardLineSource([] { return std::string("board 4 4 1 ........ white 0"); });
  EXPECT_EQ(headlessBoardLine(), "board 4 4 1 ........ white 0");
  headlessSetBoardLineSource(nullptr);
}

}  // namespace
