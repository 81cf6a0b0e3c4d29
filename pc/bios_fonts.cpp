// Placeholder glyphs until the generated font tables land.
#include "pc/bios_fonts.hpp"

namespace mq::pc {

const std::array<uint8_t, 256 * 8> kBiosFont8x8{};
const std::array<uint8_t, 256 * 14> kBiosFont8x14{};
const std::array<uint8_t, 256 * 16> kBiosFont8x16{};

}  // namespace mq::pc
