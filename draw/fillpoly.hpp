// FillPoly, the procedure of module FILLPOLY: fills a four-cornered polygon
// whose two sides are monotone in y, walking them from corner 2 to corner 3
// (A: 2 -> 1 -> 3, B: 2 -> 4 -> 3), plotting their pixels with BASIC's PSET
// and joining the two walkers with one LineVE span on every new row.
//
//   int16_t x1 = 150, y1 = 60, x2 = 100, y2 = 10, x3 = 100, y3 = 110, x4 = 50, y4 = 60, c = 4;
//   FillPoly(x1, y1, x2, y2, x3, y3, x4, y4, c);
#pragma once

#include <cstdint>

namespace mq::draw {

// Fill colour = colour MOD 16 (negative stays negative, so -1 is colour 15
// under XOR); edges in colour 15, or in the fill colour when
// VideoData[kSlotPolyOutlineInFill] is nonzero. On Hercules and CGA 640 x
// 200 (kDisplayHercules, kDisplayCga640) the fill
// is 0 and the edges 15. A walker that has used up its second edge stays on
// its end corner, so every polygon, monotone or not, ends.
void FillPoly(int16_t& x1, int16_t& y1, int16_t& x2, int16_t& y2, int16_t& x3, int16_t& y3,
              int16_t& x4, int16_t& y4, int16_t& colour);

}  // namespace mq::draw
