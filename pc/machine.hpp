// mq::pc::Machine: one emulated PC under DOS.
//
//   mq::pc::Machine pc{mq::pc::Profile::named("vga")};
//   pc.out(0x3CE, 0x05); pc.outw(0x3CE, 0x0205); uint8_t v = pc.in(0x3BA);
//   uint8_t b = pc.read(0xA000, 0x0000); pc.write(0xA000, 0x0000, 0x0F);
//   mq::pc::Regs r; r.ax = 0x0010; pc.int86(0x10, r);  // video BIOS, DOS, mouse
//
// Addresses are segment:offset, physical = segment * 16 + offset on 20
// wrapping address lines. Unmapped reads give FFh and unmapped writes are
// ignored. Every access and service charges emulated time from the speed
// profile; at each 70 Hz frame boundary the machine calls its host.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "pc/clock.hpp"
#include "pc/dos.hpp"
#include "pc/frame.hpp"
#include "pc/host.hpp"
#include "pc/keyboard.hpp"
#include "pc/memory_map.hpp"
#include "pc/mouse.hpp"
#include "pc/profile.hpp"
#include "pc/regs.hpp"
#include "pc/video/planar_bus.hpp"
#include "pc/video_card.hpp"

namespace mq::pc {

class Machine {
 public:
  explicit Machine(const Profile& profile, const SpeedProfile& speed = SpeedProfile::named("at"));
  ~Machine();
  Machine(const Machine&) = delete;
  Machine& operator=(const Machine&) = delete;

  // The bus. Ports: out writes a byte; outw writes the low byte to the port
  // and the high byte to port + 1, as one 16-bit OUT does.
  void out(uint16_t port, uint8_t value);
  void outw(uint16_t port, uint16_t value);
  uint8_t in(uint16_t port);
  uint8_t read(uint16_t segment, uint16_t offset);
  void write(uint16_t segment, uint16_t offset, uint8_t value);
  // Word and doubleword accesses, low byte first; the offset of each further
  // byte wraps within the segment. A doubleword read is one instruction:
  // no timer event happens between its halves.
  uint16_t readWord(uint16_t segment, uint16_t offset);
  void writeWord(uint16_t segment, uint16_t offset, uint16_t value);
  uint32_t readDword(uint16_t segment, uint16_t offset);
  // A software interrupt: 10h video BIOS, 16h keyboard, 1Ah time, 21h DOS,
  // 33h mouse driver. Vectors without a service return at once.
  void int86(uint8_t vector, Regs& regs);

  // The processor work of a program, charged at the two places that
  // dominated on the period machine: the entry of each BASIC statement and
  // each call of a toolkit routine by a program.
  void chargeStatement() { charge(clock_.speed().statementNs); }
  void chargeRoutineCall() { charge(clock_.speed().routineCallNs); }
  // A program's own work between statements: its loop steps, arithmetic
  // and array look-ups, charged per operation by kind.
  void chargeWork(const Work& work) { charge(clock_.speed().costOf(work)); }
  // Charges any other emulated time (a service's own work, waiting).
  void charge(uint64_t ns) {
    checkNoBusOpen();
    if (clock_.advance(ns)) clockEvents();
  }

  const Profile& profile() const { return profile_; }
  Clock& clock() { return clock_; }
  const Clock& clock() const { return clock_; }
  VideoCard& video() { return *video_; }
  // The EGA/VGA planes and their registers, which the card owns in effect;
  // kept here so that the inline accesses reach them without a call.
  video::PlanarBus& planes() { return planes_; }
  const VideoCard& video() const { return *video_; }
  Keyboard& keyboard() { return *keyboard_; }
  MouseDriver& mouse() { return *mouse_; }
  const MouseDriver& mouse() const { return *mouse_; }
  DosFiles& dos() { return *dos_; }

  // Host side.
  void setHost(Host* host) { host_ = host; }
  Host* host() const { return host_; }
  // The monitor picture with the mouse pointer on top while it is shown.
  void render(Frame& frame) const;
  // Counts the writes that may change the picture: to video memory, to the
  // video ports and through the video BIOS. While it stands still, the
  // picture changes only with the pointer and the blink of a text mode.
  uint64_t videoChanges() const { return planes_.changes() + videoChanges_; }
  std::string textScreen() const { return video_->textScreen(); }
  bool showsText() const { return video_->showsText(); }
  // The DOS command tail at PSP:0080h (at most 126 characters kept).
  void setCommandTail(std::string_view tail);
  std::string commandTail() const;
  // The BIOS clock's time of day, in seconds after midnight, from now on.
  void setTimeOfDay(double secondsAfterMidnight);

  // Uncharged access to system memory and ROM (below A0000h and from
  // F0000h) for the machine's own services and for tests. Physical
  // addresses wrap at 1 MB; video memory is not reachable this way.
  uint8_t peek(uint32_t physical) const;
  void poke(uint32_t physical, uint8_t value);
  uint16_t peekWord(uint32_t physical) const;
  // Conventional memory itself (kConventionalTop bytes), for a program's
  // own data that lives in the model: an interpreter keeps its variables
  // here so that PEEK, BLOAD and DOS calls see them. Not charged.
  uint8_t* conventionalMemory() { return ram_.data(); }
  void pokeWord(uint32_t physical, uint16_t value);
  static constexpr uint32_t physical(uint16_t segment, uint16_t offset) {
    return ((static_cast<uint32_t>(segment) << 4) + offset) & kAddressMask;
  }

 private:
  friend class Bus;
  // While a Bus is open on the machine, the machine is used only through
  // it: the clock lags the time the Bus has summed, and the Bus's count of
  // the time left to the next event would go stale. Debug builds check the
  // rule at every charged access (and at the opening of a second Bus) and
  // stop the program with a message; release builds trust it.
  void checkNoBusOpen() const {
#ifndef NDEBUG
    if (openBuses_ != 0) busRuleBroken();
#endif
  }
  [[noreturn]] static void busRuleBroken();
  // A Bus hands its time and an access over: the machine serves it.
  class BusHandOver;
  // For a Bus: its summed time charged, then the access it could not serve
  // itself; each returns the time left to the next event.
  uint64_t chargeFromBus(uint64_t ns);
  uint64_t readFromBus(uint64_t ns, uint16_t segment, uint16_t offset, uint8_t& value);
  uint64_t writeFromBus(uint64_t ns, uint16_t segment, uint16_t offset, uint8_t value);
  uint64_t outFromBus(uint64_t ns, uint16_t port, uint8_t value);
  uint64_t outwFromBus(uint64_t ns, uint16_t port, uint16_t value);

  uint8_t busRead(uint32_t address);
  void busWrite(uint32_t address, uint8_t value);
  void chargeMemory(uint32_t address);
  // Everything but the planes and conventional memory, which the inline
  // accesses below serve themselves.
  uint8_t readElsewhere(uint32_t address);
  void writeElsewhere(uint32_t address, uint8_t value);
  void outElsewhere(uint16_t port, uint8_t value);
  void clockEvents();
  void writeTicksToBiosData();
  void powerOn();

  Profile profile_;
  Clock clock_;
  std::vector<uint8_t> ram_;  // conventional memory, 640 KB
  std::vector<uint8_t> rom_;  // F0000h .. FFFFFh
  video::PlanarBus planes_;
  std::unique_ptr<VideoCard> video_;
  std::unique_ptr<Keyboard> keyboard_;
  std::unique_ptr<MouseDriver> mouse_;
  std::unique_ptr<DosFiles> dos_;
  Host* host_ = nullptr;
  bool inHost_ = false;
  uint64_t videoChanges_ = 0;  // beside the planes' own count
  int openBuses_ = 0;          // counted in debug builds
};

// The accesses drawing makes at every step, inline: the planes behind
// A000h, conventional memory and the planar card's register ports. Each is
// charged exactly as the out-of-line path charges it.

inline uint8_t Machine::read(uint16_t segment, uint16_t offset) {
  const uint32_t address = physical(segment, offset);
  uint32_t planeOffset = 0;
  if (planes_.inWindow(address, planeOffset)) {
    const uint8_t value = planes_.read(static_cast<uint16_t>(planeOffset));
    charge(clock_.speed().videoByteNs);
    return value;
  }
  if (address < kConventionalTop) {
    const uint8_t value = ram_[address];
    charge(clock_.speed().memoryByteNs);
    return value;
  }
  return readElsewhere(address);
}

inline void Machine::write(uint16_t segment, uint16_t offset, uint8_t value) {
  const uint32_t address = physical(segment, offset);
  uint32_t planeOffset = 0;
  if (planes_.inWindow(address, planeOffset)) {
    planes_.write(static_cast<uint16_t>(planeOffset), value);
    charge(clock_.speed().videoByteNs);
    return;
  }
  if (address < kConventionalTop) {
    ram_[address] = value;
    charge(clock_.speed().memoryByteNs);
    return;
  }
  writeElsewhere(address, value);
}

inline void Machine::out(uint16_t port, uint8_t value) {
  if (!planes_.writePort(port, value)) outElsewhere(port, value);
  charge(clock_.speed().portNs);
}

inline void Machine::outw(uint16_t port, uint16_t value) {
  if (!planes_.writePortWord(port, value)) {
    const auto next = static_cast<uint16_t>(port + 1);
    outElsewhere(port, static_cast<uint8_t>(value & 0xFF));
    outElsewhere(next, static_cast<uint8_t>(value >> 8));
  }
  charge(clock_.speed().portNs);
}

}  // namespace mq::pc
