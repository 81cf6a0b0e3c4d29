// The card on the bus: which of its memories answers an address, and the
// decode of every port it has. What the profile's adapter lacks answers as
// an open bus (the functions return false).
#include "pc/video/card.hpp"

#include "pc/machine.hpp"

namespace mq::pc {

using namespace video;

namespace {

// Ports.
constexpr uint16_t kAcPort = 0x3C0;
constexpr uint16_t kAcReadPort = 0x3C1;
constexpr uint16_t kMiscOutputPort = 0x3C2;
constexpr uint16_t kMiscOutputReadPort = 0x3CC;
constexpr uint16_t kDacMaskPort = 0x3C6;
constexpr uint16_t kDacReadIndexPort = 0x3C7;
constexpr uint16_t kDacWriteIndexPort = 0x3C8;
constexpr uint16_t kDacDataPort = 0x3C9;
constexpr uint16_t kColourCrtcIndex = 0x3D4;
constexpr uint16_t kColourCrtcData = 0x3D5;
constexpr uint16_t kCgaModeControlPort = 0x3D8;
constexpr uint16_t kCgaColourSelectPort = 0x3D9;
constexpr uint16_t kColourStatusPort = 0x3DA;
constexpr uint16_t kMonoCrtcIndex = 0x3B4;
constexpr uint16_t kMonoCrtcData = 0x3B5;
constexpr uint16_t kMonoModeControlPort = 0x3B8;
constexpr uint16_t kMonoStatusPort = 0x3BA;
constexpr uint16_t kHercConfigPort = 0x3BF;

// Input status bits.
constexpr uint8_t kStatusDisplayDisabled = 0x01;
constexpr uint8_t kStatusVerticalRetrace = 0x08;
constexpr uint8_t kMonoStatusNotRetrace = 0x80;
constexpr uint8_t kMdaStatusUnused = 0xF0;

// A frame lasts 14,285,714 ns in whole nanoseconds, and the retrace takes the first twentieth of
// it, 714,285 ns.
constexpr uint64_t kFrameNs = 1000000000ull / 70;
constexpr uint64_t kRetraceNs = kFrameNs / 20;
// One scan line; the blank is its last fifth, 6,355 ns. A frame is not a whole number of these
// lines, so the line phase counts from the clock's zero and drifts against the start of the frame.
constexpr uint64_t kLineNs = 31778;
constexpr uint64_t kLineBlankNs = kLineNs / 5;

}  // namespace

// gc, seq and planar are initialised from planarBus. Members are built in the order the class
// declares them, whatever the order here, so planarBus must be declared before those three.
VideoCard::Impl::Impl(Machine& m, const Profile& p)
    : machine(m),
      profile(p),
      kind(adapterKind(p.family)),
      planarBus(m.planes()),
      gc(planarBus.gc),
      seq(planarBus.seq),
      planar(planarBus.memory),
      colourRam(kind.colourTextSize),
      linearRam(kLinearSize),
      mdaRam(kMdaMemorySize) {}

// An EGA or VGA whose BIOS runs the monochrome CRTC answers at 3B4h, unless
// a Hercules card sits there.
bool VideoCard::Impl::egaVgaCrtcAtMono() const {
  // The choice rests on the profile, not on what a program writes to the miscellaneous output
  // register. A Hercules takes precedence because both would decode the same two ports.
  return kind.planar && profile.crtcPortByte == kMonoCrtcPortByte && !profile.hasHercules;
}

// The memory the BIOS text services use. It goes by the main adapter's kind alone: a Hercules
// present only as a second card leaves them on colourRam.
VideoRam& VideoCard::Impl::textRam() {
  switch (kind.monoCard) {
    case MonoCard::Hercules:
      return herc.memory;
    case MonoCard::Mda:
      return mdaRam;
    case MonoCard::None:
      break;
  }
  return colourRam;
}

// The non-const overload only picks a member and changes nothing, which is what allows the cast;
// it must stay that way.
const VideoRam& VideoCard::Impl::textRam() const { return const_cast<Impl*>(this)->textRam(); }

// Makes the same split as textRam(), and the two must agree: otherwise the BIOS would set the
// cursor and start address on one card and write its characters to the other.
Crtc& VideoCard::Impl::biosCrtc() { return kind.monoCard != MonoCard::None ? monoCrtc : crtc; }
const Crtc& VideoCard::Impl::biosCrtc() const {
  return kind.monoCard != MonoCard::None ? monoCrtc : crtc;
}

// Worked out from the machine's clock on each read, with nothing stored, so a polling program sees
// a change only as the clock advances. At 1,000,000 ns the line phase is 14,882 and the result
// 00h; at 1,011,000 ns it is 25,882, past the 25,423 where the blank begins, and the result is
// 01h. The retrace counts as blank too, so it gives 09h.
uint8_t VideoCard::Impl::colourStatus() const {
  const uint64_t now = machine.clock().nowNs();
  const bool retrace = now % kFrameNs < kRetraceNs;
  const bool blank = retrace || now % kLineNs >= kLineNs - kLineBlankNs;
  return static_cast<uint8_t>((retrace ? kStatusVerticalRetrace : 0) |
                              (blank ? kStatusDisplayDisabled : 0));
}

// Bit 7 of 3BAh follows the monochrome card's vertical retrace: low during
// the retrace, the first tenth of each period. Without a period it stays.
uint8_t VideoCard::Impl::monoStatus() const {
  const uint64_t periodNs = static_cast<uint64_t>(profile.monoStatusPeriodUs) * 1000;
  // The test for zero has to come first, since the remainder by a zero period is undefined. With a
  // period of 20,000 us the retrace is the first 2,000,000 ns of every 20,000,000.
  const bool retrace = periodNs != 0 && machine.clock().nowNs() % periodNs < periodNs / 10;
  if (profile.hasHercules || kind.monoCard == MonoCard::Mda) {
    // A Hercules reads 01h in the retrace and 80h outside it. An MDA's base already holds bit 7,
    // so it reads F1h and F0h, and only bit 0 changes.
    const uint8_t base = profile.hasHercules ? 0 : kMdaStatusUnused;
    return static_cast<uint8_t>(base | (retrace ? kStatusDisplayDisabled : kMonoStatusNotRetrace));
  }
  // An EGA/VGA's input status in monochrome mode: bit 7 not driven.
  return static_cast<uint8_t>(colourStatus() & ~kMonoStatusNotRetrace);
}

// Returns true when the adapter has the port; the refusals decided here leave value as it was.
// Reads can change state: the status ports also reset the attribute controller's flip-flop.
bool VideoCard::Impl::readPort(uint16_t port, uint8_t& value) {
  const bool readable = kind.readableRegisters;
  const bool colourCard = kind.colourText;
  const bool hasDac = kind.hasDac();
  // True for a monochrome main adapter and also for a Hercules beside a colour one, in which case
  // both the 3B0h and the 3D0h ranges answer.
  const bool monoCard = kind.monoCard != MonoCard::None || profile.hasHercules;
  switch (port) {
    case kAcPort:
      if (!readable) return false;
      value = ac.readIndex();
      return true;
    case kAcReadPort:
      if (!readable) return false;
      // The mask drops the palette address source bit, so an index of 31h reads register 11h, the
      // overscan. The flip-flop is not touched.
      value = ac.read(static_cast<uint8_t>(ac.index & 0x1F));
      return true;
    case kMiscOutputReadPort:
      if (!readable) return false;
      value = miscOutput;
      return true;
    case kSeqIndexPort:
      if (!readable) return false;
      value = seq.index;
      return true;
    case kSeqDataPort:
      // The test on the left keeps readData from running, and value from being set, on an adapter
      // whose registers cannot be read back.
      return readable && seq.readData(value);
    case kDacMaskPort:
      if (!hasDac) return false;
      value = dac.pelMask;
      return true;
    case kDacReadIndexPort:
      if (!hasDac) return false;
      value = dac.state();
      return true;
    case kDacWriteIndexPort:
      if (!hasDac) return false;
      value = dac.writeIndex;
      return true;
    case kDacDataPort:
      if (!hasDac) return false;
      value = dac.readData();
      return true;
    case kGcIndexPort:
      if (!readable) return false;
      value = gc.index;
      return true;
    case kGcDataPort:
      return readable && gc.readData(value);
    case kColourCrtcIndex:
      if (!colourCard) return false;
      value = crtc.index;
      return true;
    case kColourCrtcData:
      if (!colourCard) return false;
      value = crtc.readData();
      return true;
    case kColourStatusPort:
      if (!colourCard) return false;
      // After this read the next write to 3C0h is taken as an index. On a card without an
      // attribute controller the reset has no effect, as 3C0h is refused there.
      ac.resetFlipFlop();
      value = colourStatus();
      return true;
    case kMonoCrtcIndex:
    case kMonoCrtcData: {
      if (!monoCard && !egaVgaCrtcAtMono()) return false;
      // A monochrome card has its own CRTC, separate from the one at 3D4h. Without one, these
      // ports reach the EGA/VGA's single CRTC, the same object the colour ports use.
      const Crtc& c = monoCard ? monoCrtc : crtc;
      value = port == kMonoCrtcIndex ? c.index : c.readData();
      return true;
    }
    case kMonoStatusPort:
      if (!monoCard && !egaVgaCrtcAtMono()) return false;
      // When a monochrome card owns 3BAh, the read must not disturb the EGA/VGA's index and data
      // sequence at 3C0h.
      if (!monoCard) ac.resetFlipFlop();
      value = monoStatus();
      return true;
    default:
      return false;
  }
}

// Every port but the sequencer and graphics controller, which writePort
// (card.hpp) decodes.
bool VideoCard::Impl::writeOtherPort(uint16_t port, uint8_t value) {
  // Writes need only the attribute controller, while readPort asks for readable registers, so an
  // adapter can accept a value here that it does not give back.
  const bool planarCard = kind.attributeController;
  const bool colourCard = kind.colourText;
  const bool hasDac = kind.hasDac();
  const bool monoCard = kind.monoCard != MonoCard::None || profile.hasHercules;
  switch (port) {
    case kAcPort:
      if (!planarCard) return false;
      ac.writePort(value);
      return true;
    case kMiscOutputPort:
      if (!planarCard) return false;
      miscOutput = value;
      return true;
    case kDacMaskPort:
      if (!hasDac) return false;
      dac.pelMask = value;
      return true;
    case kDacReadIndexPort:
      if (!hasDac) return false;
      dac.setReadIndex(value);
      return true;
    case kDacWriteIndexPort:
      if (!hasDac) return false;
      dac.setWriteIndex(value);
      return true;
    case kDacDataPort:
      if (!hasDac) return false;
      dac.writeData(value);
      return true;
    case kColourCrtcIndex:
      if (!colourCard) return false;
      crtc.writeIndex(value);
      return true;
    case kColourCrtcData:
      if (!colourCard) return false;
      crtc.writeData(value);
      return true;
    // The picture follows the mode the BIOS set, so the mode control
    // register is taken and not kept.
    case kCgaModeControlPort:
      return colourCard;
    case kCgaColourSelectPort:
      if (!colourCard) return false;
      // The same field INT 10h AH=0Bh changes in setCgaPalette, but a port write stops here and
      // does not reload the attribute palette.
      cgaColourSelect = value;
      return true;
    case kMonoCrtcIndex:
    case kMonoCrtcData: {
      if (!monoCard && !egaVgaCrtcAtMono()) return false;
      Crtc& c = monoCard ? monoCrtc : crtc;
      if (port == kMonoCrtcIndex) {
        c.writeIndex(value);
      } else {
        c.writeData(value);
      }
      return true;
    }
    case kMonoModeControlPort:
      if (!monoCard) return false;
      herc.writeModeControl(value);
      return true;
    case kHercConfigPort:
      // Tests for the Hercules itself rather than monoCard, since an MDA has no configuration port
      // and must leave it unanswered. Only the two defined bits are kept.
      if (!profile.hasHercules) return false;
      herc.configuration = value & (kHercAllowGraphics | kHercMapPage1);
      return true;
    default:
      return false;
  }
}

// The bus side of the public surface, defined here so that the decode above
// compiles into each call.
bool VideoCard::readMemory(uint32_t physical, uint8_t& value) {
  return impl_->readMemory(physical, value);
}
bool VideoCard::writeMemory(uint32_t physical, uint8_t value) {
  return impl_->writeMemory(physical, value);
}
bool VideoCard::readPort(uint16_t port, uint8_t& value) { return impl_->readPort(port, value); }
bool VideoCard::writePort(uint16_t port, uint8_t value) { return impl_->writePort(port, value); }

}  // namespace mq::pc
