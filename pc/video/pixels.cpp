// Single pixels of each graphics mode as the BIOS writes and reads them
// (INT 10h AH=0Ch/0Dh, and the characters it draws), and the moves of text
// rows that scrolling needs. The planar modes go through the card's write
// path with the BIOS's own register values, so the latches are loaded as
// on the card while the program's registers stay as the program left them.
#include "pc/video/card.hpp"

namespace mq::pc {

using namespace video;

namespace {

// Bit 7 of a colour passed to putPixel asks for XOR instead of replace. In the 256-colour mode it
// is an ordinary colour bit.
constexpr uint8_t kXorColour = 0x80;
constexpr uint32_t kCgaOddBank = 0x2000;

// Even rows lie in the first bank and odd rows 2000h further on, 80 bytes per row within a bank: y
// = 5 gives 2000h + 2 * 80 = 20A0h.
uint32_t cgaRowOffset(int y) {
  return (y & 1 ? kCgaOddBank : 0) + static_cast<uint32_t>(y >> 1) * 80;
}

// The BIOS's own register values for a pixel (write mode 2 under the
// pixel's bit mask, replacing or XORing), decoded once.
constexpr uint8_t kWriteMode2 = 0x02;
constexpr uint8_t kBiosReplace = 0x00;
// The data rotate register keeps the logic function in bits 3 and 4 and the rotate count in bits 0
// to 2, so 18h is XOR with no rotation.
constexpr uint8_t kBiosXor = 0x18;
// The two paths are decoded on the first call and shared afterwards, so a caller copies one before
// setting its own bit mask. Any argument but kBiosXor gives the replace path.
const PlanarPath& biosPath(uint8_t dataRotate) {
  auto decode = [](uint8_t rotate) {
    GraphicsController gc;
    gc.write(GcMode, kWriteMode2);
    gc.write(GcDataRotate, rotate);
    return PlanarPath::decode(gc, Sequencer{}, true);
  };
  static const PlanarPath replace = decode(kBiosReplace);
  static const PlanarPath xorPath = decode(kBiosXor);
  return dataRotate == kBiosXor ? xorPath : replace;
}

}  // namespace

// The byte of a plane that holds pixel (x, y) of a page.
uint16_t VideoCard::Impl::planarOffset(uint8_t page, uint32_t x, uint32_t y) const {
  // The cast wraps the sum at 64 KB, so the result always falls inside a plane.
  return static_cast<uint16_t>(pageStart(page) + y * static_cast<uint32_t>(mode.bytesPerRow()) +
                               x / 8);
}

// Pixels outside the mode's width and height are dropped here, which keeps the offsets below from
// reaching a neighbouring row.
void VideoCard::Impl::putPixel(uint8_t page, int x, int y, uint8_t colour) {
  if (x < 0 || y < 0 || x >= mode.width || y >= mode.height) return;
  const bool xorMode = (colour & kXorColour) != 0;
  const auto ux = static_cast<uint32_t>(x);
  const auto uy = static_cast<uint32_t>(y);
  switch (mode.kind) {
    case ModeKind::Planar: {
      PlanarPath path = xorMode ? biosPath(kBiosXor) : biosPath(kBiosReplace);
      // The leftmost pixel is the top bit: x = 10 gives 80h >> 2 = 20h.
      path.updateBitMask(static_cast<uint8_t>(0x80 >> (x & 7)));
      const auto offset = planarOffset(page, ux, uy);
      // The read is needed for its latches: the write takes the seven other pixels of the byte
      // from them, and XOR its old colour. Write mode 2 uses only the low four bits of the colour,
      // so the XOR flag never reaches the planes.
      planar.read(offset, path);
      planar.write(offset, colour, path);
      break;
    }
    case ModeKind::Cga4: {
      const uint32_t offset = cgaRowOffset(y) + ux / 4;
      // Four pixels share a byte, the leftmost in the top two bits: x = 5 gives a shift of 4, and
      // colour 2 becomes 20h.
      const int shift = (3 - (x & 3)) * 2;
      const auto bits = static_cast<uint8_t>((colour & 3) << shift);
      const uint8_t old = colourRam.read(offset);
      colourRam.write(offset, xorMode ? static_cast<uint8_t>(old ^ bits)
                                      : static_cast<uint8_t>((old & ~(3 << shift)) | bits));
      break;
    }
    case ModeKind::Cga2:
    case ModeKind::Linear2: {
      VideoRam& ram = mode.kind == ModeKind::Cga2 ? colourRam : linearRam;
      const uint32_t offset = (mode.kind == ModeKind::Cga2 ? cgaRowOffset(y) : uy * 80) + ux / 8;
      const auto bit = static_cast<uint8_t>(0x80 >> (x & 7));
      const uint8_t old = ram.read(offset);
      uint8_t value = 0;
      if (xorMode) {
        // XOR with colour 0 changes nothing; with colour 1, a second identical call restores the
        // pixel.
        value = (colour & 1) ? static_cast<uint8_t>(old ^ bit) : old;
      } else {
        value = (colour & 1) ? static_cast<uint8_t>(old | bit) : static_cast<uint8_t>(old & ~bit);
      }
      ram.write(offset, value);
      break;
    }
    case ModeKind::Linear256:
      linearRam.write(uy * 320 + ux, colour);
      break;
    default:
      break;
  }
}

// Outside the screen the answer is 0, which a caller cannot tell from a pixel of colour 0. Planar
// pixels are taken straight from the planes, so the latches stay as they were.
uint8_t VideoCard::Impl::getPixel(uint8_t page, int x, int y) {
  if (x < 0 || y < 0 || x >= mode.width || y >= mode.height) return 0;
  const auto ux = static_cast<uint32_t>(x);
  const auto uy = static_cast<uint32_t>(y);
  switch (mode.kind) {
    case ModeKind::Planar: {
      const auto offset = planarOffset(page, ux, uy);
      const int shift = 7 - (x & 7);
      uint8_t colour = 0;
      for (int p = 0; p < kPlaneCount; ++p) {
        // Plane p supplies bit p of the colour: a pixel set in planes 0 and 2 reads as 5.
        colour = static_cast<uint8_t>(colour | (((planar.plane(p, offset) >> shift) & 1) << p));
      }
      return colour;
    }
    case ModeKind::Cga4:
      return static_cast<uint8_t>(
          (colourRam.read(cgaRowOffset(y) + ux / 4) >> ((3 - (x & 3)) * 2)) & 3);
    case ModeKind::Cga2:
      return static_cast<uint8_t>((colourRam.read(cgaRowOffset(y) + ux / 8) >> (7 - (x & 7))) & 1);
    case ModeKind::Linear2:
      return static_cast<uint8_t>((linearRam.read(uy * 80 + ux / 8) >> (7 - (x & 7))) & 1);
    case ModeKind::Linear256:
      return linearRam.read(uy * 320 + ux);
    default:
      return 0;
  }
}

// Both `left` and `right` are included. The planar branch has no bounds check, so the cells must
// lie on the screen; the other modes are clipped by putPixel.
void VideoCard::Impl::fillGraphicsCells(uint8_t page, int row, int left, int right,
                                        uint8_t colour) {
  const int h = mode.charHeight;
  if (mode.kind == ModeKind::Planar) {
    const uint32_t fill = spreadPlanes(colour & 0x0F);
    for (int y = row * h; y < (row + 1) * h; ++y) {
      for (int c = left; c <= right; ++c) {
        // One cell is eight pixels in all four planes, stored whole without latches, bit mask or
        // map mask.
        planar.setCell(planarOffset(page, static_cast<uint32_t>(c) * 8, static_cast<uint32_t>(y)),
                       fill);
      }
    }
    return;
  }
  const int cellWidth = mode.width / mode.columns;
  for (int y = row * h; y < (row + 1) * h; ++y) {
    for (int x = left * cellWidth; x < (right + 1) * cellWidth; ++x) {
      // Bit 7 is cleared so that the fill replaces rather than XORs; with 256 colours it must
      // survive.
      putPixel(page, x, y,
               static_cast<uint8_t>(mode.kind == ModeKind::Linear256 ? colour : colour & 0x7F));
    }
  }
}

// Copies a single text row, so a caller moving several must order them so that no source row is
// overwritten before it is copied.
void VideoCard::Impl::copyGraphicsRow(uint8_t page, int fromRow, int toRow, int left, int right) {
  const int h = mode.charHeight;
  if (mode.kind == ModeKind::Planar) {
    for (int line = 0; line < h; ++line) {
      const auto from = static_cast<uint32_t>(fromRow * h + line);
      const auto to = static_cast<uint32_t>(toRow * h + line);
      for (int c = left; c <= right; ++c) {
        const uint32_t x = static_cast<uint32_t>(c) * 8;
        planar.setCell(planarOffset(page, x, to), planar.cell(planarOffset(page, x, from)));
      }
    }
    return;
  }
  const int cellWidth = mode.width / mode.columns;
  for (int line = 0; line < h; ++line) {
    for (int x = left * cellWidth; x < (right + 1) * cellWidth; ++x) {
      // The pixel read goes back through putPixel, so only the 256-colour mode may pass bit 7 on:
      // there a colour such as 90h has to arrive unchanged.
      putPixel(page, x, toRow * h + line,
               static_cast<uint8_t>(getPixel(page, x, fromRow * h + line) &
                                    (mode.kind == ModeKind::Linear256 ? 0xFF : 0x7F)));
    }
  }
}

}  // namespace mq::pc
