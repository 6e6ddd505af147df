/*
 * Turns the text of a suite file into a list of positions, stopping at the first malformed line.
 * The file is loaded whole, then readBenchSuite skips blank and # lines and passes the others to
 * parseLine, which splits the fields and converts the numeric ones. Mode, side and position are
 * stored as written, apart from the word start, which becomes an empty position.
 */
#include "bench_suite.h"
#include <sstream>
#include "whole_files.h"

namespace {

// A whole decimal number, no sign or trailing characters.
bool readNumber(const std::string& text, int& value) {
  // Four digits cap the value at 9999, so the sum below cannot overflow; leading zeros count, so
  // 00008 is refused.
  if (text.empty() || text.size() > 4) return false;
  value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

bool readSize(const std::string& text, int& width, int& height) {
  // Splitting at the first x makes 8x8x8 fail, since 8x8 is left as the height.
  const size_t x = text.find('x');
  return x != std::string::npos && readNumber(text.substr(0, x), width) && readNumber(text.substr(x + 1), height);
}

// One line's fields; an empty reason on success.
std::string parseLine(const std::string& line, int number, BenchPosition& b) {
  std::istringstream in(line);
  std::string size, men, corner;
  if (!(in >> size >> men >> corner >> b.mode >> b.side >> b.position)) {
    return "needs SIZE MEN CORNER MODE SIDE POSITION";
  }
  if (!readSize(size, b.width, b.height)) return "size '" + size + "' is not COLUMNSxROWS";
  if (!readNumber(men, b.men)) return "men '" + men + "' is not a number";
  if (!readNumber(corner, b.corner)) return "corner '" + corner + "' is not a number";
  if (b.position == "start") b.position.clear();
  // Without a NAME nothing is left to read, b.name stays empty and the default below applies.
  std::getline(in >> std::ws, b.name);
  while (!b.name.empty() && (b.name.back() == ' ' || b.name.back() == '\t' || b.name.back() == '\r')) b.name.pop_back();
  if (b.name.empty()) b.name = "line " + std::to_string(number);
  return "";
}

}  // namespace

bool readBenchSuite(const std::string& path, std::vector<BenchPosition>& suite, std::string& error) {
  // Read whole through the checked opening: a pipe or a device is refused, not waited on.
  constexpr size_t MAX_SUITE_BYTES = 16 << 20;
  std::string bytes;
  std::string why;
  if (!readWholeFile(path, MAX_SUITE_BYTES, bytes, why)) {
    error = "--positions: " + why;
    return false;
  }
  std::istringstream file(bytes);
  // Cleared after the file is read, so an unreadable file leaves the caller's suite intact, while
  // a malformed line leaves the entries before it.
  suite.clear();
  std::string line;
  for (int number = 1; std::getline(file, line); ++number) {
    const size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#') continue;
    BenchPosition b;
    const std::string reason = parseLine(line, number, b);
    if (!reason.empty()) {
      error = path + ":" + std::to_string(number) + ": " + reason;
      return false;
    }
    suite.push_back(b);
  }
  if (suite.empty()) {
    error = "--positions: " + path + " holds no position";
    return false;
  }
  return true;
}
