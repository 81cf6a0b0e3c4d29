// LineVE, BoxVE and FilledBoxVE for callers that compute in plain ints:
// each argument becomes the 16-bit word the routine takes, wrapping as
// BASIC's integers do.
//
//   draw::plain::filledBox(x, y, x + w, y + h, colour);
//
// Depends on draw/lines, basic/numbers.
#pragma once

#include "basic/numbers.hpp"
#include "draw/lines.hpp"

namespace mq::draw::plain {

inline void line(int x1, int y1, int x2, int y2, int colour) {
  LineVE(basic::Wrap16(x1), basic::Wrap16(y1), basic::Wrap16(x2), basic::Wrap16(y2),
         basic::Wrap16(colour));
}
inline void box(int x1, int y1, int x2, int y2, int colour) {
  BoxVE(basic::Wrap16(x1), basic::Wrap16(y1), basic::Wrap16(x2), basic::Wrap16(y2),
        basic::Wrap16(colour));
}
inline void filledBox(int x1, int y1, int x2, int y2, int colour) {
  FilledBoxVE(basic::Wrap16(x1), basic::Wrap16(y1), basic::Wrap16(x2), basic::Wrap16(y2),
              basic::Wrap16(colour));
}

}  // namespace mq::draw::plain
