// The three INT 10h calls adapter detection makes, answered from the
// profile: AX=1A00h display combination, AH=12h BL=10h EGA information,
// AH=EFh the resident Hercules driver. Where the adapter's BIOS lacks the
// call, the registers come back unchanged.
#include "pc/video/card.hpp"

namespace mq::pc {

namespace {
constexpr uint8_t kDisplayCombinationAnswer = 0x1A;
constexpr uint8_t kSecondaryMonochrome = 0x01;  // an MDA-class card as the alternate display
constexpr uint8_t kEgaMemory256K = 0x03;
constexpr uint8_t kHerculesGraphicsCard = 0x01;
}  // namespace

void VideoCard::Impl::displayCombination(Regs& regs) {
  if (!profile.displayCombination) return;
  regs.al() = kDisplayCombinationAnswer;
  regs.bl() = *profile.displayCombination;
  regs.bh() = profile.hasHercules ? kSecondaryMonochrome : 0;
}

void VideoCard::Impl::egaInformation(Regs& regs) {
  if (!profile.egaInfo) return;
  regs.bh() = profile.egaInfo->monochrome;
  regs.bl() = kEgaMemory256K;
  regs.ch() = 0;
  regs.cl() = profile.egaInfo->switches;
}

void VideoCard::Impl::herculesDriver(Regs& regs) {
  if (!profile.hercDriver) return;
  regs.dl() = kHerculesGraphicsCard;
}

}  // namespace mq::pc
