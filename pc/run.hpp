// The current run: one machine and the state of every layer above it (the
// BASIC run time's open files, the toolkit's settings table and low-level
// state, module variables), reached through one object made current for the
// thread by a RunScope. A test makes a fresh run; nothing leaks between runs.
//
//   mq::pc::Machine pc{mq::pc::Profile::named("vga")};
//   mq::pc::Run run{pc};
//   mq::pc::RunScope scope{run};
//   auto& files = mq::pc::currentRun().state<FileTable>();
#pragma once

#include <cstdint>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "pc/machine.hpp"

namespace mq::pc {

class Run {
 public:
  explicit Run(Machine& machine);
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  Machine& machine() const { return machine_; }

  // The run's one instance of a layer's state, default-constructed on first
  // use and kept until the run ends.
  template <class State>
  State& state() {
    // A per-thread cache keyed by the run's serial number keeps hot paths
    // from looking the type up on every call.
    thread_local uint64_t cachedSerial = 0;
    thread_local State* cached = nullptr;
    if (cachedSerial == serial_) return *cached;
    auto& slot = states_[std::type_index(typeid(State))];
    if (!slot) slot = std::shared_ptr<void>(new State(), [](void* p) { delete static_cast<State*>(p); });
    cached = static_cast<State*>(slot.get());
    cachedSerial = serial_;
    return *cached;
  }

 private:
  Machine& machine_;
  uint64_t serial_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> states_;
};

// The run made current on this thread; throws std::logic_error when none is.
Run& currentRun();
inline Machine& machine() { return currentRun().machine(); }
bool hasCurrentRun();

// Makes a run current for its lifetime and restores the previous one after.
class RunScope {
 public:
  explicit RunScope(Run& run);
  ~RunScope();
  RunScope(const RunScope&) = delete;
  RunScope& operator=(const RunScope&) = delete;

 private:
  Run* previous_;
};

}  // namespace mq::pc
