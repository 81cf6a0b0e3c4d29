// The video BIOS call the toolkit makes; the function numbers are pc/'s.
#pragma once

#include <cstdint>

#include "pc/run.hpp"
#include "pc/video_bios_functions.hpp"

namespace mq::video {

namespace vbios = pc::vbios;
using pc::biosAx;

// Calls INT 10h with the registers given and returns them as it left them.
inline pc::Regs callVideoBios(pc::Regs regs) {
  pc::machine().int86(pc::kVideoBiosVector, regs);
  return regs;
}

}  // namespace mq::video
