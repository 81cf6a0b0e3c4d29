// Builds a QFN outline font: each glyph's contours flattened into moves and
// lines on the 0 to 63 grid, its advance width, and fill seeds chosen by
// drawing the outline on the emulated machine at every scale and angle the
// demonstration uses: a seed may land on the outline (it then paints
// nothing) or inside ink, never outside or in a hole; seeds are added until
// every ink region is reached.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/fontc/glyph_canvas.hpp"
#include "tools/fontc/outline_source.hpp"

namespace mq::fontc {

constexpr int kQfnGrid = 64;

struct QfnOptions {
  int em = 52;         // grid units per em
  int baseline = 41;   // the grid row of the baseline
  int lastCode = 126;  // 126, or up to 254 for the extended set
};

// The glyph data of one character without seeds: advance, 0, outline pairs.
// Throws FontError when a point falls outside the grid.
std::string qfnOutline(const OutlineSource& font, int code, const QfnOptions& options);

// The same data with fill entries appended; throws FontError naming the
// glyph when some ink region cannot be reached safely.
std::string withSeeds(GlyphCanvas& canvas, int code, const std::string& outline);

// All glyphs from code 32; `progress` hears each code.
std::vector<std::string> buildQfnGlyphs(GlyphCanvas& canvas, const OutlineSource& font,
                                        const QfnOptions& options,
                                        const std::function<void(int code)>& progress = {});

}  // namespace mq::fontc
