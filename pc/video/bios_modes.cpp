// The mode table of the video BIOS.
#include "pc/video/bios_modes.hpp"

namespace mq::pc::video {
namespace {

// The text cell height of the 80 x 25 colour text mode on each family.
uint8_t textCharHeight(VideoFamily family) {
  switch (family) {
    case VideoFamily::Vga:
    case VideoFamily::Mcga:
      return 16;
    case VideoFamily::Ega:
      return 14;
    default:
      return 8;
  }
}

}  // namespace

int ModeInfo::bytesPerRow() const {
  switch (kind) {
    case ModeKind::Text:
    case ModeKind::MonoText:
      return columns * 2;
    case ModeKind::Planar:
      return width / 8;
    case ModeKind::Cga4:
    case ModeKind::Cga2:
    case ModeKind::Linear2:
      return 80;
    case ModeKind::Linear256:
      return 320;
  }
  return 80;
}

std::optional<ModeInfo> findMode(uint8_t number, VideoFamily family) {
  const bool vga = family == VideoFamily::Vga;
  const bool planar = hasPlanar(family);
  const bool mcga = family == VideoFamily::Mcga;
  if (hasMonoCard(family)) {
    if (number != 0x02 && number != 0x03 && number != 0x07) return std::nullopt;
    return ModeInfo{0x07, ModeKind::MonoText, 80, 25, 80, 25, 14, 0x1000, 1};
  }
  switch (number) {
    case 0x02:
    case 0x03:
      return ModeInfo{number,
                      ModeKind::Text,
                      80,
                      25,
                      80,
                      25,
                      textCharHeight(family),
                      0x1000,
                      static_cast<uint8_t>(family == VideoFamily::Cga ? 4 : 8)};
    case 0x04:
      return ModeInfo{0x04, ModeKind::Cga4, 320, 200, 40, 25, 8, 0x4000, 1};
    case 0x06:
      return ModeInfo{0x06, ModeKind::Cga2, 640, 200, 80, 25, 8, 0x4000, 1};
    case 0x0D:
      // Eight pages of 8 KB in each plane of a 256 KB card.
      if (!planar) return std::nullopt;
      return ModeInfo{0x0D, ModeKind::Planar, 320, 200, 40, 25, 8, 0x2000, 8};
    case 0x0E:
      if (!planar) return std::nullopt;
      return ModeInfo{0x0E, ModeKind::Planar, 640, 200, 80, 25, 8, 0x4000, 4};
    case 0x0F:
      if (!planar) return std::nullopt;
      return ModeInfo{0x0F, ModeKind::Planar, 640, 350, 80, 25, 14, 0x8000, 2};
    case 0x10:
      if (!planar) return std::nullopt;
      return ModeInfo{0x10, ModeKind::Planar, 640, 350, 80, 25, 14, 0x8000, 2};
    case 0x11:
      if (vga) return ModeInfo{0x11, ModeKind::Planar, 640, 480, 80, 30, 16, 0xA000, 1};
      if (mcga) return ModeInfo{0x11, ModeKind::Linear2, 640, 480, 80, 30, 16, 0xA000, 1};
      return std::nullopt;
    case 0x12:
      if (!vga) return std::nullopt;
      return ModeInfo{0x12, ModeKind::Planar, 640, 480, 80, 30, 16, 0xA000, 1};
    case 0x13:
      // The VGA BIOS's table gives mode 13h a page of 2000h bytes.
      if (!vga && !mcga) return std::nullopt;
      return ModeInfo{0x13, ModeKind::Linear256,
                      320,  200,
                      40,   25,
                      8,    static_cast<uint16_t>(vga ? 0x2000 : 0xFA00),
                      1};
    default:
      return std::nullopt;
  }
}

}  // namespace mq::pc::video
