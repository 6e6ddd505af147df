// The memory that can be spared for the transposition table.
#include "platform/memory.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#if defined(__linux__)
#include <sys/mman.h>
#endif
#include "platform/host.h"

int32_t measureFreeBytes() { return hostFreeBytes(); }

#ifdef MADV_HUGEPAGE
// A fresh mapping reads as zeros, as calloc's block does. Laid on 2 MiB boundaries and
// offered to the kernel for its large pages: the table is addressed at random, and with
// small pages nearly every probe of a large table would miss the address cache.
static void* requestLargeBlock(size_t bytes) {
  constexpr size_t LARGE_PAGE = size_t{2} << 20;
  const size_t length = bytes + LARGE_PAGE;
  void* map = mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (map == MAP_FAILED) return nullptr;
  const uintptr_t start = (reinterpret_cast<uintptr_t>(map) + LARGE_PAGE - 1) & ~(LARGE_PAGE - 1);
  void* block = reinterpret_cast<void*>(start);
  madvise(block, bytes, MADV_HUGEPAGE);
  return block;
}
#endif

void* requestBlock(int32_t bytes) {
  if (bytes <= 0) return nullptr;
#ifdef MADV_HUGEPAGE
  if (bytes >= (int32_t{4} << 20)) {
    if (void* block = requestLargeBlock(size_t(bytes))) return block;
  }
#endif
  return std::calloc(size_t(bytes), 1);
}

// The memory available to new allocations, from /proc/meminfo, in bytes; -1 if unknown.
static int64_t availableBytes() {
  std::FILE* f = std::fopen("/proc/meminfo", "r");
  if (!f) return -1;
  char line[128];
  int64_t kb = -1;
  while (std::fgets(line, sizeof line, f))
    if (std::strncmp(line, "MemAvailable:", 13) == 0) kb = std::atoll(line + 13);
  std::fclose(f);
  return kb < 0 ? -1 : kb * 1024;
}

int32_t systemFreeBytes() {
  // Leave room for the rest of the desktop; take at most what the table can address.
  constexpr int64_t HEADROOM = 256LL * 1024 * 1024;
  int64_t bytes = availableBytes();
  if (bytes < 0) return FREE_BYTES_CAP;
  // On a machine short of memory take half of what is left rather than nothing.
  int64_t spare = bytes > 2 * HEADROOM ? bytes - HEADROOM : bytes / 2;
  return spare > FREE_BYTES_CAP ? FREE_BYTES_CAP : int32_t(spare);
}
