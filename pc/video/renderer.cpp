// The picture the monitor shows.
#include "pc/video/card.hpp"

namespace mq::pc {

void VideoCard::Impl::render(Frame& frame) const { frame.resize(640, 350); }

}  // namespace mq::pc
