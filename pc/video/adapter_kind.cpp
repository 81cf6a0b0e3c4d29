// The record of each kind of adapter. A new adapter of a known kind is a
// profile (pc/profile.cpp); a new kind is a record here, its modes in
// mode_registers.cpp and the code of whatever it has that no kind had.
#include "pc/video/adapter_kind.hpp"

namespace mq::pc::video {
namespace {

AdapterKind vga() {
  return {.planar = true,
          .linear = LinearWindow::Chain4,
          .colourText = true,
          .attributeController = true,
          .readableRegisters = true,
          .crtc = CrtcKind::Vga,
          .sequencerChoosesDots = true,
          .modes = vgaModes(),
          .extendedBios = true,
          .vgaBiosFlags = true,
          .palette = PaletteKind::AttributeDac};
}

AdapterKind ega() {
  return {.planar = true,
          .colourText = true,
          .attributeController = true,
          .crtc = CrtcKind::Ega,
          .modes = egaModes(),
          .extendedBios = true,
          .palette = PaletteKind::AttributeEga,
          .monoMonitor = MonoMonitor::EgaLevels};
}

AdapterKind mcga() {
  return {.linear = LinearWindow::Always,
          .colourText = true,
          .crtc = CrtcKind::Vga,
          .modes = mcgaModes(),
          .extendedBios = true,
          .palette = PaletteKind::Dac};
}

AdapterKind cga() {
  return {.colourText = true,
          .colourTextSize = kCgaMemorySize,
          .modes = cgaModes(),
          .palette = PaletteKind::Cga,
          .burstOffInMode02 = true};
}

AdapterKind monochrome(MonoCard card) {
  return {.monoCard = card,
          .modes = monoModes(),
          .startMode = 0x07,
          .palette = PaletteKind::Monochrome};
}

}  // namespace

const AdapterKind& adapterKind(VideoFamily family) {
  static const AdapterKind kVga = vga(), kEga = ega(), kMcga = mcga(), kCga = cga(),
                           kHercules = monochrome(MonoCard::Hercules),
                           kMda = monochrome(MonoCard::Mda);
  switch (family) {
    case VideoFamily::Vga:
      return kVga;
    case VideoFamily::Ega:
      return kEga;
    case VideoFamily::Mcga:
      return kMcga;
    case VideoFamily::Cga:
      return kCga;
    case VideoFamily::Hercules:
      return kHercules;
    case VideoFamily::Mda:
      break;
  }
  return kMda;
}

}  // namespace mq::pc::video
