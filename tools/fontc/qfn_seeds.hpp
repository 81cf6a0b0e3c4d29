// Fill seeds for a QFN glyph, chosen over a grid of scales and angles on
// the glyph model: seeds are added while one puts right more pixels (ink it
// fills) than it puts wrong (holes it paints). A seed that lands outside
// the outline paints nothing, so it costs nothing.
#pragma once

#include <string>
#include <vector>

#include "tools/fontc/qfn_model.hpp"

namespace mq::fontc {

// The glyph data (advance, 0, outline pairs) with fill entries appended.
std::string withSeeds(const std::string& outline, const std::vector<Config>& grid);

}  // namespace mq::fontc
