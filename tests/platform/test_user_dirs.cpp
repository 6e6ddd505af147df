// Where the window's screenshots go and what they are called.
#include <gtest/gtest.h>
#include <ctime>
#include <filesystem>
#include <string>
#include "platform/user_dirs.h"
#include "temp_home.h"

namespace {

using UserDirs = TempHome;

// Checks how the pictures folder is chosen and how a screenshot is named, inside the fixture's
// temporary home. An existing absolute XDG_PICTURES_DIR comes first, then the folder named in
// user-dirs.dirs, then HOME, and "." when there is no HOME. The steps build on each other, so
// their order matters: each changes the environment, the file or the disk and asks again, which
// needs a fresh lookup on every call.
TEST_F(UserDirs, PicturesFolderInOrderOfPreference) {
  const std::string home = (root / "home").string(), named = home + "/Bilder", given = (root / "given").string();
  EXPECT_EQ(picturesFolder(), home) << "nothing named: the home folder";
  writeFile("config/user-dirs.dirs", "# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                                     "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n");
  EXPECT_EQ(picturesFolder(), home) << "a named folder that does not exist is passed over";
  std::filesystem::create_directories(named);
  EXPECT_EQ(picturesFolder(), named);
  setenv("XDG_PICTURES_DIR", given.c_str(), 1);
  EXPECT_EQ(picturesFolder(), named) << "a given folder that does not exist is passed over";
  std::filesystem::create_directories(given);
  EXPECT_EQ(picturesFolder(), given);
  setenv("XDG_PICTURES_DIR", "relative", 1);
  EXPECT_EQ(picturesFolder(), named) << "a relative folder is not valid";
  unsetenv("XDG_PICTURES_DIR");
  // No quotes, a relative path and a quote left open. The Bilder folder exists by now, so getting
  // home shows that the line itself was rejected.
  for (const char* line : {"XDG_PICTURES_DIR=$HOME/Bilder\n", "XDG_PICTURES_DIR=\"Bilder\"\n", "XDG_PICTURES_DIR=\"\n"}) {
    writeFile("config/user-dirs.dirs", line);
    EXPECT_EQ(picturesFolder(), home) << line;
  }
  writeFile("config/user-dirs.dirs", "XDG_PICTURES_DIR=\"" + given + "\"");
  EXPECT_EQ(picturesFolder(), given) << "an absolute path, last line without a newline";
  unsetenv("HOME");
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(picturesFolder(), ".");
}

TEST_F(UserDirs, ScreenshotNamedByTheTimeAndNeverReplacing) {
  setenv("TZ", "UTC", 1);
  // The name is made from local time, and tzset makes the new TZ take effect.
  tzset();
  const std::string folder = root.string();
  const std::time_t when = 1830000000;   // 2027-12-28 13:20:00 UTC
  const std::string first = folder + "/brellowicksen-2027-12-28-132000.png";
  EXPECT_EQ(screenshotPath(folder, when), first);
  // The name being taken is what counts, not the content; numbering starts at 2.
  writeFile("brellowicksen-2027-12-28-132000.png", "x");
  EXPECT_EQ(screenshotPath(folder, when), folder + "/brellowicksen-2027-12-28-132000-2.png");
  writeFile("brellowicksen-2027-12-28-132000-2.png", "x");
  EXPECT_EQ(screenshotPath(folder, when), folder + "/brellowicksen-2027-12-28-132000-3.png");
  EXPECT_EQ(screenshotPath(folder, when + 1), folder + "/brellowicksen-2027-12-28-132001.png");
}

}  // namespace
