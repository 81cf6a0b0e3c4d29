// DetectAdapter and HercDriverPresent: the Hercules retrace test on the
// monochrome status port, then the video BIOS's display combination and EGA
// information calls and the BIOS data area's CRTC port byte, all through
// the machine's bus. The result is cached in AdapterFlags.
#include "video/adapter.hpp"

#include "pc/memory_map.hpp"
#include "video/low_level_state.hpp"
#include "video/video_bios.hpp"

namespace mq::video {
namespace {

constexpr uint16_t kMonoStatusPort = 0x3BA;
constexpr uint8_t kVerticalRetraceBit = 0x80;
// The status port is read at most this many times after the first reading.
constexpr uint16_t kRetraceReads = 0x8000;

constexpr uint8_t kDisplayCombinationAnswer = 0x1A;
constexpr uint8_t kDisplayVgaMono = 0x07;
constexpr uint8_t kDisplayVgaColor = 0x08;
constexpr uint8_t kDisplayMcgaMono = 0x0B;
constexpr uint8_t kMonoCrtcByte = 0xB4;
constexpr uint8_t kSwitchBitsMask = 0x06;

bool retraceBitToggles() {
  pc::Machine& m = pc::machine();
  const uint8_t first = m.in(kMonoStatusPort)&kVerticalRetraceBit;
  for (uint16_t count = kRetraceReads; count != 0; --count) {
    if ((m.in(kMonoStatusPort)&kVerticalRetraceBit) != first) return true;
  }
  return false;
}

uint8_t crtcByte() { return pc::machine().read(pc::kBiosDataSegment, pc::bda::kCrtcPort); }

pc::Regs displayCombination() {
  pc::Regs r;
  r.ax = biosAx(vbios::kDisplayCombination, 0);
  return callVideoBios(r);
}

// Without a VGA or EGA answer (or an EGA in monochrome mode with switch
// settings 6): the colour CRTC with or without the display combination call.
uint16_t colourCrtcFlag() {
  if (crtcByte() == kMonoCrtcByte) return 0;
  const pc::Regs r = displayCombination();
  if (r.al() == 0) return kAdapterCga;
  return r.bl() == kDisplayMcgaMono ? kAdapterMcgaMono : kAdapterMcgaColor;
}

// Without a VGA answer: the EGA information call.
uint16_t egaFlag() {
  pc::Regs r;
  r.ah() = vbios::kAlternateSelect;
  r.bl() = vbios::kEgaInformation;
  r = callVideoBios(r);
  if (r.bl() == vbios::kEgaInformation) return colourCrtcFlag();
  const bool monochromeMode = r.bh() != 0;
  if ((r.cl() & kSwitchBitsMask) == kSwitchBitsMask) {
    return monochromeMode ? colourCrtcFlag() : kAdapterEgaColorSw6;
  }
  return monochromeMode ? kAdapterEgaMono : kAdapterEgaColor;
}

// After the retrace test: the display combination call of a VGA BIOS.
uint16_t biosFlag() {
  const pc::Regs r = displayCombination();
  if (r.al() == kDisplayCombinationAnswer) {
    const uint8_t display = r.bl();
    const bool monoCrtc = crtcByte() == kMonoCrtcByte;
    if (display == kDisplayVgaMono) return monoCrtc ? kAdapterVgaMono : kAdapterVgaMonoColorCrtc;
    if (display == kDisplayVgaColor) return monoCrtc ? kAdapterVgaMono : kAdapterVgaColor;
  }
  return egaFlag();
}

}  // namespace

int16_t DetectAdapter() {
  pc::machine().chargeRoutineCall();
  uint16_t& flags = lowLevel().AdapterFlags;
  if (flags != 0) return static_cast<int16_t>(flags);
  if (retraceBitToggles()) flags |= kAdapterHercules;
  flags |= biosFlag();
  return static_cast<int16_t>(flags);
}

int16_t HercDriverPresent() {
  pc::machine().chargeRoutineCall();
  constexpr uint8_t kNoAnswer = 0xFF;
  pc::Regs r;
  r.ah() = vbios::kHercDriver;
  r.dl() = kNoAnswer;
  r = callVideoBios(r);
  return r.dl() == kNoAnswer ? 0 : -1;
}

}  // namespace mq::video
