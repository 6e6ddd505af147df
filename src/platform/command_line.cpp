/*
 * Turns option texts into checked values for CLI11. Numbers go through one strict parser, called
 * directly by parseNumber or from the callback an option registers, and a target is written only
 * after its text has passed. A refused value is thrown as a CLI::ValidationError, which ends the
 * parse. oneLine stands apart and makes a message printable on a single line.
 */
#include "platform/command_line.h"

#include <charconv>
#include <cstdio>

namespace {

// On failure value is left untouched, so a target keeps its default. With 1 to 10, "7" stores 7,
// while "", "+7", "7x" and "11" return false.
template <typename T>
bool parseWhole(const std::string& text, T least, T most, T& value) {
  const char* first = text.data();
  const char* last = first + text.size();
  // from_chars takes no sign but '-', no white space and no base prefix; all of the text
  // must be the number.
  if (first == last || *first == '+') return false;
  T read{};
  const auto [end, error] = std::from_chars(first, last, read);
  // "12x" reads as 12 but stops at the x, which the end test catches; a number too large for T
  // comes back as an error, not wrapped.
  if (error != std::errc{} || end != last || read < least || read > most) return false;
  value = read;
  return true;
}

template <typename T>
std::string rangeText(T least, T most) {
  return "a whole number from " + std::to_string(least) + " to " + std::to_string(most);
}

// Shown for a refused value: the start of it, with control bytes as '?'.
std::string quoted(const std::string& text) {
  constexpr size_t SHOWN = 40;
  std::string shown = text.substr(0, SHOWN);
  for (char& c : shown) {
    // Without the cast, bytes from 128 up would be negative where char is signed and become '?'
    // too.
    if (static_cast<unsigned char>(c) < ' ' || c == 127) c = '?';
  }
  return "'" + shown + (text.size() > SHOWN ? "...'" : "'");
}

template <typename T>
CLI::Option* addWhole(CLI::App* command, const std::string& name, T& target, T least, T most,
                      const std::string& help) {
  // The callback keeps a reference to target, which must therefore outlive the parse; the name and
  // limits are copied.
  return command->add_option_function<std::string>(
      name,
      [name, &target, least, most](const std::string& text) {
        if (!parseWhole(text, least, most, target)) {
          throw CLI::ValidationError(name + ": " + quoted(text) + " is not " + rangeText(least, most));
        }
      },
      help);
}

}  // namespace

std::string oneLine(const std::string& message, size_t limit) {
  std::string line;
  size_t shown = 0;
  // The limit is tested before each byte, so a four-character escape added at 199 of 200 makes
  // 203.
  for (; shown < message.size() && line.size() < limit; ++shown) {
    const auto byte = static_cast<unsigned char>(message[shown]);
    if (byte >= ' ' && byte < 127) {
      line += static_cast<char>(byte);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", byte);
      line += hex;
    }
  }
  if (shown < message.size()) line += "...";
  return line;
}

bool parseNumber(const std::string& text, int64_t least, int64_t most, int64_t& value) {
  return parseWhole(text, least, most, value);
}

bool parseNumber(const std::string& text, uint64_t least, uint64_t most, uint64_t& value) {
  return parseWhole(text, least, most, value);
}

CLI::Option* addNumberOption(CLI::App* command, const std::string& name, int& target, int least, int most,
                             const std::string& help) {
  return addWhole(command, name, target, least, most, help);
}

CLI::Option* addNumberOption(CLI::App* command, const std::string& name, uint64_t& target, uint64_t least,
                             uint64_t most, const std::string& help) {
  return addWhole(command, name, target, least, most, help);
}

CLI::Option* addTextOption(CLI::App* command, const std::string& name, std::string& target,
                           const std::string& help) {
  return command->add_option_function<std::string>(
      name,
      [name, &target](const std::string& text) {
        // Thrown before the assignment, so target keeps its earlier value.
        if (text.empty()) throw CLI::ValidationError(name + " needs a value, not an empty text");
        target = text;
      },
      help);
}
