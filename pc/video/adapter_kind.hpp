// What each kind of display adapter has, as data: its memory map, its
// controllers and which of their ports read back, the modes its BIOS sets
// and the services it adds, how its pixel values become colours and how a
// monochrome display shows them. One record per kind, built once; the
// card, its BIOS and the renderer ask the record and never the kind's name.
// A profile (pc/profile.hpp) names its kind and adds what differs between
// adapters of one kind: the display, the BIOS's detection answers, a
// Hercules card beside it, the mouse.
#pragma once

#include <cstdint>
#include <span>

#include "pc/profile.hpp"
#include "pc/video/mode_registers.hpp"

namespace mq::pc::video {

constexpr uint32_t kColourTextSize = 0x8000;
constexpr uint32_t kCgaMemorySize = 0x4000;

// What A000h holds when no planes answer there: nothing, the byte-per-pixel
// memory while the sequencer's chain-4 bit is set, or always.
enum class LinearWindow : uint8_t { None, Chain4, Always };

// The monochrome card at B000h with its 6845 at 3B4h.
enum class MonoCard : uint8_t { None, Mda, Hercules };

// How a pixel's value becomes a colour.
enum class PaletteKind : uint8_t {
  AttributeDac,  // attribute palette, then the DAC (VGA)
  AttributeEga,  // attribute palette as an EGA colour rgbRGB (EGA)
  Dac,           // the DAC directly, loaded with the 256-colour table (MCGA)
  Cga,           // the CGA's sixteen fixed colours and its colour select
  Monochrome,    // a monochrome card's on, bright and off
};

// The CRT controller of the colour card: a 6845, or the EGA's or VGA's own.
enum class CrtcKind : uint8_t { Mc6845, Ega, Vga };

// How a monochrome display shows the colour card's picture: as grey levels
// of its colours, or (an EGA's monochrome display) mode 0Fh's video and
// intensity bits, the other modes' values as they are.
enum class MonoMonitor : uint8_t { Grey, EgaLevels };

struct AdapterKind {
  // Memory map.
  bool planar = false;  // four planes with latches at A000h, graphics controller, sequencer
  LinearWindow linear = LinearWindow::None;
  bool colourText = false;  // B800h, the colour CRTC at 3D4h, CGA mode and colour select
  uint32_t colourTextSize = kColourTextSize;
  MonoCard monoCard = MonoCard::None;

  // Controllers and ports.
  bool attributeController = false;  // 3C0h, and the Misc output register at 3C2h
  bool readableRegisters = false;    // AC, sequencer, GC and Misc output read back (VGA)
  CrtcKind crtc = CrtcKind::Mc6845;
  bool sequencerChoosesDots = false;  // text cells 9 dots wide unless the sequencer says 8

  // BIOS.
  std::span<const ModeEntry> modes;
  uint8_t startMode = 0x03;
  // The services of the EGA's BIOS and its successors: cursor emulation in
  // cells of more than 8 lines, font information (AX=1130h).
  bool extendedBios = false;
  bool vgaBiosFlags = false;  // keeps 0040:0089

  // Colours.
  PaletteKind palette = PaletteKind::Cga;
  MonoMonitor monoMonitor = MonoMonitor::Grey;
  bool burstOffInMode02 = false;  // mode 02h turns the colour burst off

  bool hasDac() const {
    return palette == PaletteKind::AttributeDac || palette == PaletteKind::Dac;
  }
  // The mode `number` sets (AH=00h), or nullptr when the BIOS has none.
  const ModeEntry* findMode(uint8_t number) const {
    for (const ModeEntry& entry : modes) {
      if (entry.number == number) return &entry;
    }
    return nullptr;
  }
};

// The record of a kind, the same object for every call.
const AdapterKind& adapterKind(VideoFamily family);

}  // namespace mq::pc::video
