// Files written whole or not at all: a failed write leaves the old file and nothing else,
// the reason is the system's, and two writers at once leave one's whole output.
#include <gtest/gtest.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <set>
#include <string>
#include <thread>

#include "platform/atomic_file.h"
#include "platform/files.h"

namespace {

// Exercises writeFileAtomically and sameFile on real files. The fixture gives each AtomicFile test
// a fresh folder, and its helpers take bare names inside it: write() saves through the function
// under test, text() reads back and names() lists what is there. A test sets up a condition such
// as a link, a FIFO, a size limit or a rival writer, writes, and then compares content and
// listing, where a leftover temporary shows as an extra name. The umask, size limit and signal
// handler belong to the whole process, so a test that changes them puts them back before it checks
// results.
constexpr size_t READ_LIMIT = 1 << 20;

// A folder of its own for each test, so its listing shows what a write left behind.
class AtomicFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = ::testing::TempDir() + "atomic.XXXXXX";
    // mkdtemp replaces the six X's in place, so the string must be writable and holds the real
    // folder name only after this call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder = pattern + "/";
  }
  void TearDown() override {
    // rmdir removes only an empty folder, so the entries go first; names() returns a finished set,
    // so nothing is deleted during the directory scan.
    for (const std::string& name : names()) std::remove((folder + name).c_str());
    rmdir(folder.c_str());
  }
  // The set is sorted, so comparisons do not depend on the order readdir gives; a folder that
  // cannot be opened yields an empty set.
  std::set<std::string> names() const {
    std::set<std::string> found;
    if (DIR* dir = opendir(folder.c_str())) {
      while (dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") found.insert(name);
      }
      closedir(dir);
    }
    return found;
  }
  // A failed read gives a text that no test writes, so it cannot pass for an empty file.
  std::string text(const std::string& name) const {
    std::string bytes;
    return readRegularFile((folder + name).c_str(), READ_LIMIT, bytes) == FileRefusal::NONE ? bytes : "(unreadable)";
  }
  FileWriteResult write(const std::string& name, const std::string& bytes) const {
    return writeFileAtomically(folder + name, bytes.data(), bytes.size());
  }
  std::string folder;
};

mode_t modeOf(const std::string& path) {
  struct stat info {};
  // The mask drops the file type and keeps the permission, setuid, setgid and sticky bits; a
  // failed stat gives 0.
  return stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

TEST_F(AtomicFile, ReplacesTheWholeFileKeepingItsModeAndLeavesNothingElse) {
  ASSERT_TRUE(write("game.gam", "a longer first text").ok());
  // The umask can be read only by setting it, so it is 0 for a moment. With a umask of 022 the
  // mode expected below is 0666 & ~022 = 0644.
  const mode_t umaskNow = umask(0);
  umask(umaskNow);
  EXPECT_EQ(modeOf(folder + "game.gam"), 0666 & ~umaskNow);   // as a newly created file gets it

  ASSERT_EQ(chmod((folder + "game.gam").c_str(), 0640), 0);
  const FileWriteResult second = write("game.gam", "short");
  EXPECT_TRUE(second.ok()) << second.message;
  EXPECT_EQ(second.message, "");
  EXPECT_EQ(text("game.gam"), "short");
  EXPECT_EQ(modeOf(folder + "game.gam"), 0640u);
  EXPECT_EQ(names(), std::set<std::string>{"game.gam"});

  ASSERT_TRUE(write("empty.pdn", "").ok());
  EXPECT_EQ(text("empty.pdn"), "");
}

TEST_F(AtomicFile, ALinkStaysALinkAndItsFileGetsTheBytes) {
  ASSERT_TRUE(write("real.pdn", "old").ok());
  // A relative target is resolved from the link's own folder, so the bare name is enough.
  ASSERT_EQ(symlink("real.pdn", (folder + "link.pdn").c_str()), 0);
  ASSERT_TRUE(write("link.pdn", "new").ok());
  struct stat info {};
  // stat would follow the link and report the regular file behind it.
  ASSERT_EQ(lstat((folder + "link.pdn").c_str(), &info), 0);
  EXPECT_TRUE(S_ISLNK(info.st_mode));
  EXPECT_EQ(text("real.pdn"), "new");
  EXPECT_EQ(names(), (std::set<std::string>{"link.pdn", "real.pdn"}));
}

TEST_F(AtomicFile, WhatIsNotARegularFileIsRefusedWithoutWaiting) {
  const std::string fifo = folder + "shot.fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  ASSERT_EQ(mkdir((folder + "sub").c_str(), 0700), 0);
  // Opening a FIFO for writing normally blocks until a reader comes, so a missing type check could
  // hang the test here.
  for (const std::string& name : {fifo, folder + "sub", std::string("/dev/null")}) {
    const FileWriteResult result = writeFileAtomically(name, "x", 1);
    EXPECT_EQ(result.reason, "it is not a regular file") << name;
    EXPECT_EQ(result.message, "cannot write " + name + ": it is not a regular file");
  }
  // A FIFO that has a reader is still refused, and still a FIFO.
  const int reader = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  // With a reader present, opening the FIFO for writing would succeed, so the refusal has to rest
  // on the file type.
  ASSERT_GE(reader, 0);
  EXPECT_FALSE(writeFileAtomically(fifo, "x", 1).ok());
  close(reader);
  struct stat info {};
  ASSERT_EQ(stat(fifo.c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
  EXPECT_EQ(names(), (std::set<std::string>{"shot.fifo", "sub"}));
  rmdir((folder + "sub").c_str());
}

TEST_F(AtomicFile, TheMessageGivesTheSystemsReason) {
  const std::string missing = folder + "no-such-folder/x.gam";
  EXPECT_EQ(writeFileAtomically(missing, "x", 1).message, "cannot write " + missing + ": No such file or directory");
  if (geteuid() != 0) {   // root writes into a read-only folder all the same
    ASSERT_TRUE(write("kept.gam", "old").ok());
    // Without write permission on the folder no entry can be created or renamed in it, though
    // kept.gam itself stays writable.
    ASSERT_EQ(chmod(folder.c_str(), 0500), 0);
    const FileWriteResult refused = write("kept.gam", "new");
    // Put back before the checks, since TearDown needs write permission to delete the file.
    chmod(folder.c_str(), 0700);
    EXPECT_EQ(refused.reason, "Permission denied");
    EXPECT_EQ(text("kept.gam"), "old");
  }
}

// The process's file size limit makes a write fail halfway, as a full disk does.
TEST_F(AtomicFile, AWriteThatFailsHalfwayLeavesTheOldFileAndNoTemporary) {
  ASSERT_TRUE(write("keep.pdn", "the old archive").ok());
  const std::string big(1 << 16, 'x');
  rlimit saved {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);   // the write fails with EFBIG instead
  rlimit small = saved;
  // Only the soft limit is lowered, so an unprivileged process may raise it again. The 65536 bytes
  // of big are 16 times this limit.
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const FileWriteResult result = write("keep.pdn", big);
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(result.message, "cannot write " + folder + "keep.pdn: File too large");
  EXPECT_EQ(text("keep.pdn"), "the old archive");
  EXPECT_EQ(names(), std::set<std::string>{"keep.pdn"});
}

// Readers never see a mix of the two writers' bytes, nor an empty or short file.
TEST_F(AtomicFile, TwoWritersAtOnceLeaveOneWholeOutput) {
  // The lengths differ as well as the letters: b's written over a's in place would leave 10000 a's
  // at the end, which the reader counts as mixed.
  const std::string one(40000, 'a'), other(30000, 'b');
  // The file exists before the reader starts; otherwise its first reads could give "(unreadable)"
  // and count as mixed.
  ASSERT_TRUE(write("race.pdn", one).ok());
  constexpr int WRITES = 150;
  std::atomic<bool> writing{true};
  std::atomic<int> failures{0};
  auto writer = [&](const std::string& bytes) {
    for (int i = 0; i < WRITES; ++i)
      if (!write("race.pdn", bytes).ok()) ++failures;
  };
  // A plain int is enough: only the reader thread changes it, and the main thread looks at it
  // after the join.
  int mixed = 0;
  std::thread reader([&] {
    while (writing) {
      const std::string seen = text("race.pdn");
      if (seen != one && seen != other) ++mixed;
    }
  });
  std::thread first(writer, one), second(writer, other);
  first.join();
  second.join();
  // Cleared only after both writers have ended, so the reader keeps looking through the whole
  // race.
  writing = false;
  reader.join();
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(mixed, 0);
  const std::string last = text("race.pdn");
  EXPECT_TRUE(last == one || last == other);
  EXPECT_EQ(names(), std::set<std::string>{"race.pdn"});
}

// The dotted path differs as a string but leads to the same file, so comparing names would not do.
// A name that does not exist is the same as nothing.
TEST(SameFile, OneFileByTwoNamesAndTwoFiles) {
  const std::string a = ::testing::TempDir() + "same-a.pdn", b = ::testing::TempDir() + "same-b.pdn";
  ASSERT_TRUE(writeFileAtomically(a, "a", 1).ok());
  ASSERT_TRUE(writeFileAtomically(b, "b", 1).ok());
  const std::string dotted = ::testing::TempDir() + "./same-a.pdn";
  EXPECT_TRUE(sameFile(a.c_str(), dotted.c_str()));
  EXPECT_FALSE(sameFile(a.c_str(), b.c_str()));
  EXPECT_FALSE(sameFile(a.c_str(), "no-such-file.pdn"));
  std::remove(a.c_str());
  std::remove(b.c_str());
}

}  // namespace
