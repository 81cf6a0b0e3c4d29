// Pacing emulated time to wall time.
#include "host/pacer.hpp"

namespace mq::host {

uint64_t Pacer::delayNs(uint64_t emulatedNs, uint64_t wallNs) {
  // Signed, since the differences below can be negative.
  const int64_t emulated = static_cast<int64_t>(emulatedNs);
  const int64_t wall = static_cast<int64_t>(wallNs);
  if (!started_ || wall - (emulated + wallMinusEmulated_) > kMaxLagNs) {
    started_ = true;
    wallMinusEmulated_ = wall - emulated;
    return 0;
  }
  // Paired at emulated 0, wall 100 ms: emulated 20 at wall 105 sleeps 15 ms. A smaller lag keeps
  // the pairing, so later frames absorb it.
  const int64_t ahead = emulated + wallMinusEmulated_ - wall;
  return ahead > 0 ? static_cast<uint64_t>(ahead) : 0;
}

}  // namespace mq::host
