// forEachIndex: threads take the next index from a shared counter.
#include "tools/fontc/parallel.hpp"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace mq::fontc {

namespace {

constexpr unsigned kMaxThreads = 8;

}  // namespace

void forEachIndex(size_t count, const std::function<void(size_t)>& work) {
  // hardware_concurrency() may return 0 when the count is unknown; the clamp then leaves the
  // calling thread to do all the work.
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads);
  std::atomic<size_t> next{0};
  std::exception_ptr failure;
  std::mutex failureLock;
  const auto worker = [&] {
    for (size_t i = next++; i < count; i = next++) {
      try {
        work(i);
      } catch (...) {
        const std::lock_guard lock(failureLock);
        if (!failure) failure = std::current_exception();
        // Stops threads from taking further indices; calls already running still finish.
        next = count;
      }
    }
  };
  std::vector<std::thread> pool;
  // Starts at 1 because the caller works too: a count of 3 adds at most two threads.
  for (unsigned t = 1; t < threads && t < count; ++t) pool.emplace_back(worker);
  worker();
  for (std::thread& t : pool) t.join();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace mq::fontc
