// For tests that run the same work two ways on two machines: a host that
// logs each frame's moment with a digest of the planes it shows, and the
// count of plane cells in which two machines differ.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "pc/machine.hpp"
#include "pc/video/card.hpp"

namespace mq::pc::testing {

struct FrameLog : Host {
  std::vector<std::pair<uint64_t, uint64_t>> at;
  void onFrame(Machine& machine) override {
    uint64_t digest = 0;
    const auto& planes = machine.video().impl().planar;
    for (uint32_t i = 0; i < 0x10000; ++i)
      digest = digest * 1099511628211u + planes.cell(static_cast<uint16_t>(i));
    at.emplace_back(machine.clock().nowNs(), digest);
  }
};

inline int differingCells(Machine& a, Machine& b) {
  const auto& x = a.video().impl().planar;
  const auto& y = b.video().impl().planar;
  int differing = 0;
  for (uint32_t i = 0; i < 0x10000; ++i)
    differing += x.cell(static_cast<uint16_t>(i)) != y.cell(static_cast<uint16_t>(i));
  return differing;
}

}  // namespace mq::pc::testing
