// Reading and writing the window's settings file.
#include "platform/window_settings.h"
#include <sys/stat.h>
#include <cerrno>
#include <sstream>
#include "platform/files.h"
#include "platform/user_dirs.h"

namespace {

constexpr const char* SETTINGS_FOLDER = "brellowicksen";
constexpr const char* SETTINGS_FILE = "window.conf";
// The "4 KB" in the note of loadWindowSettings repeats this limit in words; change both together.
constexpr size_t SETTINGS_MAX_BYTES = 4096;
constexpr const char* SETTINGS_HEADER = "# The window of BRELLOWICKSEN as it was left; the command line wins.\n";
constexpr mode_t FOLDER_MODE = 0700;

// A whole number from low to high in text, or -1.
int wholeNumber(const std::string& text, int low, int high) {
  // Two digits at most keep std::stoi within range, and digits alone rule out signs and spaces.
  // "08" is read as 8, "016" is refused.
  if (text.empty() || text.size() > 2 || text.find_first_not_of("0123456789") != std::string::npos) return -1;
  int value = std::stoi(text);
  // -1 can mark a refusal because no caller allows a negative number.
  return value >= low && value <= high ? value : -1;
}

// A folder that is already there counts as made.
bool makeFolder(const std::string& path) { return mkdir(path.c_str(), FOLDER_MODE) == 0 || errno == EEXIST; }

}  // namespace

std::string windowSettingsPath() {
  std::string home = configHome();
  return home.empty() ? "" : home + "/" + SETTINGS_FOLDER + "/" + SETTINGS_FILE;
}

bool parseWindowSettings(const std::string& text, WindowSettings& settings, std::string& error) {
  // Filled apart from settings, so a bad line leaves the caller's values untouched. A key the text
  // does not name keeps its default, and of repeated keys the last wins.
  WindowSettings read;
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    size_t equals = line.find('=');
    // Without "=" the whole line is the key and the value is empty, which wholeNumber refuses.
    // Spaces are not trimmed: "scale = 2" has the key "scale " and is an error.
    std::string key = line.substr(0, equals), value = equals == std::string::npos ? "" : line.substr(equals + 1);
    int n = -1;
    if (key == "scale" && (n = wholeNumber(value, 1, MAX_WINDOW_SCALE)) > 0) read.scale = n;
    else if (key == "fullscreen" && (n = wholeNumber(value, 0, 1)) >= 0) read.fullscreen = n == 1;
    else {
      // The 16 is MAX_WINDOW_SCALE written out; the text must follow when the constant changes.
      error = "line " + std::to_string(number) + " is not scale=1..16 or fullscreen=0|1";
      return false;
    }
  }
  settings = read;
  return true;
}

std::string windowSettingsText(const WindowSettings& settings) {
  std::string text = SETTINGS_HEADER;
  // A scale of 0 is left out, since the parser refuses "scale=0"; reading the text back gives 0
  // again by default.
  if (settings.scale > 0) text += "scale=" + std::to_string(settings.scale) + "\n";
  return text + "fullscreen=" + (settings.fullscreen ? "1" : "0") + "\n";
}

WindowSettings loadWindowSettings(std::string& note) {
  note.clear();
  WindowSettings settings;
  std::string path = windowSettingsPath();
  struct stat info;
  // Only a missing name is silent. A link with no target passes lstat and goes on to the read, so
  // its failure ends in the note.
  if (path.empty() || (lstat(path.c_str(), &info) != 0 && errno == ENOENT)) return settings;
  std::string text, error;
  FileRefusal refusal = readRegularFile(path.c_str(), SETTINGS_MAX_BYTES, text);
  if (refusal != FileRefusal::NONE)
    error = std::string("it ") + (refusal == FileRefusal::TOO_LARGE ? "is larger than 4 KB" : fileRefusalText(refusal));
  else if (!parseWindowSettings(text, settings, error)) settings = WindowSettings{};
  if (!error.empty()) note = "the window settings in " + path + " are ignored: " + error;
  return settings;
}

FileWriteResult saveWindowSettings(const WindowSettings& settings) {
  std::string path = windowSettingsPath();
  if (path.empty()) return FileWriteResult{"no HOME", "cannot keep the window settings: no HOME"};
  // The path is built with slashes, so both cuts find one: ".config/brellowicksen/window.conf"
  // gives the folder ".config/brellowicksen" and then its parent ".config". mkdir makes one level
  // at a time, so the parent comes first.
  std::string folder = path.substr(0, path.rfind('/'));
  makeFolder(folder.substr(0, folder.rfind('/')));   // ~/.config itself may be missing
  makeFolder(folder);
  std::string text = windowSettingsText(settings);
  return writeFileAtomically(path, text.data(), text.size());
}
