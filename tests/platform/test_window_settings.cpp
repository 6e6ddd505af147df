// The window's settings kept between runs: what the file may say, where it lives, and that
// a file the program cannot use is ignored with a note, never taken in part.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <filesystem>
#include <string>
#include "platform/window_settings.h"
#include "temp_home.h"

namespace {

using KeptSettings = TempHome;

// Checks the settings text, the path it is kept under, and saving and loading. parseWindowSettings
// either fills in the whole result or leaves it alone and names the line at fault;
// loadWindowSettings turns an unusable file into default settings and a note. The fixture points
// HOME and XDG_CONFIG_HOME into a temporary folder, so the user's own settings are not touched.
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
    // Starts away from the defaults to show both outcomes: the empty text gives {0, false}, so
    // keys not mentioned are reset, while a refused text must leave {5, true}.
    WindowSettings read{5, true};
    std::string error;
    EXPECT_EQ(parseWindowSettings(c.text, read, error), c.ok);
    if (c.ok) {
      EXPECT_EQ(read, c.read);
      WindowSettings again;
      // Text written from accepted settings must be accepted again. This covers scale 0 from the
      // empty text, although a line "scale=0" is refused.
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
  // With neither variable there is no place for the file, and the path is empty.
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
  // The path is now under home/.config, while the file with scale 4 stays in the old place;
  // reading back scale 2 shows that both calls moved to the new path.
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
  // The large text is a comment of 5001 characters and a valid line, so only its size can get it
  // refused.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeFile("config/brellowicksen/window.conf", c.text);
    std::string note;
    EXPECT_EQ(loadWindowSettings(note), WindowSettings{});
    // Position 0 means that the note begins with these words.
    EXPECT_EQ(note.find("the window settings in " + path + " are ignored: "), 0u) << note;
    EXPECT_NE(note.find(c.reason), std::string::npos) << note;
  }
  // mkfifo fails on a name already in use, so the last case's file has to go first.
  std::filesystem::remove(path);
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);   // read without waiting on it
  std::string note;
  EXPECT_EQ(loadWindowSettings(note), WindowSettings{});
  EXPECT_NE(note.find("is not a regular file"), std::string::npos) << note;
}

}  // namespace
