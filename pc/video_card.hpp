// The display hardware and its video BIOS: EGA/VGA planes with latches and
// registers, MCGA/VGA 256-colour memory, CGA and text memory, the Hercules
// card, INT 10h, and the picture the monitor shows.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "pc/frame.hpp"
#include "pc/profile.hpp"
#include "pc/regs.hpp"

namespace mq::pc {

class Machine;

class VideoCard {
 public:
  VideoCard(Machine& machine, const Profile& profile);
  ~VideoCard();
  VideoCard(const VideoCard&) = delete;
  VideoCard& operator=(const VideoCard&) = delete;

  // Bus side. Each returns false when the address or port is not this card's,
  // so the machine answers as an open bus (reads FFh, writes ignored).
  bool readMemory(uint32_t physical, uint8_t& value);
  bool writeMemory(uint32_t physical, uint8_t value);
  bool readPort(uint16_t port, uint8_t& value);
  bool writePort(uint16_t port, uint8_t value);

  // INT 10h, the video BIOS.
  void videoBios(Regs& regs);

  // The picture the monitor shows now, in the mode's native size.
  void render(Frame& frame) const;
  // The characters of the text screen (text modes, or what the BIOS wrote
  // in a graphics mode), rows joined by '\n', trailing blanks and empty
  // rows dropped; for a program's exit dump.
  std::string textScreen() const;
  // Whether the monitor shows a text mode now (not a graphics screen).
  bool showsText() const;

  // Sets the power-on state for the profile (the machine calls this once
  // it has its memory, so the BIOS data area can be filled).
  void powerOn();

  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace mq::pc
