// The video BIOS's text services: cursor shape and position, the active
// display page, scrolling, reading and writing characters, teletype. In
// graphics modes the characters are drawn from the font behind INT 43h and
// remembered in a shadow grid, so the text screen can still be read back.
#include <algorithm>

#include "pc/machine.hpp"
#include "pc/video/card.hpp"

namespace mq::pc {

using namespace video;

namespace {

constexpr uint8_t kBell = 0x07;
constexpr uint8_t kBackspace = 0x08;
constexpr uint8_t kLineFeed = 0x0A;
constexpr uint8_t kCarriageReturn = 0x0D;
constexpr uint8_t kXorColour = 0x80;
constexpr uint8_t kCursorLineMask = 0x1F;
// The bytes the BIOS fetches from the adapter's ROM for each pixel row of a
// graphics character: its clearing loop (a 3-byte store, a 2-byte step to
// the next row, a 2-byte loop jump) and its glyph loop (a 1-byte string load
// with the glyph byte it reads, the store, the step and the jump).
constexpr uint32_t kRomBytesPerCharacterRow = 16;

}  // namespace

uint32_t VideoCard::Impl::pageStart(uint8_t page) const {
  return static_cast<uint32_t>(page) * mode.pageSize;
}

// The EGA/VGA BIOS emulates the CGA's cursor shapes (lines 0-7 of an 8-line
// cell) in text cells taller than 8 lines. A shape that ends above the cell's
// second-last line and reaches line 4 or below is moved: one whose end is
// above its start runs from the end to the cell's bottom; a block of four or
// more lines keeps its top (the upper half from line 3 on) and reaches the
// bottom; a thinner one keeps its thickness and sits at the bottom, one line
// higher in cells of more than 13 lines (lines 6-7 become 13-14 in a 16-line
// cell, 11-12 in a 14-line one).
uint16_t VideoCard::Impl::emulatedCursor(uint8_t start, uint8_t end) const {
  const int last = mode.charHeight - 1;
  const auto shape = [](int first, int final) {
    return static_cast<uint16_t>((first << 8) | final);
  };
  if (!kind.extendedBios || mode.kind != ModeKind::Text || last < 8 ||
      (start | end) > kCursorLineMask) {
    return shape(start, end);
  }
  if (end < start) return end == 0 ? shape(start, end) : shape(end, last);
  if ((start | end) < 4 || end >= last - 1) return shape(start, end);
  if (start + 2 < end) return shape(start > 2 ? (last + 1) / 2 : start, last);
  const int lift = last > 12 ? 1 : 0;
  return shape(start - end + last - lift, last - lift);
}

void VideoCard::Impl::setCursorShape(uint8_t start, uint8_t end) {
  setBiosWord(bda::kCursorShape, static_cast<uint16_t>((start << 8) | end));
  const uint16_t shown = emulatedCursor(start, end);
  Crtc& c = biosCrtc();
  c.registers[CrtcCursorStart] = static_cast<uint8_t>(shown >> 8);
  c.registers[CrtcCursorEnd] = static_cast<uint8_t>(shown & 0xFF);
}

void VideoCard::Impl::cursorPosition(uint8_t page, uint8_t& row, uint8_t& column) const {
  const uint16_t at = biosWord(static_cast<uint16_t>(bda::kCursorPositions + 2 * (page & 7)));
  row = static_cast<uint8_t>(at >> 8);
  column = static_cast<uint8_t>(at & 0xFF);
}

void VideoCard::Impl::setCursorPosition(uint8_t page, uint8_t row, uint8_t column) {
  page &= 7;
  setBiosWord(static_cast<uint16_t>(bda::kCursorPositions + 2 * page),
              static_cast<uint16_t>((row << 8) | column));
  if (page != activePage() || !mode.text()) return;
  const uint32_t cell = pageStart(page) / 2 + static_cast<uint32_t>(row) * mode.columns + column;
  biosCrtc().setCursorAddress(static_cast<uint16_t>(cell));
}

void VideoCard::Impl::setActivePage(uint8_t page) {
  if (page >= mode.pages) return;
  setBiosByte(bda::kActivePage, page);
  setBiosWord(bda::kPageStart, static_cast<uint16_t>(pageStart(page)));
  // Text modes count the start address in character cells, the planar
  // graphics modes in bytes of a plane.
  const uint32_t start = mode.text() ? pageStart(page) / 2 : pageStart(page);
  biosCrtc().setStartAddress(static_cast<uint16_t>(start));
  uint8_t row = 0, column = 0;
  cursorPosition(page, row, column);
  setCursorPosition(page, row, column);
}

void VideoCard::Impl::putCharacter(uint8_t page, uint8_t row, uint8_t column, uint8_t code,
                                   uint8_t attribute, bool withAttribute) {
  if (row >= mode.rows || column >= mode.columns) return;
  if (mode.text()) {
    VideoRam& ram = textRam();
    const uint32_t at = pageStart(page) + (static_cast<uint32_t>(row) * mode.columns + column) * 2;
    ram.write(at, code);
    if (withAttribute) ram.write(at + 1, attribute);
    return;
  }
  shadow[static_cast<size_t>(row) * mode.columns + column] = code;
  const uint16_t fontOffset = machine.peekWord(kVectorGraphicsFont);
  const uint16_t fontSegment = machine.peekWord(kVectorGraphicsFont + 2);
  const bool xorMode = (attribute & kXorColour) && mode.kind != ModeKind::Linear256;
  const uint8_t colour =
      mode.kind == ModeKind::Linear256 ? attribute : static_cast<uint8_t>(attribute & 0x7F);
  const int x0 = column * 8;
  const int y0 = row * mode.charHeight;
  for (int line = 0; line < mode.charHeight; ++line) {
    const uint8_t bits = machine.peek(Machine::physical(
        fontSegment, static_cast<uint16_t>(fontOffset + code * mode.charHeight + line)));
    for (int bit = 0; bit < 8; ++bit) {
      const bool set = (bits & (0x80 >> bit)) != 0;
      if (xorMode) {
        if (set) putPixel(page, x0 + bit, y0 + line, static_cast<uint8_t>(colour | kXorColour));
      } else {
        putPixel(page, x0 + bit, y0 + line, set ? colour : 0);
      }
    }
  }
  chargeGraphicsCharacter(xorMode);
}

// The picture above is drawn pixel by pixel for simplicity; the time is what
// a BIOS spends on the bus drawing the cell byte by byte, each access charged
// as a program's own. In the 16-colour planar modes it sets the map mask to
// every plane, clears each line of the cell with one write, sets the map mask
// to the colour's planes, writes each line's glyph byte and restores the map
// mask (three port accesses); to XOR it selects the XOR function and the
// colour's planes, reads (loading the latches) and writes each line, and
// restores both (four). The other modes have no registers to set: a CGA
// 4-colour line is two bytes, a 2-colour line one, a 256-colour line eight;
// XOR reads each byte before writing it.
//
// Besides its writes, the BIOS runs a loop for each pixel row of the cell
// from the adapter's ROM, an 8-bit memory on the same bus as video memory:
// every byte of that loop's code and the glyph row it reads are fetched at
// the cost of a video memory byte, on any processor.
void VideoCard::Impl::chargeGraphicsCharacter(bool xorMode) {
  uint32_t ports = 0;
  uint32_t bytesPerLine = 0;
  switch (mode.kind) {
    case ModeKind::Planar:
      ports = xorMode ? 4 : 3;
      bytesPerLine = 2;
      break;
    case ModeKind::Cga4:
      bytesPerLine = xorMode ? 4 : 2;
      break;
    case ModeKind::Cga2:
    case ModeKind::Linear2:
      bytesPerLine = xorMode ? 2 : 1;
      break;
    case ModeKind::Linear256:
      bytesPerLine = 8;
      break;
    default:
      return;
  }
  const SpeedProfile& speed = machine.clock().speed();
  const uint64_t romBytes = uint64_t{kRomBytesPerCharacterRow} * mode.charHeight;
  machine.charge(uint64_t{ports} * speed.portNs +
                 (uint64_t{bytesPerLine} * mode.charHeight + romBytes) * speed.videoByteNs);
}

void VideoCard::Impl::writeCharacters(uint8_t page, uint8_t code, uint8_t attribute, uint16_t count,
                                      bool withAttribute) {
  if (!mode.text()) page = activePage();
  uint8_t row = 0, column = 0;
  cursorPosition(page, row, column);
  uint32_t cell = static_cast<uint32_t>(row) * mode.columns + column;
  const uint32_t cells = static_cast<uint32_t>(mode.rows) * mode.columns;
  for (uint16_t i = 0; i < count && cell < cells; ++i, ++cell) {
    putCharacter(page, static_cast<uint8_t>(cell / mode.columns),
                 static_cast<uint8_t>(cell % mode.columns), code, attribute,
                 withAttribute || mode.graphics());
  }
}

void VideoCard::Impl::readCharacter(Regs& regs) {
  uint8_t row = 0, column = 0;
  const uint8_t page = mode.text() ? regs.bh() : activePage();
  cursorPosition(page, row, column);
  if (row >= mode.rows || column >= mode.columns) return;
  if (mode.graphics()) {
    regs.al() = shadow[static_cast<size_t>(row) * mode.columns + column];
    regs.ah() = 0;
    return;
  }
  const uint32_t at = pageStart(page) + (static_cast<uint32_t>(row) * mode.columns + column) * 2;
  regs.al() = textRam().read(at);
  regs.ah() = textRam().read(at + 1);
}

void VideoCard::Impl::scroll(bool up, uint8_t lines, uint8_t attribute, uint8_t top, uint8_t left,
                             uint8_t bottom, uint8_t right) {
  bottom = std::min<uint8_t>(bottom, static_cast<uint8_t>(mode.rows - 1));
  right = std::min<uint8_t>(right, static_cast<uint8_t>(mode.columns - 1));
  if (top > bottom || left > right) return;
  const int height = bottom - top + 1;
  if (lines == 0 || lines > height) lines = static_cast<uint8_t>(height);
  const uint8_t page = activePage();
  VideoRam& ram = textRam();
  auto moveRow = [&](int from, int to) {
    for (int c = left; c <= right; ++c) {
      const size_t cell = static_cast<size_t>(to) * mode.columns + c;
      const size_t source = static_cast<size_t>(from) * mode.columns + c;
      if (mode.text()) {
        const uint32_t base = pageStart(page);
        ram.write(base + static_cast<uint32_t>(cell) * 2,
                  ram.read(base + static_cast<uint32_t>(source) * 2));
        ram.write(base + static_cast<uint32_t>(cell) * 2 + 1,
                  ram.read(base + static_cast<uint32_t>(source) * 2 + 1));
      } else {
        shadow[cell] = shadow[source];
      }
    }
    if (mode.graphics()) copyGraphicsRow(page, from, to, left, right);
  };
  auto clearRow = [&](int row) {
    for (int c = left; c <= right; ++c) {
      const size_t cell = static_cast<size_t>(row) * mode.columns + c;
      if (mode.text()) {
        const uint32_t at = pageStart(page) + static_cast<uint32_t>(cell) * 2;
        ram.write(at, ' ');
        ram.write(at + 1, attribute);
      } else {
        shadow[cell] = ' ';
      }
    }
    if (mode.graphics()) fillGraphicsCells(page, row, left, right, attribute);
  };
  if (up) {
    for (int r = top; r + lines <= bottom; ++r) moveRow(r + lines, r);
    for (int r = bottom - lines + 1; r <= bottom; ++r) clearRow(r);
  } else {
    for (int r = bottom; r - lines >= top; --r) moveRow(r - lines, r);
    for (int r = top; r < top + lines; ++r) clearRow(r);
  }
}

void VideoCard::Impl::teletype(uint8_t code, uint8_t colour) {
  const uint8_t page = activePage();
  uint8_t row = 0, column = 0;
  cursorPosition(page, row, column);
  switch (code) {
    case kBell:
      return;
    case kBackspace:
      if (column > 0) --column;
      break;
    case kCarriageReturn:
      column = 0;
      break;
    case kLineFeed:
      ++row;
      break;
    default:
      putCharacter(page, row, column, code, colour, mode.graphics());
      if (++column >= mode.columns) {
        column = 0;
        ++row;
      }
      break;
  }
  if (row >= mode.rows) {
    row = static_cast<uint8_t>(mode.rows - 1);
    // Text modes keep the attribute found at the cursor for the new line.
    uint8_t fill = 0;
    if (mode.text()) {
      fill = textRam().read(pageStart(page) +
                            (static_cast<uint32_t>(row) * mode.columns + column) * 2 + 1);
    }
    scroll(true, 1, fill, 0, 0, row, static_cast<uint8_t>(mode.columns - 1));
  }
  setCursorPosition(page, row, column);
}

std::string VideoCard::Impl::textScreen() const {
  std::vector<std::string> lines;
  const uint8_t page = activePage();
  for (int r = 0; r < mode.rows; ++r) {
    std::string line;
    for (int c = 0; c < mode.columns; ++c) {
      const size_t cell = static_cast<size_t>(r) * mode.columns + c;
      uint8_t code = mode.text() ? textRam().read(pageStart(page) + static_cast<uint32_t>(cell) * 2)
                                 : shadow[cell];
      if (code == 0) code = ' ';
      line.push_back(static_cast<char>(code));
    }
    line.erase(line.find_last_not_of(' ') + 1);
    lines.push_back(line);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  std::string screen;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) screen += '\n';
    screen += lines[i];
  }
  return screen;
}

}  // namespace mq::pc
