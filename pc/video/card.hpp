// The inside of the VideoCard: its sub-units and the state the video BIOS
// keeps. The card's files each add one part:
//   card.cpp          the bus: which memory and which port is whose
//   video_bios.cpp    INT 10h dispatch, mode set, the BIOS data area
//   bios_text.cpp     cursor, characters, teletype, scrolling
//   bios_palette.cpp  palette registers, DAC, font information
//   bios_detect.cpp   display combination, EGA information, Hercules driver
//   pixels.cpp        single pixels of each graphics mode
//   palettes.cpp      the default palettes and DAC tables of the modes
//   renderer.cpp      the picture the monitor shows
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "pc/frame.hpp"
#include "pc/profile.hpp"
#include "pc/regs.hpp"
#include "pc/video/adapter_kind.hpp"
#include "pc/video/attribute_controller.hpp"
#include "pc/video/bios_modes.hpp"
#include "pc/video/crtc.hpp"
#include "pc/video/dac.hpp"
#include "pc/video/graphics_controller.hpp"
#include "pc/video/hercules.hpp"
#include "pc/video/mode_registers.hpp"
#include "pc/video/planar_bus.hpp"
#include "pc/video/planar_memory.hpp"
#include "pc/video/sequencer.hpp"
#include "pc/video/video_ram.hpp"
#include "pc/video_card.hpp"

namespace mq::pc {
class Machine;
}

namespace mq::pc::video {

constexpr uint32_t kWindowA000 = kPlanarWindow;
constexpr uint32_t kWindowB000 = 0xB0000;
constexpr uint32_t kWindowB800 = 0xB8000;
constexpr uint32_t kWindowEnd = 0xC0000;
constexpr uint32_t kMdaMemorySize = 0x1000;
constexpr uint32_t kLinearSize = 0x10000;
constexpr uint8_t kMaxPages = 8;

// CGA mode control (3D8h) and colour select (3D9h, also kept at 0040:0066):
// palette 1 in its bright form, and in mode 06h the foreground white.
constexpr uint8_t kCgaColourSelectPalette1 = 0x20;
constexpr uint8_t kCgaColourSelectBright = 0x10;
constexpr uint8_t kCgaColourSelect = 0x30;
constexpr uint8_t kCga2ColourSelect = 0x3F;

// Misc output register (written at 3C2h, read at 3CCh on a VGA): bit 0 puts
// the CRT controller at 3D4h instead of 3B4h.
constexpr uint8_t kMiscColourIoAddress = 0x01;

}  // namespace mq::pc::video

namespace mq::pc {

struct VideoCard::Impl {
  Impl(Machine& m, const Profile& p);

  Machine& machine;
  Profile profile;
  // What the profile's kind of adapter has: the card asks it, never the
  // kind's name.
  video::AdapterKind kind;

  // The planes and their registers, which the machine keeps beside its
  // bus so that its inline accesses reach them directly.
  video::PlanarBus& planarBus;
  video::GraphicsController& gc;
  video::Sequencer& seq;
  video::AttributeController ac;
  video::Dac dac;
  video::Crtc crtc;      // the EGA/VGA/MCGA/CGA controller
  video::Crtc monoCrtc;  // the MDA's or Hercules card's
  video::PlanarMemory& planar;
  video::VideoRam colourRam;  // B800h
  video::VideoRam linearRam;  // A000h in 256-colour modes
  video::VideoRam mdaRam;     // B000h on a bare monochrome card
  video::HerculesCard herc;
  uint8_t cgaColourSelect = 0;
  uint8_t miscOutput = 0;

  video::ModeInfo mode;
  // The characters the BIOS wrote in a graphics mode, row by row.
  std::vector<uint8_t> shadow;

  // --- card.cpp: the bus
  bool readMemory(uint32_t physical, uint8_t& value);
  bool writeMemory(uint32_t physical, uint8_t value);
  bool readPort(uint16_t port, uint8_t& value);
  bool writePort(uint16_t port, uint8_t value);
  bool writeOtherPort(uint16_t port, uint8_t value);
  bool linearWindow() const;
  bool egaVgaCrtcAtMono() const;
  uint8_t colourStatus() const;
  uint8_t monoStatus() const;
  // The text memory of the current text mode.
  video::VideoRam& textRam();
  const video::VideoRam& textRam() const;
  video::Crtc& biosCrtc();
  const video::Crtc& biosCrtc() const;

  // --- video_bios.cpp
  void videoBios(Regs& regs);
  void powerOn();
  bool setMode(uint8_t al);
  void loadModeRegisters(const video::ModeRegisters& table);
  void clearModeMemory();
  void writeModeBiosData(bool keptMemory);
  void writeAdapterBiosData();
  void installFont();
  uint8_t biosByte(uint16_t offset) const;
  uint16_t biosWord(uint16_t offset) const;
  void setBiosByte(uint16_t offset, uint8_t value);
  void setBiosWord(uint16_t offset, uint16_t value);
  uint8_t activePage() const;

  // --- bios_text.cpp
  void setCursorShape(uint8_t start, uint8_t end);
  uint16_t emulatedCursor(uint8_t start, uint8_t end) const;
  void setCursorPosition(uint8_t page, uint8_t row, uint8_t column);
  void cursorPosition(uint8_t page, uint8_t& row, uint8_t& column) const;
  void setActivePage(uint8_t page);
  void scroll(bool up, uint8_t lines, uint8_t attribute, uint8_t top, uint8_t left, uint8_t bottom,
              uint8_t right);
  void readCharacter(Regs& regs);
  void writeCharacters(uint8_t page, uint8_t code, uint8_t attribute, uint16_t count,
                       bool withAttribute);
  void teletype(uint8_t code, uint8_t colour);
  void putCharacter(uint8_t page, uint8_t row, uint8_t column, uint8_t code, uint8_t attribute,
                    bool withAttribute);
  void chargeGraphicsCharacter(bool xorMode);
  uint32_t pageStart(uint8_t page) const;
  std::string textScreen() const;

  // --- pixels.cpp
  void putPixel(uint8_t page, int x, int y, uint8_t colour);
  uint8_t getPixel(uint8_t page, int x, int y);
  void fillGraphicsCells(uint8_t page, int row, int left, int right, uint8_t colour);
  void copyGraphicsRow(uint8_t page, int fromRow, int toRow, int left, int right);
  uint16_t planarOffset(uint8_t page, uint32_t x, uint32_t y) const;

  // --- bios_palette.cpp and bios_detect.cpp
  void paletteService(Regs& regs);
  void fontInformation(Regs& regs);
  // --- bios_text_font.cpp
  void loadTextFont(Regs& regs);
  void displayCombination(Regs& regs);
  void egaInformation(Regs& regs);
  void herculesDriver(Regs& regs);
  void setCgaPalette(Regs& regs);

  // --- palettes.cpp
  void loadDefaultDac();

  // --- renderer.cpp
  void render(Frame& frame) const;
  bool showsText() const;
  bool showsHercules() const;
};

// The memory side of the bus and the planar card's register ports, inline:
// drawing uses them at every step.

inline bool VideoCard::Impl::writePort(uint16_t port, uint8_t value) {
  return planarBus.writePort(port, value) || writeOtherPort(port, value);
}

inline bool VideoCard::Impl::linearWindow() const {
  return kind.linear == video::LinearWindow::Always ||
         (kind.linear == video::LinearWindow::Chain4 && seq.chain4());
}

inline bool VideoCard::Impl::readMemory(uint32_t physical, uint8_t& value) {
  if (physical < video::kWindowB000) {
    const auto offset = static_cast<uint16_t>(physical - video::kWindowA000);
    if (linearWindow()) {
      value = linearRam.read(offset);
      return true;
    }
    if (!kind.planar) return false;
    value = planarBus.read(offset);
    return true;
  }
  if (physical < video::kWindowB800) {
    if (profile.hasHercules) {
      value = herc.memory.read(physical - video::kWindowB000);
      return true;
    }
    if (kind.monoCard != video::MonoCard::Mda) return false;
    value = mdaRam.read(physical - video::kWindowB000);
    return true;
  }
  if (profile.hasHercules && herc.page1Mapped()) {
    value = herc.memory.read(physical - video::kWindowB000);
    return true;
  }
  if (!kind.colourText) return false;
  value = colourRam.read(physical - video::kWindowB800);
  return true;
}

inline bool VideoCard::Impl::writeMemory(uint32_t physical, uint8_t value) {
  if (physical < video::kWindowB000) {
    const auto offset = static_cast<uint16_t>(physical - video::kWindowA000);
    if (linearWindow()) {
      linearRam.write(offset, value);
      return true;
    }
    if (!kind.planar) return false;
    planarBus.write(offset, value);
    return true;
  }
  if (physical < video::kWindowB800) {
    if (profile.hasHercules) {
      herc.memory.write(physical - video::kWindowB000, value);
      return true;
    }
    if (kind.monoCard != video::MonoCard::Mda) return false;
    mdaRam.write(physical - video::kWindowB000, value);
    return true;
  }
  if (profile.hasHercules && herc.page1Mapped()) {
    herc.memory.write(physical - video::kWindowB000, value);
    return true;
  }
  if (!kind.colourText) return false;
  colourRam.write(physical - video::kWindowB800, value);
  return true;
}

}  // namespace mq::pc
