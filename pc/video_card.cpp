// The VideoCard's public surface: each call goes to the part of the card in
// pc/video/ that owns it.
#include "pc/video_card.hpp"

#include "pc/video/card.hpp"

namespace mq::pc {

VideoCard::VideoCard(Machine& machine, const Profile& profile)
    : impl_(std::make_unique<Impl>(machine, profile)) {}
VideoCard::~VideoCard() = default;

bool VideoCard::readMemory(uint32_t physical, uint8_t& value) {
  return impl_->readMemory(physical, value);
}
bool VideoCard::writeMemory(uint32_t physical, uint8_t value) {
  return impl_->writeMemory(physical, value);
}
bool VideoCard::readPort(uint16_t port, uint8_t& value) { return impl_->readPort(port, value); }
bool VideoCard::writePort(uint16_t port, uint8_t value) { return impl_->writePort(port, value); }
void VideoCard::videoBios(Regs& regs) { impl_->videoBios(regs); }
void VideoCard::render(Frame& frame) const { impl_->render(frame); }
std::string VideoCard::textScreen() const { return impl_->textScreen(); }
void VideoCard::powerOn() { impl_->powerOn(); }

}  // namespace mq::pc
