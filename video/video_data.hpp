// VideoData: the one table of 88 signed 16-bit slots through which the
// main program and every toolkit module exchange settings. It belongs to
// the current run; every module reaches the same table by name:
//
//   VideoData[31] = 5;          // display code
//   int width = VideoData[43];
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "pc/run.hpp"

namespace mq::video {

constexpr size_t kVideoDataSlots = 88;
using VideoDataTable = std::array<int16_t, kVideoDataSlots>;

struct VideoDataAccess {
  // Slots outside 0..87 throw std::out_of_range.
  int16_t& operator[](size_t slot) const { return pc::currentRun().state<VideoDataTable>().at(slot); }
  VideoDataTable& table() const { return pc::currentRun().state<VideoDataTable>(); }
};

inline constexpr VideoDataAccess VideoData{};

}  // namespace mq::video
