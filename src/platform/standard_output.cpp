// stdio keeps the error of a failed write in the stream; the flush here makes the last
// buffered bytes meet the same test, and gives the system's reason when it is the one
// that fails.
#include "platform/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr int OUTPUT_FAILED = 2;

}  // namespace

int checkedExitStatus(int status) {
  errno = 0;
  const bool flushed = std::fflush(stdout) == 0;
  const int reason = errno;
  if (flushed && !std::ferror(stdout)) return status;
  // A write that failed before the flush leaves no reason behind.
  const char* why = !flushed && reason != 0 ? std::strerror(reason) : "a write failed";
  std::fprintf(stderr, "cannot write standard output: %s\n", why);
  return status == 0 ? OUTPUT_FAILED : status;
}
