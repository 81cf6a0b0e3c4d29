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

void VideoCard::Impl::powerOn() { setMode(hasMonoCard(profile.family) ? 0x07 : 0x03); }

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

void VideoCard::Impl::writeModeBiosData() {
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
  setBiosByte(bda::kRowsMinusOne, static_cast<uint8_t>(mode.rows - 1));
  setBiosWord(bda::kCharHeight, mode.charHeight);
}

bool VideoCard::Impl::setMode(uint8_t al) {
  const std::optional<ModeInfo> found = findMode(static_cast<uint8_t>(al & 0x7F), profile.family);
  if (!found) return false;
  mode = *found;

  gc.reset();
  gc.miscellaneous = mode.text() ? 0x0E : 0x05;
  seq.mapMask = 0x0F;
  seq.memoryMode = mode.kind == ModeKind::Linear256 ? static_cast<uint8_t>(0x0E) : 0x06;
  // A row of 320 pixels takes half the dot clock and 40 bytes of each plane.
  const bool planarMode = mode.kind == ModeKind::Planar;
  seq.clockingMode =
      planarMode && mode.width == 320 ? kSeqEightDots | kSeqHalfDotClock : kSeqEightDots;
  planarBus.decode();
  crtc = Crtc{};
  monoCrtc = Crtc{};
  if (planarMode) crtc.registers[CrtcOffset] = static_cast<uint8_t>(mode.bytesPerRow() / 2);
  cgaModeControl = cgaModeControlFor(mode.number);
  cgaColourSelect = mode.kind == ModeKind::Cga4 ? kCgaColourSelectPalette1 | kCgaColourSelectBright
                    : mode.kind == ModeKind::Cga2 ? 0x0F
                                                  : 0x00;
  if (mode.kind == ModeKind::MonoText && profile.hasHercules) {
    herc.modeControl = kHercVideoOn | kHercBlink;
  }
  loadDefaultPalette();
  if (!(al & kKeepMemory)) clearModeMemory();

  shadow.assign(static_cast<size_t>(mode.rows) * mode.columns, ' ');
  writeModeBiosData();
  installFont();
  const uint16_t shape = biosWord(bda::kCursorShape);
  setCursorShape(static_cast<uint8_t>(shape >> 8), static_cast<uint8_t>(shape & 0xFF));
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
      if (regs.al() == 0x30) fontInformation(regs);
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
