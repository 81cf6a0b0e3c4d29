// Builds a GFN box font: each glyph rasterised onto the 16 x 16 grid, rid
// of the one-pixel nubs that hinting leaves on round sides, shifted so that
// its leftmost ink is column 0, and decomposed into few boxes (pairs of
// opposite corners); the record length is the longest glyph's, unless one
// is given.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/fontc/outline_source.hpp"

namespace mq::fontc {

constexpr int kGfnGrid = 16;

struct GfnOptions {
  int pixelSize = 12;    // the em in pixels
  int baseline = 11;     // the grid row just below the baseline
  int lastCode = 126;    // 126, or up to 254 for the extended set
  int recordLength = 0;  // 0: fit the longest glyph
};

// The covering boxes of a 16 x 16 ink grid (ink[y][x]), few and exact.
std::vector<uint8_t> boxesOf(const std::vector<std::vector<bool>>& ink);

// The whole file. Throws FontError for a glyph that does not fit the grid or
// needs a record longer than allowed.
std::vector<uint8_t> buildGfn(const OutlineSource& font, const GfnOptions& options);

// The glyphs' stroke strings of a GFN file's bytes (index 0 = code 32);
// throws FontError when the bytes are not a GFN file.
std::vector<std::string> readGfnGlyphs(const std::vector<uint8_t>& file);

}  // namespace mq::fontc
