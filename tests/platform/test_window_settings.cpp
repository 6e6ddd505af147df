// The window's settings kept between runs: what the file may say, where it lives, and that
// a file the program cannot use is ignored with a note, never taken in part.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include "platform/window_settings.h"

namespace {

// Each test gets its own empty XDG_CONFIG_HOME and HOME; the old values come back after.
class KeptSettings : public ::testing::Test {
 protected:
  void SetUp() override {
    keep("XDG_CONFIG_HOME", savedXdg);
    keep("HOME", savedHome);
    root = std::filesystem::path(::testing::TempDir()) / ("settings-" + std::to_string(getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "home");
    setenv("HOME", (root / "home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
  }
  void TearDown() override {
    restore("XDG_CONFIG_HOME", savedXdg);
    restore("HOME", savedHome);
    std::filesystem::remove_all(root);
  }
  static void keep(const char* name, std::string& saved) {
    const char* value = std::getenv(name);
    saved = value ? value : std::string(1, '\0');
  }
  static void restore(const char* name, const std::string& saved) {
    if (saved == std::string(1, '\0')) unsetenv(name);
    else setenv(name, saved.c_str(), 1);
  }
  void writeFile(const std::string& text) {
    std::filesystem::create_directories(root / "config/brellowicksen");
    std::ofstream(root / "config/brellowicksen/window.conf") << text;
  }
  std::filesystem::path root;
  std::string savedXdg, savedHome;
};

TEST_F(KeptSettings, FileTextAcceptedAndRefused) {
  struct Case {
    const char* text;
    bool ok;
    WindowSettings read;
  } cases[] = {
      {"scale=3\nfullscreen=1\n", true, {3, true}},
      {"# a comment\n\r\nfullscreen=0\r\nscale=16", true, {16, false}},
      {"", true, {0, false}},
      {"scale=0\n", false, {}},
      {"scale=17\n", false, {}},
      {"scale= 2\n", false, {}},
      {"scale=2x\n", false, {}},
      {"fullscreen=yes\n", false, {}},
      {"fullscreen=1\nwidth=3\n", false, {}},
      {"scale\n", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    WindowSettings read{5, true};
    std::string error;
    EXPECT_EQ(parseWindowSettings(c.text, read, error), c.ok);
    if (c.ok) {
      EXPECT_EQ(read, c.read);
      WindowSettings again;
      EXPECT_TRUE(parseWindowSettings(windowSettingsText(read), again, error));
      EXPECT_EQ(again, read);
    } else {
      EXPECT_EQ(read, (WindowSettings{5, true})) << "a refused file changed the settings";
      EXPECT_NE(error.find("line "), std::string::npos) << error;
    }
  }
}

TEST_F(KeptSettings, PathFromTheConfigHomeOrHome) {
  EXPECT_EQ(windowSettingsPath(), (root / "config/brellowicksen/window.conf").string());
  setenv("XDG_CONFIG_HOME", "relative/config", 1);   // not absolute: not valid
  EXPECT_EQ(windowSettingsPath(), (root / "home/.config/brellowicksen/window.conf").string());
  unsetenv("XDG_CONFIG_HOME");
  EXPECT_EQ(windowSettingsPath(), (root / "home/.config/brellowicksen/window.conf").string());
  unsetenv("HOME");
  EXPECT_EQ(windowSettingsPath(), "");
}

TEST_F(KeptSettings, SavedThenLoadedMakingTheFolders) {
  std::string note;
  EXPECT_EQ(loadWindowSettings(note), WindowSettings{});
  EXPECT_EQ(note, "") << "no file is no fault";
  ASSERT_TRUE(saveWindowSettings({4, true}).ok());
  EXPECT_EQ(loadWindowSettings(note), (WindowSettings{4, true}));
  EXPECT_EQ(note, "");
  unsetenv("XDG_CONFIG_HOME");   // ~/.config missing as well
  ASSERT_TRUE(saveWindowSettings({2, false}).ok());
  EXPECT_EQ(loadWindowSettings(note), (WindowSettings{2, false}));
}

TEST_F(KeptSettings, UnusableFileIgnoredWithANote) {
  const std::string path = (root / "config/brellowicksen/window.conf").string();
  struct Case {
    const char* what;
    std::string text;
    const char* reason;
  } cases[] = {
      {"malformed", "scale=2\nfullscreen=maybe\n", "line 2 is not"},
      {"too large", "#" + std::string(5000, 'x') + "\nscale=2\n", "larger than 4 KB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeFile(c.text);
    std::string note;
    EXPECT_EQ(loadWindowSettings(note), WindowSettings{});
    EXPECT_EQ(note.find("the window settings in " + path + " are ignored: "), 0u) << note;
    EXPECT_NE(note.find(c.reason), std::string::npos) << note;
  }
  std::filesystem::remove(path);
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);   // read without waiting on it
  std::string note;
  EXPECT_EQ(loadWindowSettings(note), WindowSettings{});
  EXPECT_NE(note.find("is not a regular file"), std::string::npos) << note;
}

}  // namespace
