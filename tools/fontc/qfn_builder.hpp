// Builds a QFN outline font: each glyph's contours flattened into moves and
// lines on the 0 to 63 grid, its advance width, and fill seeds chosen over
// the full grid of scales and angles (qfn_seeds, qfn_check).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/fontc/outline_source.hpp"
#include "tools/fontc/qfn_seeds.hpp"

namespace mq::fontc {

struct QfnOptions {
  int em = 52;         // grid units per em
  int baseline = 41;   // the grid row of the baseline
  int lastCode = 126;  // 126, or up to 254 for the extended set
};

// The glyph data of one character without seeds: advance, 0, outline pairs.
// Throws FontError when a point falls outside the grid.
std::string qfnOutline(const OutlineSource& font, int code, const QfnOptions& options);

// All glyphs from code 32, seeded over the full grid on a few threads;
// `progress` hears how many are done, as the code 31 + that count.
std::vector<std::string> buildQfnGlyphs(const OutlineSource& font, const QfnOptions& options,
                                        const std::function<void(int code)>& progress = {});

}  // namespace mq::fontc
