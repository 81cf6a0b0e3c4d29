// INT 10h AH=10h (palette registers and DAC), AH=0Bh (the CGA palette) and
// AX=1130h (font information). The EGA has palette registers but no DAC and
// cannot read its registers back; the MCGA has a DAC and no palette registers.
#include "pc/machine.hpp"
#include "pc/video/card.hpp"

namespace mq::pc {

using namespace video;

namespace {
constexpr uint8_t kPaletteAndOverscan = 17;
}  // namespace

void VideoCard::Impl::paletteService(Regs& regs) {
  const bool attributes = kind.attributeController;
  const bool readable = kind.readableRegisters;
  const bool hasDac = kind.hasDac();
  const uint32_t table = Machine::physical(regs.es, regs.dx);
  switch (regs.al()) {
    case 0x00:
      if (!attributes) return;
      if (regs.bl() < kAcPaletteCount) ac.write(regs.bl(), regs.bh());
      if (regs.bl() == AcOverscan) ac.write(AcOverscan, regs.bh());
      break;
    case 0x01:
      if (attributes) ac.write(AcOverscan, regs.bh());
      break;
    case 0x02:
      if (!attributes) return;
      for (uint8_t i = 0; i < kAcPaletteCount; ++i) ac.write(i, machine.peek(table + i));
      ac.write(AcOverscan, machine.peek(table + kAcPaletteCount));
      break;
    case 0x03:
      if (!attributes) return;
      ac.write(AcModeControl, regs.bl() ? static_cast<uint8_t>(ac.modeControl | kAcBlinkEnable)
                                        : static_cast<uint8_t>(ac.modeControl & ~kAcBlinkEnable));
      break;
    case 0x07:
      if (readable && regs.bl() <= AcColourSelect) regs.bh() = ac.read(regs.bl());
      break;
    case 0x08:
      if (readable) regs.bh() = ac.overscan;
      break;
    case 0x09:
      if (!readable) return;
      for (uint8_t i = 0; i < kPaletteAndOverscan; ++i) {
        machine.poke(table + i, i < kAcPaletteCount ? ac.palette[i] : ac.overscan);
      }
      break;
    case 0x10:
      if (hasDac) dac.set(regs.bx, regs.dh(), regs.ch(), regs.cl());
      break;
    case 0x12:
      if (!hasDac) return;
      for (uint32_t i = 0; i < regs.cx; ++i) {
        const uint32_t at = table + 3 * i;
        dac.set(static_cast<int>((regs.bx + i) & 0xFF), machine.peek(at), machine.peek(at + 1),
                machine.peek(at + 2));
      }
      break;
    case 0x15:
      if (!hasDac) return;
      {
        const DacColour& c = dac.colours[regs.bx & 0xFF];
        regs.dh() = c.red;
        regs.ch() = c.green;
        regs.cl() = c.blue;
      }
      break;
    case 0x17:
      if (!hasDac) return;
      for (uint32_t i = 0; i < regs.cx; ++i) {
        const DacColour& c = dac.colours[(regs.bx + i) & 0xFF];
        machine.poke(table + 3 * i, c.red);
        machine.poke(table + 3 * i + 1, c.green);
        machine.poke(table + 3 * i + 2, c.blue);
      }
      break;
    default:
      break;
  }
}

// AH=0Bh: BH=0 sets the background (the border in text modes), BH=1 chooses
// palette 0 (green, red, brown) or 1 (cyan, magenta, white) of mode 04h.
void VideoCard::Impl::setCgaPalette(Regs& regs) {
  if (!kind.colourText) return;
  if (regs.bh() == 0) {
    cgaColourSelect = static_cast<uint8_t>((cgaColourSelect & 0xE0) | (regs.bl() & 0x1F));
  } else if (regs.bh() == 1) {
    cgaColourSelect = (regs.bl() & 1)
                          ? static_cast<uint8_t>(cgaColourSelect | kCgaColourSelectPalette1)
                          : static_cast<uint8_t>(cgaColourSelect & ~kCgaColourSelectPalette1);
  } else {
    return;
  }
  if (!kind.attributeController || mode.graphics() == false) return;
  // The EGA/VGA BIOS puts the CGA choice into the attribute palette.
  const uint8_t background = cgaColourSelect & 0x0F;
  ac.write(0, static_cast<uint8_t>((background & 0x07) | ((background & 0x08) << 1)));
  if (mode.kind == ModeKind::Cga4) {
    const bool palette1 = (cgaColourSelect & kCgaColourSelectPalette1) != 0;
    const uint8_t bright = (cgaColourSelect & kCgaColourSelectBright) ? 0x38 : 0x00;
    const std::array<uint8_t, 3> base = palette1 ? std::array<uint8_t, 3>{0x03, 0x05, 0x07}
                                                 : std::array<uint8_t, 3>{0x02, 0x04, 0x06};
    for (uint8_t i = 0; i < 3; ++i) {
      ac.write(static_cast<uint8_t>(i + 1), static_cast<uint8_t>(base[i] | bright));
    }
  }
}

// AX=1130h: ES:BP the font BH asks for, CX the character height of the
// current mode, DL its rows minus one.
void VideoCard::Impl::fontInformation(Regs& regs) {
  if (!kind.extendedBios) return;
  uint16_t segment = kRomSegment;
  uint16_t offset = 0;
  switch (regs.bh()) {
    case 0x01:
      offset = machine.peekWord(kVectorGraphicsFont);
      segment = machine.peekWord(kVectorGraphicsFont + 2);
      break;
    case 0x02:
      offset = kFont8x14Offset;
      break;
    case 0x03:
      offset = kFont8x8Offset;
      break;
    case 0x04:
      offset = static_cast<uint16_t>(kFont8x8Offset + 128 * 8);
      break;
    case 0x06:
      offset = kFont8x16Offset;
      break;
    default:
      return;
  }
  regs.es = segment;
  regs.bp = offset;
  regs.cx = biosWord(bda::kCharHeight);
  regs.dl() = biosByte(bda::kRowsMinusOne);
}

}  // namespace mq::pc
