// The VideoCard's public surface: each call goes to the part of the card in
// pc/video/ that owns it. The bus calls are in pc/video/card.cpp, beside
// the decode they lead to.
#include "pc/video_card.hpp"

#include "pc/video/card.hpp"

namespace mq::pc {

VideoCard::VideoCard(Machine& machine, const Profile& profile)
    : impl_(std::make_unique<Impl>(machine, profile)) {}
VideoCard::~VideoCard() = default;

void VideoCard::videoBios(Regs& regs) { impl_->videoBios(regs); }
void VideoCard::render(Frame& frame) const { impl_->render(frame); }
std::string VideoCard::textScreen() const { return impl_->textScreen(); }

bool VideoCard::showsText() const { return impl_->showsText(); }
void VideoCard::powerOn() { impl_->powerOn(); }

}  // namespace mq::pc
