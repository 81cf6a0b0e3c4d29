// The current run of this thread.
#include "pc/run.hpp"

#include <atomic>
#include <stdexcept>

namespace mq::pc {
namespace {

// Keeps a per-thread pointer to the run in force, which nested scopes save and restore, so they
// must end in reverse order.
std::atomic<uint64_t> nextSerial{1};
thread_local Run* current = nullptr;

}  // namespace

// Serials start at 1 because state() uses 0 for an empty cache.
Run::Run(Machine& machine) : machine_(machine), serial_(nextSerial++) {}

Run& currentRun() {
  if (current == nullptr) throw std::logic_error("no run is current on this thread");
  return *current;
}

bool hasCurrentRun() { return current != nullptr; }

RunScope::RunScope(Run& run) : previous_(current) { current = &run; }

RunScope::~RunScope() { current = previous_; }

}  // namespace mq::pc
