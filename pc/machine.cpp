// The machine: the memory map and port dispatch, interrupt dispatch, and
// the clock events that keep the BIOS tick count and call the host.
#include "pc/machine.hpp"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "pc/bios_fonts.hpp"
#include "pc/video/bios_modes.hpp"
#include "pc/video/card.hpp"

namespace mq::pc {
namespace {

constexpr uint8_t kOpenBus = 0xFF;
constexpr uint32_t kRomSize = 0x10000;
constexpr uint16_t kCommandTailOffset = 0x80;
// The length byte at 80h, 126 characters and the closing carriage return make 128 bytes, so the
// longest tail ends exactly at PSP:00FFh, the last byte of the 256-byte PSP.
constexpr size_t kCommandTailMax = 126;
constexpr uint8_t kIret = 0xCF;

bool isVideoAddress(uint32_t address) { return address >= kConventionalTop && address < 0xC0000; }

// The video BIOS functions that only read (a program may poll them): the
// cursor, a character, a pixel, the mode.
bool isVideoBiosQuery(uint8_t function) {
  constexpr uint8_t kReadCursor = 0x03, kReadCharacter = 0x08, kReadPixel = 0x0D, kReadMode = 0x0F;
  return function == kReadCursor || function == kReadCharacter || function == kReadPixel ||
         function == kReadMode;
}

}  // namespace

// Each service is handed the machine while it is still being built. powerOn therefore runs last:
// it asks the mouse whether it is installed and powers on the card, so both must exist by then.
Machine::Machine(const Profile& profile, const SpeedProfile& speed)
    : profile_(profile),
      clock_(speed),
      ram_(kConventionalTop, 0),
      rom_(kRomSize, kOpenBus),
      planes_(video::adapterKind(profile.family).planar,
              video::adapterKind(profile.family).readableRegisters) {
  video_ = std::make_unique<VideoCard>(*this, profile_);
  keyboard_ = std::make_unique<Keyboard>(*this);
  mouse_ = std::make_unique<MouseDriver>(*this, profile_.mouse);
  dos_ = std::make_unique<DosFiles>(*this);
  powerOn();
}

Machine::~Machine() = default;

void Machine::powerOn() {
  auto copyFont = [&](uint16_t offset, const auto& glyphs) {
    std::copy(glyphs.begin(), glyphs.end(), rom_.begin() + offset);
  };
  copyFont(kFont8x8Offset, kBiosFont8x8);
  copyFont(kFont8x14Offset, kBiosFont8x14);
  copyFont(kFont8x16Offset, kBiosFont8x16);
  // A program that calls through a vector itself meets an IRET and returns at once. int86 picks
  // its service by number and does not read the vectors.
  rom_[kServiceStubOffset] = kIret;

  // Vectors of the services this machine has point at the ROM stub; the
  // mouse vector stays 0 without a driver, as DOS leaves it.
  for (uint32_t vector : {0x10u, 0x11u, 0x16u, 0x1Au, 0x21u}) {
    // A vector is four bytes, offset first and then segment: 10h has its offset at 0040h and its
    // segment at 0042h.
    pokeWord(vector * 4, kServiceStubOffset);
    pokeWord(vector * 4 + 2, kRomSegment);
  }
  if (mouse_->installed()) {
    // kVectorMouse is already a byte address, so it is not multiplied by 4 as the vector numbers
    // above are.
    pokeWord(kVectorMouse, kServiceStubOffset);
    pokeWord(kVectorMouse + 2, kRomSegment);
  }

  const uint32_t bios = physical(kBiosDataSegment, 0);
  // Head and tail start on the same slot, which is how the BIOS marks an empty buffer.
  pokeWord(bios + bda::kKeyboardHead, bda::kKeyboardBuffer);
  pokeWord(bios + bda::kKeyboardTail, bda::kKeyboardBuffer);
  video_->powerOn();
  setTimeOfDay(12 * 3600.0);
  setCommandTail("");
}

// Wraps the address itself, so callers may pass a sum that runs past FFFFFh. Video addresses fall
// through to FFh without asking the card, which keeps this access free of side effects.
uint8_t Machine::peek(uint32_t address) const {
  address &= kAddressMask;
  if (address < kConventionalTop) return ram_[address];
  if (address >= kRomBase) return rom_[address - kRomBase];
  return kOpenBus;
}

// Unlike busWrite, this also changes ROM; writes to the video range and to unmapped addresses are
// dropped.
void Machine::poke(uint32_t address, uint8_t value) {
  address &= kAddressMask;
  if (address < kConventionalTop) {
    ram_[address] = value;
  } else if (address >= kRomBase) {
    rom_[address - kRomBase] = value;
  }
}

// peek masks each address separately, so a word at FFFFFh takes its high byte from address 0.
uint16_t Machine::peekWord(uint32_t address) const {
  return static_cast<uint16_t>(peek(address) | (peek(address + 1) << 8));
}

void Machine::pokeWord(uint32_t address, uint16_t value) {
  poke(address, static_cast<uint8_t>(value & 0xFF));
  poke(address + 1, static_cast<uint8_t>(value >> 8));
}

// Addresses from A0000h to BFFFFh cost the video price; everything else, ROM and unmapped space
// included, costs the ordinary memory price.
void Machine::chargeMemory(uint32_t address) {
  const SpeedProfile& s = clock_.speed();
  charge(isVideoAddress(address) ? s.videoByteNs : s.memoryByteNs);
}

// Expects an address already wrapped to 20 bits, as physical() gives it: there is no mask here,
// and a larger one would index past the end of the ROM.
uint8_t Machine::busRead(uint32_t address) {
  if (address < kConventionalTop) return ram_[address];
  if (isVideoAddress(address)) {
    uint8_t value = kOpenBus;
    return video_->impl().readMemory(address, value) ? value : kOpenBus;
  }
  if (address >= kRomBase) return rom_[address - kRomBase];
  return kOpenBus;
}

void Machine::busWrite(uint32_t address, uint8_t value) {
  if (address < kConventionalTop) {
    ram_[address] = value;
  } else if (isVideoAddress(address)) {
    // Counted whether or not the card takes the write, because the count promises only that the
    // picture may have changed.
    ++videoChanges_;
    video_->impl().writeMemory(address, value);
  }
}

// The byte is fetched before the time is charged. Charging can run clock events and the host's
// frame call, and either may change memory. writeElsewhere keeps the same order, so the host
// already sees the byte written.
uint8_t Machine::readElsewhere(uint32_t address) {
  const uint8_t value = busRead(address);
  chargeMemory(address);
  return value;
}

void Machine::writeElsewhere(uint32_t address, uint8_t value) {
  busWrite(address, value);
  chargeMemory(address);
}

// Each byte is a separate charged access, so a clock event can fall between the halves, unlike in
// readDword. The cast wraps the offset: a word at FFFFh takes its high byte from offset 0000h of
// the same segment.
uint16_t Machine::readWord(uint16_t segment, uint16_t offset) {
  const uint8_t low = read(segment, offset);
  const uint8_t high = read(segment, static_cast<uint16_t>(offset + 1));
  return static_cast<uint16_t>(low | (high << 8));
}

void Machine::writeWord(uint16_t segment, uint16_t offset, uint16_t value) {
  write(segment, offset, static_cast<uint8_t>(value & 0xFF));
  write(segment, static_cast<uint16_t>(offset + 1), static_cast<uint8_t>(value >> 8));
}

uint32_t Machine::readDword(uint16_t segment, uint16_t offset) {
  uint32_t value = 0;
  for (uint16_t i = 0; i < 4; ++i) {
    value |= static_cast<uint32_t>(busRead(physical(segment, static_cast<uint16_t>(offset + i))))
             << (8 * i);
  }
  // The time is charged after all four bytes are in, so no tick lands between them.
  for (uint16_t i = 0; i < 4; ++i)
    chargeMemory(physical(segment, static_cast<uint16_t>(offset + i)));
  return value;
}

void Machine::busRuleBroken() {
  std::fputs("pc::Machine used directly while a pc::Bus is open on it\n", stderr);
  std::abort();
}

// Clears the count of open buses for the length of one handed-over call, so that the check in
// charge() passes, also for a host called from within it. The destructor puts the count back even
// when the call throws. Release builds keep no count, and the class is then empty.
class Machine::BusHandOver {
 public:
#ifndef NDEBUG
  explicit BusHandOver(Machine& machine) : machine_(machine), open_(machine.openBuses_) {
    machine.openBuses_ = 0;
  }
  ~BusHandOver() { machine_.openBuses_ = open_; }
  BusHandOver(const BusHandOver&) = delete;
  BusHandOver& operator=(const BusHandOver&) = delete;

 private:
  Machine& machine_;
  int open_;
#else
  explicit BusHandOver(Machine&) {}
#endif
};

uint64_t Machine::chargeFromBus(uint64_t ns) {
  const BusHandOver handOver{*this};
  charge(ns);
  return clock_.untilNextEvent();
}

// The time the Bus has summed is charged before the access, so events already due happen first: a
// read of the BIOS tick count sees the ticks of that time. The access then charges its own price,
// and the value returned takes both into account. The other hand-over methods follow the same
// order.
uint64_t Machine::readFromBus(uint64_t ns, uint16_t segment, uint16_t offset, uint8_t& value) {
  const BusHandOver handOver{*this};
  charge(ns);
  value = read(segment, offset);
  return clock_.untilNextEvent();
}

uint64_t Machine::writeFromBus(uint64_t ns, uint16_t segment, uint16_t offset, uint8_t value) {
  const BusHandOver handOver{*this};
  charge(ns);
  write(segment, offset, value);
  return clock_.untilNextEvent();
}

uint64_t Machine::outFromBus(uint64_t ns, uint16_t port, uint8_t value) {
  const BusHandOver handOver{*this};
  charge(ns);
  out(port, value);
  return clock_.untilNextEvent();
}

uint64_t Machine::outwFromBus(uint64_t ns, uint16_t port, uint16_t value) {
  const BusHandOver handOver{*this};
  charge(ns);
  outw(port, value);
  return clock_.untilNextEvent();
}

// Reached when the planes did not take the port. It charges nothing, since out and outw charge one
// port access themselves, even when outw comes here twice.
void Machine::outElsewhere(uint16_t port, uint8_t value) {
  ++videoChanges_;
  video_->impl().writePort(port, value);
}

uint8_t Machine::in(uint16_t port) {
  uint8_t value = kOpenBus;
  // The port is read before its time is charged, so the value belongs to the start of the access.
  if (!video_->readPort(port, value)) value = kOpenBus;
  charge(clock_.speed().portNs);
  return value;
}

// The service price is added after the work and on top of any time the service charged itself.
// Vectors without a service pay it too.
void Machine::int86(uint8_t vector, Regs& regs) {
  switch (vector) {
    case 0x10:
      // Queries are left out of the count, so a program that polls the cursor or the mode does not
      // make the picture look changed to the host.
      if (!isVideoBiosQuery(regs.ah())) ++videoChanges_;
      video_->videoBios(regs);
      break;
    case 0x11:  // the equipment word the start-up left
      regs.ax = peekWord(physical(kBiosDataSegment, bda::kEquipment));
      break;
    case 0x16:
      keyboard_->service(regs);
      break;
    case 0x1A:
      if (regs.ah() == 0x00) {
        // The count is split over CX:DX: 001800B0h gives CX = 0018h and DX = 00B0h. Reading clears
        // the midnight flag, so one passing of midnight is reported once. Other functions leave
        // the registers alone.
        const uint32_t bios = physical(kBiosDataSegment, 0);
        const uint32_t ticks = static_cast<uint32_t>(peekWord(bios + bda::kTimerTicks)) |
                               (static_cast<uint32_t>(peekWord(bios + bda::kTimerTicks + 2)) << 16);
        regs.cx = static_cast<uint16_t>(ticks >> 16);
        regs.dx = static_cast<uint16_t>(ticks & 0xFFFF);
        regs.al() = peek(bios + bda::kMidnightFlag);
        poke(bios + bda::kMidnightFlag, 0);
      }
      break;
    case 0x21:
      dos_->service(regs);
      break;
    case 0x33:
      // Without a driver the vector leads nowhere: the registers come back as they were.
      if (mouse_->installed()) mouse_->service(regs);
      break;
    default:
      break;
  }
  charge(clock_.speed().serviceNs);
}

void Machine::writeTicksToBiosData() {
  const uint32_t bios = physical(kBiosDataSegment, 0);
  const uint32_t ticks = clock_.ticks();
  pokeWord(bios + bda::kTimerTicks, static_cast<uint16_t>(ticks & 0xFFFF));
  pokeWord(bios + bda::kTimerTicks + 2, static_cast<uint16_t>(ticks >> 16));
  // The flag is only set here, never cleared; it stays up until INT 1Ah function 00h collects it.
  if (clock_.takeMidnight()) poke(bios + bda::kMidnightFlag, 1);
}

// Runs from charge() when the clock reports an event. The host may charge time itself and so
// re-enter this method: the tick count is then still kept, but inHost_ stops a second onFrame, and
// frames falling due meanwhile are dropped.
void Machine::clockEvents() {
  writeTicksToBiosData();
  const bool frameDue = clock_.takeFrameDue();
  // Skip frames that a long service jumped over: the host sees one.
  while (clock_.takeFrameDue()) {
  }
  // Must come before the host call, since time charged by the host needs a clock already set for
  // its next event.
  clock_.rearm();
  if (frameDue && host_ != nullptr && !inHost_) {
    inHost_ = true;
    // Clears the flag when the scope ends, also if onFrame throws; otherwise the host would not be
    // called again.
    struct Reset {
      bool& flag;
      ~Reset() { flag = false; }
    } reset{inHost_};
    host_->onFrame(*this);
  }
}

void Machine::render(Frame& frame) const {
  video_->render(frame);
  if (mouse_->pointerVisible()) mouse_->drawPointer(frame);
}

// The length byte does not count the carriage return: "/b" is stored as 02h 2Fh 62h 0Dh, and an
// empty tail as 00h 0Dh. Longer text is cut without notice.
void Machine::setCommandTail(std::string_view tail) {
  const size_t length = std::min(tail.size(), kCommandTailMax);
  const uint32_t base = physical(kPspSegment, kCommandTailOffset);
  poke(base, static_cast<uint8_t>(length));
  for (size_t i = 0; i < length; ++i)
    poke(base + 1 + static_cast<uint32_t>(i), static_cast<uint8_t>(tail[i]));
  poke(base + 1 + static_cast<uint32_t>(length), '\r');
}

std::string Machine::commandTail() const {
  const uint32_t base = physical(kPspSegment, kCommandTailOffset);
  // The length byte lies in memory the program can overwrite, so it is limited again: a stored 200
  // reads back 126 characters.
  const uint8_t length = std::min<uint8_t>(peek(base), kCommandTailMax);
  std::string tail;
  for (uint32_t i = 0; i < length; ++i) tail.push_back(static_cast<char>(peek(base + 1 + i)));
  return tail;
}

void Machine::setTimeOfDay(double secondsAfterMidnight) {
  clock_.setTimeOfDay(secondsAfterMidnight);
  // Drops a midnight still pending, which writeTicksToBiosData would otherwise turn into the BIOS
  // midnight flag.
  clock_.takeMidnight();
  writeTicksToBiosData();
}

}  // namespace mq::pc
