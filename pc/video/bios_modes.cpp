// The rows of a mode in its memory.
#include "pc/video/bios_modes.hpp"

namespace mq::pc::video {

int ModeInfo::bytesPerRow() const {
  switch (kind) {
    case ModeKind::Text:
    case ModeKind::MonoText:
      return columns * 2;
    case ModeKind::Planar:
      return width / 8;
    case ModeKind::Cga4:
    case ModeKind::Cga2:
    case ModeKind::Linear2:
      return 80;
    case ModeKind::Linear256:
      return 320;
  }
  return 80;
}

}  // namespace mq::pc::video
