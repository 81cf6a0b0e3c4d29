// The Hercules graphics card: 64 KB at B000h in two 32 KB pages, its mode
// control port 3B8h, configuration switch 3BFh and status port 3BAh. Its
// CRT controller at 3B4h/3B5h is the card's monochrome CRTC.
#pragma once

#include <cstdint>

#include "pc/video/video_ram.hpp"

namespace mq::pc::video {

constexpr uint32_t kHerculesMemory = 0x10000;
constexpr uint32_t kHerculesPageSize = 0x8000;

// Mode control, port 3B8h.
constexpr uint8_t kHercGraphics = 0x02;
constexpr uint8_t kHercVideoOn = 0x08;
constexpr uint8_t kHercBlink = 0x20;
constexpr uint8_t kHercPage1 = 0x80;
// Configuration switch, port 3BFh.
constexpr uint8_t kHercAllowGraphics = 0x01;
constexpr uint8_t kHercMapPage1 = 0x02;

struct HerculesCard {
  VideoRam memory{kHerculesMemory};
  uint8_t modeControl = 0;
  uint8_t configuration = 0;

  // Graphics needs the configuration switch's bit 0, showing page 1 its bit 1.
  void writeModeControl(uint8_t value) {
    if (!(configuration & kHercAllowGraphics)) value &= static_cast<uint8_t>(~kHercGraphics);
    if (!(configuration & kHercMapPage1)) value &= static_cast<uint8_t>(~kHercPage1);
    modeControl = value;
  }
  bool graphics() const { return (modeControl & kHercGraphics) != 0; }
  bool videoOn() const { return (modeControl & kHercVideoOn) != 0; }
  uint32_t displayedPageOffset() const {
    return (modeControl & kHercPage1) ? kHerculesPageSize : 0;
  }
  bool page1Mapped() const { return (configuration & kHercMapPage1) != 0; }
};

}  // namespace mq::pc::video
