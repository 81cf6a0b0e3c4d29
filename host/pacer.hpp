// Keeps emulated time from running ahead of wall time: after each frame the
// window sleeps for what the pacer says. A host that falls far behind (a
// stalled desktop, a debugger) starts afresh instead of racing to catch up.
#pragma once

#include <cstdint>

namespace mq::host {

class Pacer {
 public:
  // Beyond this lag the pacer forgets the debt.
  static constexpr int64_t kMaxLagNs = 250'000'000;

  // How long to sleep now, in ns, given the emulated time and the wall time
  // (each from any fixed origin). The first call sets the pairing.
  uint64_t delayNs(uint64_t emulatedNs, uint64_t wallNs);
  // The next call pairs the times afresh (after a pause or a turbo run).
  void restart() { started_ = false; }

 private:
  bool started_ = false;
  int64_t wallMinusEmulated_ = 0;
};

}  // namespace mq::host
