// Placeholder card: an open bus until the display hardware lands.
#include "pc/video_card.hpp"

namespace mq::pc {

struct VideoCard::Impl {};

VideoCard::VideoCard(Machine&, const Profile&) : impl_(std::make_unique<Impl>()) {}
VideoCard::~VideoCard() = default;
bool VideoCard::readMemory(uint32_t, uint8_t&) { return false; }
bool VideoCard::writeMemory(uint32_t, uint8_t) { return false; }
bool VideoCard::readPort(uint16_t, uint8_t&) { return false; }
bool VideoCard::writePort(uint16_t, uint8_t) { return false; }
void VideoCard::videoBios(Regs&) {}
void VideoCard::render(Frame& frame) const { frame.resize(640, 350); }
std::string VideoCard::textScreen() const { return {}; }
void VideoCard::powerOn() {}

}  // namespace mq::pc
