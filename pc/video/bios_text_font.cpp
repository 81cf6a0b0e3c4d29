// INT 10h AH=11h AL=11h, 12h and 14h: the text mode takes the ROM's 8x14,
// 8x8 or 8x16 characters, and as many rows as the screen's scan lines hold
// of them (43 of 8 lines on an EGA's 350, 50 on a VGA's 400); the cursor,
// the page size and the BIOS data follow. Outside the EGA and VGA text
// modes nothing changes.
#include <algorithm>

#include "pc/machine.hpp"
#include "pc/video/card.hpp"
#include "pc/video_bios_functions.hpp"

namespace mq::pc {

using namespace video;

namespace {

constexpr uint8_t kLoad8x14 = 0x11;
constexpr uint8_t kLoad8x16 = 0x14;
constexpr uint8_t kScanLineMask = 0x1F;
constexpr uint32_t kPageRounding = 0x100;
constexpr uint32_t kTextMemory = 0x8000;  // B800h to BFFFh
constexpr uint8_t kMaxTextPages = 8;

}  // namespace

void VideoCard::Impl::loadTextFont(Regs& regs) {
  if (!kind.extendedBios || mode.kind != ModeKind::Text) return;
  const uint8_t height = regs.al() == kLoad8x14                             ? 14
                         : regs.al() == vbios::kLoad8x8                     ? 8
                         : regs.al() == kLoad8x16 && kind.readableRegisters ? 16
                                                                            : 0;
  if (height == 0) return;
  const int scanLines = mode.rows * mode.charHeight;
  mode.charHeight = height;
  mode.rows = static_cast<uint8_t>(scanLines / height);
  const uint32_t bytes = uint32_t{mode.rows} * mode.columns * 2;
  mode.pageSize =
      static_cast<uint16_t>((bytes + kPageRounding - 1) / kPageRounding * kPageRounding);
  mode.pages = static_cast<uint8_t>(std::min<uint32_t>(kMaxTextPages, kTextMemory / mode.pageSize));
  Crtc& controller = biosCrtc();
  controller.registers[CrtcMaximumScanLine] = static_cast<uint8_t>(
      (controller.registers[CrtcMaximumScanLine] & ~kScanLineMask) | (height - 1));
  setBiosByte(bda::kRowsMinusOne, static_cast<uint8_t>(mode.rows - 1));
  setBiosWord(bda::kCharHeight, height);
  setBiosWord(bda::kPageSize, mode.pageSize);
  setCursorShape(static_cast<uint8_t>(height - 2), static_cast<uint8_t>(height - 1));
  shadow.assign(static_cast<size_t>(mode.rows) * mode.columns, 0);
}

}  // namespace mq::pc
