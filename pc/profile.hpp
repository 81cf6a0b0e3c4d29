// Adapter profiles: which display hardware, video BIOS and options the
// emulated PC has. A profile decides how the card answers the BIOS calls and
// the ports that adapter detection asks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mq::pc {

// The card that owns A000h (EGA/VGA/MCGA), B800h (CGA) or B000h (Hercules, MDA).
enum class VideoFamily { Vga, Mcga, Ega, Cga, Hercules, Mda };

// The BIOS data byte 0040:0063, the low byte of the CRT controller's port:
// the monochrome controller at 3B4h or the colour one at 3D4h.
constexpr uint8_t kMonoCrtcPortByte = 0xB4;
constexpr uint8_t kColourCrtcPortByte = 0xD4;

// What INT 10h AH=12h BL=10h (EGA information) answers on an EGA or VGA BIOS.
struct EgaInfo {
  uint8_t monochrome = 0;  // BH: 0 colour mode, 1 monochrome mode
  uint8_t switches = 9;    // CL: the card's switch settings
};

struct Profile {
  std::string name;
  VideoFamily family = VideoFamily::Vga;
  bool monochromeDisplay = false;
  // INT 10h AX=1A00h: the active display code in BL, or none when the BIOS
  // does not know the call (AL then comes back unchanged).
  std::optional<uint8_t> displayCombination;
  // INT 10h AH=12h BL=10h: none when there is no EGA/VGA BIOS (BL stays 10h).
  std::optional<EgaInfo> egaInfo;
  // BIOS data byte 0040:0063, the low byte of the CRT controller's port.
  uint8_t crtcPortByte = kColourCrtcPortByte;
  // A Hercules-class card at B000h whose status port 3BAh toggles bit 7
  // with its vertical retrace; a period of 0 means the bit never changes.
  bool hasHercules = false;
  uint32_t monoStatusPeriodUs = 0;
  // The resident Hercules BIOS extension that answers INT 10h AH=EFh.
  bool hercDriver = false;
  bool mouse = true;

  // The profile a user names after --adapter; throws std::invalid_argument
  // whose message lists the valid names.
  static Profile named(std::string_view name);
  static std::vector<std::string> names();

  Profile withMouse(bool present) const {
    Profile copy = *this;
    copy.mouse = present;
    return copy;
  }
};

}  // namespace mq::pc
