// The fill check of QFN glyphs over the range a program may draw them at:
// each glyph is modelled at every configuration of a grid and passes when
// its seeds paint no hole and reach every region of ink (see Region for the
// regions that count). A seed that lands outside the outline is no fault:
// the toolkit finds its fill reaching the glyph's box and paints nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/fontc/qfn_model.hpp"

namespace mq::fontc {

// The scales the full grid holds: every fraction n/d in lowest terms with
// d up to 8, from 1/4 to 4 (84 scales, steps of 1/56 to 1/8).
constexpr int kLargestDenominator = 8;
// Every whole angle from 0 to 359 degrees at each of those scales, smaller
// scales first: 30240 drawings of a glyph.
const std::vector<Config>& fullGrid();

// A drawing whose fills are wrong: ink left unfilled, or a hole painted.
struct CheckFailure {
  int code = 0;
  Config config;
  int unfilledPixels = 0;  // of the regions that must be filled
  int holePixels = 0;      // of the holes painted
  int inkPixels = 0;       // of all regions that must be filled
};
std::string describe(const CheckFailure& failure);

// One glyph (its data as in the file) at every configuration of the grid.
std::vector<CheckFailure> checkQfnGlyph(int code, const std::string& glyph,
                                        const std::vector<Config>& grid);
// Every glyph of a font (index 0 = code 32), spread over threads;
// `progress` hears how many glyphs are done, as the code 31 + that count.
std::vector<CheckFailure> checkQfnFont(const std::vector<std::string>& glyphs,
                                       const std::vector<Config>& grid,
                                       const std::function<void(int code)>& progress = {});

// The failure with the most pixels wrong for the glyph's ink; nullptr when
// there is none.
const CheckFailure* worstOf(const std::vector<CheckFailure>& failures);

}  // namespace mq::fontc
