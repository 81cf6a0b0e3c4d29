// How the drawing routines program the EGA/VGA graphics controller and
// sequencer: the shared register names of video/, the one-OUT register
// write, write modes and pixel bits. Depends on pc/, video/vga_ports.
#pragma once

#include <cstdint>

#include "basic/numbers.hpp"
#include "pc/bus.hpp"
#include "pc/machine.hpp"
#include "video/vga_ports.hpp"

namespace mq::draw {

using video::GcBitMask;
using video::GcDataRotate;
using video::GcEnableSetReset;
using video::GcMode;
using video::GcReadMapSelect;
using video::GcSetReset;
using video::gcWrite;
using video::kFunctionReplace;
using video::kGcDataPort;
using video::kGcIndexPort;
using video::SeqMapMask;
using video::seqWrite;

constexpr uint8_t kWriteMode0 = 0x00;
constexpr uint8_t kWriteMode1 = 0x01;  // each write stores the latches
constexpr uint8_t kWriteMode2 = 0x02;  // the processor byte is the colour
constexpr uint8_t kAllBits = 0xFF;
constexpr uint8_t kEnableAllPlanes = 0x0F;
constexpr int kPlanes = 4;

// Bit 7 is the leftmost pixel of a byte.
constexpr uint8_t pixelBit(uint16_t x) { return static_cast<uint8_t>(0x80u >> (x & 7u)); }

using basic::highByte;
using basic::lowByte;

}  // namespace mq::draw
