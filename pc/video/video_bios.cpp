// INT 10h: the dispatch of the video BIOS, its mode set and the BIOS data
// area fields it keeps. An unknown function or mode leaves everything as it
// was, as a BIOS without it would.
#include <algorithm>

#include "pc/machine.hpp"
#include "pc/video/card.hpp"

namespace mq::pc {

using namespace video;

namespace {

// CGA mode control values the BIOS writes for each mode (also kept at 0040:0065).
uint8_t cgaModeControlFor(uint8_t mode) {
  switch (mode) {
    case 0x02:
      return 0x2D;
    case 0x03:
      return 0x29;
    case 0x04:
      return 0x2A;
    case 0x06:
      return 0x1E;
    default:
      return 0x29;
  }
}

constexpr uint8_t kKeepMemory = 0x80;
// 0040:0087: the last mode set kept memory, 256 KB on the card, a
// monochrome display; the EGA or VGA is the active display (bit 3 clear)
// and emulates CGA cursor shapes (bit 0 clear).
constexpr uint8_t kEgaInfoKeptMemory = 0x80;
constexpr uint8_t kEgaInfoMemory256K = 0x60;
constexpr uint8_t kEgaInfoMonochrome = 0x02;
// 0040:0089: a VGA is active, 400-line text, grey-scale summing for a
// monochrome display.
constexpr uint8_t kVgaFlagsActive = 0x01;
constexpr uint8_t kVgaFlagsGreyScale = 0x02;
constexpr uint8_t kVgaFlagsMonochrome = 0x04;
constexpr uint8_t kVgaFlags400Lines = 0x10;
// The equipment word's bits 4-5: the display at start-up.
constexpr uint16_t kEquipmentColour80 = 0x0020;
constexpr uint16_t kEquipmentMonochrome80 = 0x0030;
constexpr uint16_t kBlankCell = 0x0720;  // a blank in light grey on black
constexpr uint16_t kColourCursor = 0x0607;
constexpr uint16_t kMonoCursor = 0x0B0C;

}  // namespace

uint8_t VideoCard::Impl::biosByte(uint16_t offset) const {
  return machine.peek(Machine::physical(kBiosDataSegment, offset));
}
uint16_t VideoCard::Impl::biosWord(uint16_t offset) const {
  return machine.peekWord(Machine::physical(kBiosDataSegment, offset));
}
void VideoCard::Impl::setBiosByte(uint16_t offset, uint8_t value) {
  machine.poke(Machine::physical(kBiosDataSegment, offset), value);
}
void VideoCard::Impl::setBiosWord(uint16_t offset, uint16_t value) {
  machine.pokeWord(Machine::physical(kBiosDataSegment, offset), value);
}
uint8_t VideoCard::Impl::activePage() const { return biosByte(bda::kActivePage); }

void VideoCard::Impl::powerOn() {
  writeAdapterBiosData();
  // A Hercules card beside a VGA starts in its text mode.
  if (profile.hasHercules) {
    monoCrtc.registers = adapterKind(VideoFamily::Hercules).findMode(0x07)->registers->crtc;
  }
  setMode(kind.startMode);
}

// What the start-up leaves for programs that detect the display through
// the BIOS data area: the equipment word's display, and on an EGA or VGA
// the card's information and switches.
void VideoCard::Impl::writeAdapterBiosData() {
  const bool monochrome = profile.crtcPortByte == kMonoCrtcPortByte;
  setBiosWord(bda::kEquipment, monochrome ? kEquipmentMonochrome80 : kEquipmentColour80);
  if (profile.egaInfo) {
    setBiosByte(bda::kEgaInfo,
                static_cast<uint8_t>(kEgaInfoMemory256K |
                                     (profile.egaInfo->monochrome ? kEgaInfoMonochrome : 0)));
    setBiosByte(bda::kEgaSwitches, profile.egaInfo->switches);
  }
  if (kind.vgaBiosFlags) {
    const uint8_t mono = profile.monochromeDisplay ? kVgaFlagsMonochrome | kVgaFlagsGreyScale : 0;
    setBiosByte(bda::kVgaFlags, static_cast<uint8_t>(kVgaFlagsActive | kVgaFlags400Lines | mono));
  }
}

void VideoCard::Impl::clearModeMemory() {
  switch (mode.kind) {
    case ModeKind::Text:
      colourRam.fillWords(kBlankCell);
      break;
    case ModeKind::MonoText:
      textRam().fillWords(kBlankCell);
      break;
    case ModeKind::Cga4:
    case ModeKind::Cga2:
      colourRam.fill(0);
      break;
    case ModeKind::Planar:
      planar.clear();
      break;
    case ModeKind::Linear256:
    case ModeKind::Linear2:
      linearRam.fill(0);
      break;
  }
}

// The mode's font behind INT 43h, by its character height.
void VideoCard::Impl::installFont() {
  const uint16_t offset = mode.charHeight == 16   ? kFont8x16Offset
                          : mode.charHeight == 14 ? kFont8x14Offset
                                                  : kFont8x8Offset;
  machine.pokeWord(kVectorGraphicsFont, offset);
  machine.pokeWord(kVectorGraphicsFont + 2, kRomSegment);
}

void VideoCard::Impl::writeModeBiosData(bool keptMemory) {
  setBiosByte(bda::kVideoMode, mode.number);
  setBiosWord(bda::kColumns, mode.columns);
  setBiosWord(bda::kPageSize, mode.pageSize);
  setBiosWord(bda::kPageStart, 0);
  for (uint16_t page = 0; page < kMaxPages; ++page) {
    setBiosWord(static_cast<uint16_t>(bda::kCursorPositions + 2 * page), 0);
  }
  setBiosWord(bda::kCursorShape, mode.kind == ModeKind::MonoText ? kMonoCursor : kColourCursor);
  setBiosByte(bda::kActivePage, 0);
  // The profile's CRTC byte is what detection reads; the BIOS keeps it as is.
  setBiosWord(bda::kCrtcPort, static_cast<uint16_t>(0x0300 | profile.crtcPortByte));
  setBiosByte(bda::kModeControl, cgaModeControlFor(mode.number));
  setBiosByte(bda::kCgaPalette, cgaColourSelect);
  if (profile.egaInfo) {
    const uint8_t info = biosByte(bda::kEgaInfo) & static_cast<uint8_t>(~kEgaInfoKeptMemory);
    setBiosByte(bda::kEgaInfo, static_cast<uint8_t>(info | (keptMemory ? kEgaInfoKeptMemory : 0)));
  }
  setBiosByte(bda::kRowsMinusOne, static_cast<uint8_t>(mode.rows - 1));
  setBiosWord(bda::kCharHeight, mode.charHeight);
}

// The registers of the card from the mode's parameter table: the sequencer,
// Misc output, graphics and attribute controllers on an EGA or VGA, the CRT
// controller on every card.
void VideoCard::Impl::loadModeRegisters(const ModeRegisters& table) {
  if (kind.planar) {
    for (uint8_t i = 0; i < kSeqLoadedCount; ++i) {
      seq.write(static_cast<uint8_t>(SeqClockingMode + i), table.sequencer[i]);
    }
    for (uint8_t i = 0; i < kGcLoadedCount; ++i) gc.write(i, table.graphics[i]);
    planarBus.decode();
    // The I/O address bit follows the controller the BIOS runs: 3B4h or 3D4h.
    miscOutput = profile.crtcPortByte == kMonoCrtcPortByte
                     ? static_cast<uint8_t>(table.miscOutput & ~kMiscColourIoAddress)
                     : static_cast<uint8_t>(table.miscOutput | kMiscColourIoAddress);
    for (uint8_t i = 0; i < kAcPaletteCount; ++i) ac.write(i, table.palette[i]);
    ac.write(AcModeControl, table.acModeControl);
    ac.write(AcOverscan, table.overscan);
    ac.write(AcColourPlaneEnable, table.colourPlaneEnable);
    ac.write(AcHorizontalPanning, table.horizontalPanning);
    ac.write(AcColourSelect, 0);
  }
  Crtc& c = biosCrtc();
  c = Crtc{};
  c.registers = table.crtc;
}

bool VideoCard::Impl::setMode(uint8_t al) {
  const ModeEntry* found = kind.findMode(static_cast<uint8_t>(al & 0x7F));
  if (!found) return false;
  mode = found->info;

  loadModeRegisters(*found->registers);
  cgaColourSelect = mode.kind == ModeKind::Cga2 ? kCga2ColourSelect : kCgaColourSelect;
  if (mode.kind == ModeKind::MonoText && profile.hasHercules) {
    herc.modeControl = kHercVideoOn | kHercBlink;
  }
  loadDefaultDac();
  if (!(al & kKeepMemory)) clearModeMemory();

  shadow.assign(static_cast<size_t>(mode.rows) * mode.columns, ' ');
  writeModeBiosData(al & kKeepMemory);
  installFont();
  // A graphics mode keeps its table's cursor registers; the BIOS data area
  // still holds the text shape.
  const uint16_t shape = biosWord(bda::kCursorShape);
  if (mode.text()) {
    setCursorShape(static_cast<uint8_t>(shape >> 8), static_cast<uint8_t>(shape & 0xFF));
  }
  setCursorPosition(0, 0, 0);
  return true;
}

void VideoCard::Impl::videoBios(Regs& regs) {
  switch (regs.ah()) {
    case 0x00:
      setMode(regs.al());
      break;
    case 0x01:
      setCursorShape(regs.ch(), regs.cl());
      break;
    case 0x02:
      setCursorPosition(regs.bh(), regs.dh(), regs.dl());
      break;
    case 0x03: {
      uint8_t row = 0, column = 0;
      cursorPosition(regs.bh(), row, column);
      regs.dh() = row;
      regs.dl() = column;
      regs.cx = biosWord(bda::kCursorShape);
      break;
    }
    case 0x05:
      setActivePage(regs.al());
      break;
    case 0x06:
    case 0x07:
      scroll(regs.ah() == 0x06, regs.al(), regs.bh(), regs.ch(), regs.cl(), regs.dh(), regs.dl());
      break;
    case 0x08:
      readCharacter(regs);
      break;
    case 0x09:
    case 0x0A:
      writeCharacters(regs.bh(), regs.al(), regs.bl(), regs.cx, regs.ah() == 0x09);
      break;
    case 0x0B:
      setCgaPalette(regs);
      break;
    case 0x0C:
      if (mode.graphics()) putPixel(regs.bh(), regs.cx, regs.dx, regs.al());
      break;
    case 0x0D:
      if (mode.graphics()) regs.al() = getPixel(regs.bh(), regs.cx, regs.dx);
      break;
    case 0x0E:
      teletype(regs.al(), regs.bl());
      break;
    case 0x0F:
      regs.al() = biosByte(bda::kVideoMode);
      regs.ah() = static_cast<uint8_t>(biosWord(bda::kColumns));
      regs.bh() = activePage();
      break;
    case 0x10:
      paletteService(regs);
      break;
    case 0x11:
      if (regs.al() == 0x30)
        fontInformation(regs);
      else
        loadTextFont(regs);
      break;
    case 0x12:
      if (regs.bl() == 0x10) egaInformation(regs);
      break;
    case 0x1A:
      if (regs.al() == 0x00) displayCombination(regs);
      break;
    case 0xEF:
      herculesDriver(regs);
      break;
    default:
      break;
  }
}

}  // namespace mq::pc
