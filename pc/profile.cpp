// The named adapter profiles, one per adapter class that detection tells apart.
#include "pc/profile.hpp"

#include <stdexcept>

namespace mq::pc {
namespace {

// Holds a fixed table of adapters, built on first use, and looks them up by name. Both public
// functions read the same list, so its order is also the order of names() and of the error text.
// Callers get copies and can adjust a profile without touching the table.
constexpr uint8_t kMonoCrtc = kMonoCrtcPortByte;
constexpr uint8_t kColourCrtc = kColourCrtcPortByte;
// A Hercules card's vertical sync runs at about 50 Hz.
constexpr uint32_t kHerculesRetracePeriodUs = 20000;

// Designated initialisers must follow the field order of Profile. A field left out keeps its
// default there, so these adapters all have a mouse, and one without displayCombination has a BIOS
// that does not know AX=1A00h.
std::vector<Profile> makeProfiles() {
  std::vector<Profile> list;
  auto add = [&](Profile p) { list.push_back(std::move(p)); };

  add({.name = "vga", .family = VideoFamily::Vga, .displayCombination = 0x08,
       .egaInfo = EgaInfo{0, 9}, .crtcPortByte = kColourCrtc});
  add({.name = "vga-mono", .family = VideoFamily::Vga, .monochromeDisplay = true,
       .displayCombination = 0x07, .egaInfo = EgaInfo{1, 0x0B}, .crtcPortByte = kMonoCrtc});
  // Shares display code 08h with "vga", but reports monochrome mode and the controller at 3B4h.
  add({.name = "vga-monocrtc", .family = VideoFamily::Vga, .displayCombination = 0x08,
       .egaInfo = EgaInfo{1, 9}, .crtcPortByte = kMonoCrtc});
  add({.name = "mcga", .family = VideoFamily::Mcga, .displayCombination = 0x0C,
       .crtcPortByte = kColourCrtc});
  add({.name = "mcga-mono", .family = VideoFamily::Mcga, .monochromeDisplay = true,
       .displayCombination = 0x0B, .crtcPortByte = kColourCrtc});
  add({.name = "ega", .family = VideoFamily::Ega, .egaInfo = EgaInfo{0, 9},
       .crtcPortByte = kColourCrtc});
  // Differs from "ega" in the switch settings alone.
  add({.name = "ega-sw6", .family = VideoFamily::Ega, .egaInfo = EgaInfo{0, 6},
       .crtcPortByte = kColourCrtc});
  add({.name = "ega-mono", .family = VideoFamily::Ega, .monochromeDisplay = true,
       .egaInfo = EgaInfo{1, 0x0B}, .crtcPortByte = kMonoCrtc});
  add({.name = "cga", .family = VideoFamily::Cga, .crtcPortByte = kColourCrtc});
  add({.name = "hercules", .family = VideoFamily::Hercules, .monochromeDisplay = true,
       .crtcPortByte = kMonoCrtc, .hasHercules = true,
       .monoStatusPeriodUs = kHerculesRetracePeriodUs, .hercDriver = true});
  // As "hercules" without the resident driver, so hercDriver keeps its default of false.
  add({.name = "hercules-nodriver", .family = VideoFamily::Hercules,
       .monochromeDisplay = true, .crtcPortByte = kMonoCrtc, .hasHercules = true,
       .monoStatusPeriodUs = kHerculesRetracePeriodUs});
  // The retrace period stays 0, so the status bit at 3BAh never changes, unlike on the Hercules
  // entries.
  add({.name = "mda", .family = VideoFamily::Mda, .monochromeDisplay = true,
       .crtcPortByte = kMonoCrtc});
  // Two cards at once: the family and controller port describe the VGA, hasHercules the second
  // card.
  add({.name = "vga+hercules", .family = VideoFamily::Vga, .displayCombination = 0x08,
       .egaInfo = EgaInfo{0, 9}, .crtcPortByte = kColourCrtc, .hasHercules = true,
       .monoStatusPeriodUs = kHerculesRetracePeriodUs});
  return list;
}

const std::vector<Profile>& profiles() {
  static const std::vector<Profile> list = makeProfiles();
  return list;
}

}  // namespace

// The match is exact and case-sensitive: "VGA" is refused with the list of valid names.
Profile Profile::named(std::string_view name) {
  for (const Profile& p : profiles()) {
    if (p.name == name) return p;
  }
  std::string message = "unknown adapter \"" + std::string(name) + "\"; valid adapters:";
  for (const Profile& p : profiles()) message += " " + p.name;
  throw std::invalid_argument(message);
}

std::vector<std::string> Profile::names() {
  std::vector<std::string> result;
  for (const Profile& p : profiles()) result.push_back(p.name);
  return result;
}

}  // namespace mq::pc
