// Adapter detection and the Hercules card: DetectAdapter probes the
// monochrome status port and the video BIOS once and keeps the flag word in
// AdapterFlags (low_level_state.hpp); HercDriverPresent asks for the
// resident Hercules BIOS extension; SetHercGraphics programs the card's
// 720x348 graphics mode through its own ports.
//
//   int16_t flags = DetectAdapter();
//   if (flags & kAdapterEgaColor) ...
#pragma once

#include <array>
#include <cstdint>

namespace mq::video {

// The bits of the flag word. The Hercules bit comes from its own test and
// stands beside at most one of the others, which come from the BIOS.
constexpr uint16_t kAdapterHercules = 0x0001;          // bit 7 of port 3BAh toggles
constexpr uint16_t kAdapterCga = 0x0002;               // no EGA/VGA BIOS, colour CRTC, no 1A00h
constexpr uint16_t kAdapterEgaMono = 0x0004;           // EGA in monochrome mode
constexpr uint16_t kAdapterEgaColor = 0x0008;          // EGA in colour mode, switches AND 6 <> 6
constexpr uint16_t kAdapterVgaMono = 0x0010;           // VGA with the monochrome CRTC
constexpr uint16_t kAdapterVgaColor = 0x0020;          // VGA, colour display and colour CRTC
constexpr uint16_t kAdapterMcgaMono = 0x0040;          // display code 0Bh with the colour CRTC
constexpr uint16_t kAdapterMcgaColor = 0x0080;         // another display code, colour CRTC
constexpr uint16_t kAdapterEgaColorSw6 = 0x0100;       // EGA in colour mode, switches AND 6 = 6
constexpr uint16_t kAdapterVgaMonoColorCrtc = 0x0200;  // VGA, monochrome display, colour CRTC

// The twelve values SetHercGraphics writes into CRTC registers 0 to 11: 45
// columns of 16 pixels and 88 rows of 4 scan lines.
inline constexpr std::array<uint8_t, 12> HercCrtcTable = {0x35, 0x2D, 0x2E, 0x07, 0x5B, 0x02,
                                                          0x58, 0x58, 0x02, 0x03, 0x00, 0x00};

// adapter.cpp

// The flag word; a second call returns the first nonzero result without
// touching any port or BIOS service. A detection that finds nothing gives
// 0 and probes again next time.
int16_t DetectAdapter();
// -1 when the resident Hercules BIOS extension answers INT 10h AH=EFh, else 0.
int16_t HercDriverPresent();

// hercules.cpp

// Hercules graphics page 0, cleared, shown; the BIOS is not told. A BIOS
// mode set (SetTextMode) leads back.
void SetHercGraphics();

}  // namespace mq::video
