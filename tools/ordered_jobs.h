// Work items run on several threads, their results handed on in the items' order, each
// as soon as it and every item before it are done: what is printed from the results is
// the same whatever the number of threads.
#pragma once
#include <condition_variable>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

// work(i) for i = 0 .. count - 1 on `jobs` threads (on the calling thread with 1, or
// where no thread can be started), and
// emit(i, result) on the calling thread in the order of i. work(i) must share nothing
// with work(j). No thread runs more than a few items ahead of the next to be emitted, so
// a long run holds few results.
template <class Work, class Emit>
void runInOrder(int count, int jobs, Work work, Emit emit) {
  using Result = decltype(work(0));
  if (jobs <= 1) {
    for (int i = 0; i < count; ++i) emit(i, work(i));
    return;
  }
  const int ahead = 4 * jobs;
  std::map<int, Result> ready;
  std::mutex lock;
  std::condition_variable changed;
  int next = 0;      // the next item to start
  int emitted = 0;   // items handed on
  auto worker = [&] {
    std::unique_lock<std::mutex> hold(lock);
    for (;;) {
      changed.wait(hold, [&] { return next == count || next < emitted + ahead; });
      if (next == count) return;
      const int i = next++;
      hold.unlock();
      Result r = work(i);
      hold.lock();
      ready.emplace(i, std::move(r));
      changed.notify_all();
    }
  };
  std::vector<std::thread> threads;
  try {
    for (int t = 0; t < jobs && t < count; ++t) threads.emplace_back(worker);
  } catch (const std::system_error&) {
    // A build without threads, or none left: the ones started do the work, or this one.
    if (threads.empty()) {
      for (int i = 0; i < count; ++i) emit(i, work(i));
      return;
    }
  }
  for (int i = 0; i < count; ++i) {
    std::unique_lock<std::mutex> hold(lock);
    changed.wait(hold, [&] { return ready.count(i) != 0; });
    Result r = std::move(ready.at(i));
    ready.erase(i);
    ++emitted;
    changed.notify_all();
    hold.unlock();
    emit(i, r);
  }
  for (std::thread& t : threads) t.join();
}
