// The modes each kind of video BIOS sets and the register values it loads
// at a mode set, one parameter table per mode, as a period BIOS keeps them
// in its ROM:
// the sequencer, the Misc output register, the CRT controller, the attribute
// controller and the graphics controller. A CGA or monochrome card has only
// the CRT controller (a 6845: registers 0 to 15); its other fields are 0.
//
//   const ModeEntry& m = vgaModes()[9];   // mode 12h
//   m.registers->crtc[CrtcOffset];        // 28h: 40 words from one row to the next
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "pc/video/bios_modes.hpp"
#include "pc/video/crtc.hpp"

namespace mq::pc::video {

constexpr uint8_t kSeqLoadedCount = 4;  // registers 1 to 4; the reset register is the BIOS's own
constexpr uint8_t kAcPaletteRegisters = 16;
constexpr uint8_t kGcLoadedCount = 9;

struct ModeRegisters {
  // Sequencer registers 1 to 4: clocking mode, map mask, character map, memory mode.
  std::array<uint8_t, kSeqLoadedCount> sequencer{};
  uint8_t miscOutput = 0;  // port 3C2h
  // CRT controller registers 0 to 18h, in register order (CrtcIndex).
  std::array<uint8_t, kCrtcRegisterCount> crtc{};
  // Attribute controller: the 16 palette registers, then 10h to 13h.
  std::array<uint8_t, kAcPaletteRegisters> palette{};
  uint8_t acModeControl = 0;
  uint8_t overscan = 0;
  uint8_t colourPlaneEnable = 0;
  uint8_t horizontalPanning = 0;
  // Graphics controller registers 0 to 8, in register order (GcIndex).
  std::array<uint8_t, kGcLoadedCount> graphics{};
};

// One mode of a BIOS: the number a program asks for, the mode that sets
// (02h and 03h on a monochrome card set its mode 07h) and its table.
struct ModeEntry {
  uint8_t number = 0;
  ModeInfo info;
  const ModeRegisters* registers = nullptr;
};

// The modes of each kind of BIOS, in the order of their numbers.
std::span<const ModeEntry> vgaModes();
std::span<const ModeEntry> egaModes();
std::span<const ModeEntry> mcgaModes();
std::span<const ModeEntry> cgaModes();
std::span<const ModeEntry> monoModes();

}  // namespace mq::pc::video
