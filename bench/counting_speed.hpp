// A speed profile that counts one kind of bus operation: that kind costs
// 1 ns, every other kind nothing, so a workload's emulated time is its count.
#pragma once

#include <cstdint>

#include "pc/clock.hpp"

namespace mq::bench {

inline pc::SpeedProfile counting(uint32_t pc::SpeedProfile::*kind) {
  pc::SpeedProfile speed = pc::SpeedProfile::named("at");
  speed.portNs = speed.videoByteNs = speed.memoryByteNs = 0;
  speed.serviceNs = speed.statementNs = speed.routineCallNs = 0;
  speed.*kind = 1;
  return speed;
}

}  // namespace mq::bench
