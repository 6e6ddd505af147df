// The window backends' key queue, and where their tick clock starts.
#include "platform/key_queue.h"
#include <ctime>
#include "platform/clock.h"

// Keys wait in a ring: the next free slot lies count_ places past head_, wrapping at SIZE, and a
// full ring keeps its old keys.
void KeyQueue::push(int16_t code) {
  if (count_ == SIZE) return;
  keys_[(head_ + count_++) % SIZE] = code;
}

int16_t KeyQueue::pop() {
  if (count_ == 0) return 0;
  int16_t key = keys_[head_];
  head_ = (head_ + 1) % SIZE;
  --count_;
  return key;
}

int32_t ticksSinceLocalMidnight() {
  constexpr int64_t SECONDS_PER_DAY = 86400;
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  int64_t seconds = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
  // Multiplied first: seconds / SECONDS_PER_DAY alone would truncate to 0.
  return int32_t(seconds * TICKS_PER_DAY / SECONDS_PER_DAY);
}
