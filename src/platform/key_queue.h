// The keys a window backend took from its events and the game has not read yet, in order.
#pragma once
#include <cstdint>

class KeyQueue {
 public:
  void push(int16_t code);   // a key typed far ahead of the game is dropped
  bool empty() const { return count_ == 0; }
  int16_t pop();             // the oldest key; 0 when empty
 private:
  static constexpr int SIZE = 64;
  int16_t keys_[SIZE] = {};
  int head_ = 0, count_ = 0;
};

// The tick count of the wall clock's local time of day, where a window's clock starts.
int32_t ticksSinceLocalMidnight();
