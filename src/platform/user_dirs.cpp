// Finding the user's folders from the environment and the desktop's user-dirs.dirs.
#include "platform/user_dirs.h"
#include <sys/stat.h>
#include <cstdlib>
#include "platform/files.h"

namespace {

constexpr const char* PICTURES_KEY = "XDG_PICTURES_DIR=";
constexpr const char* HOME_PREFIX = "$HOME";
constexpr size_t USER_DIRS_MAX_BYTES = 16384;
constexpr int MOST_SHOTS_A_SECOND = 1000;

bool isFolder(const std::string& path) {
  struct stat info;
  // stat follows links, so a link to a folder counts as a folder.
  return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool exists(const std::string& path) {
  struct stat info;
  // lstat looks at the name itself, so a link whose target is gone still counts as taken.
  return lstat(path.c_str(), &info) == 0;
}

std::string home() {
  const char* value = std::getenv("HOME");
  return value ? value : "";
}

// XDG_PICTURES_DIR="$HOME/Pictures" as user-dirs.dirs writes it: an absolute path or one
// under $HOME, in double quotes; "" when the file says nothing usable.
std::string picturesFromUserDirs() {
  std::string config = configHome(), text;
  if (config.empty() || readRegularFile((config + "/user-dirs.dirs").c_str(), USER_DIRS_MAX_BYTES, text) != FileRefusal::NONE)
    return "";
  // The key counts only at the start of a line, so a line such as "#XDG_PICTURES_DIR=..." is
  // passed over. The search asks for a newline before the key, which the file's first line lacks;
  // that line is tested apart and wins.
  size_t at = text.find(std::string("\n") + PICTURES_KEY);
  if (text.rfind(PICTURES_KEY, 0) == 0) at = 0;
  else if (at != std::string::npos) ++at;
  else return "";
  // The index of the opening quote: with the key at 0 it is 17, the key's length. The file may end
  // right there, so the size is checked before text[open] is read.
  size_t open = at + std::char_traits<char>::length(PICTURES_KEY);
  size_t close = text.find('"', open + 1);
  if (open >= text.size() || text[open] != '"' || close == std::string::npos) return "";
  std::string path = text.substr(open + 1, close - open - 1);
  // With HOME=/home/user, "$HOME/Pictures" becomes "/home/user/Pictures". Other variables are not
  // expanded, and such a path fails the test for a leading slash.
  if (path.rfind(HOME_PREFIX, 0) == 0) path = home() + path.substr(std::char_traits<char>::length(HOME_PREFIX));
  return path.size() > 0 && path[0] == '/' ? path : "";
}

}  // namespace

std::string configHome() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  // An empty value fails this test too and falls back to the home folder.
  if (xdg && xdg[0] == '/') return xdg;
  std::string folder = home();
  return folder.empty() ? "" : folder + "/.config";
}

std::string picturesFolder() {
  const char* pictures = std::getenv("XDG_PICTURES_DIR");
  if (pictures && pictures[0] == '/' && isFolder(pictures)) return pictures;
  std::string named = picturesFromUserDirs();
  // An empty name is no folder, so a missing or unusable entry falls through to the home folder.
  if (isFolder(named)) return named;
  if (isFolder(home())) return home();
  return ".";
}

std::string screenshotPath(const std::string& folder, std::time_t when) {
  std::tm local{};
  localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d-%H%M%S", &local);
  std::string base = folder + "/brellowicksen-" + stamp;
  std::string path = base + ".png";
  // If the plain name and "-2" are taken, "-3" comes next; the limit ends the search.
  for (int n = 2; exists(path) && n <= MOST_SHOTS_A_SECOND; ++n) path = base + "-" + std::to_string(n) + ".png";
  return path;
}
