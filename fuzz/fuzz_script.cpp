// libFuzzer target: any bytes as the headless runner's input script. A refused script
// gives one line that quotes at most 80 characters with no control bytes in it; an
// accepted one is accepted again.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/headless/script.h"

namespace {

// The longest refusal: "line N: unknown command '" + 80 quoted characters of 4 bytes each.
constexpr size_t LONGEST_ERROR = 400;

[[noreturn]] void fail(const char* what, const std::string& error) {
  std::fprintf(stderr, "fuzz_script: %s: %s\n", what, error.c_str());
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  if (parseScript(text, error)) {
    if (!parseScript(text, error)) fail("an accepted script was refused the second time", error);
    return 0;
  }
  if (error.empty()) fail("a refusal without a reason", error);
  if (error.size() > LONGEST_ERROR) fail("a refusal longer than its limit", error.substr(0, LONGEST_ERROR));
  if (error.compare(0, 5, "line ") != 0) fail("a refusal that names no line", error);
  for (const char c : error) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < ' ' || byte >= 127) fail("a refusal with a control or non-ASCII byte", error);
  }
  return 0;
}
