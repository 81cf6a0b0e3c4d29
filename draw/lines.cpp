// LineVE, FilledBoxVE and BoxVE. The graphics controller does the colour
// and the function: set/reset is enabled for all four planes, so any byte
// written stores the colour, combined with the latches, in the bits of the
// bit mask. The bit mask register is selected once; each write then sends
// only its value to the data port, reads the byte (latches) and writes it.
// Depends on pc/, video/low_level_state.
#include "draw/lines.hpp"

#include <algorithm>
#include <cstdlib>

#include "draw/controller.hpp"
#include "video/low_level_state.hpp"

namespace mq::draw {
namespace {

constexpr int16_t kLineBytesPerRow = 80;

// The line after classification: its start byte and its Bresenham terms.
struct LineTerms {
  uint16_t offset = 0;
  uint8_t bit = 0;
  int32_t error = 0;
  int32_t straight = 0;
  int32_t diagonal = 0;
  int32_t count = 0;
  int16_t rowStep = 0;
};

// The walk of a line's terms, drawing with the pixel steps of a
// pc::Bus::MaskedWrites (checked, or a stretch served at once).
template <class Pixels>
struct LineWalk : LineTerms {
  LineWalk(Pixels& steps, const LineTerms& terms) : LineTerms(terms), pixels(steps) {}
  Pixels& pixels;

  // The bit mask to the data port, then a read (the latches) and a write.
  [[gnu::always_inline]] void write(uint8_t mask) { pixels(offset, mask); }
  void stepRow() { offset = static_cast<uint16_t>(offset + rowStep); }
  template <bool kRight>
  bool atByteEdge() const {
    return bit == (kRight ? 0x01 : 0x80);
  }
  // Moves the pixel bit one to the right or left (when `step`), into the
  // next or previous byte when it wraps: a rotation, without a branch.
  template <bool kRight>
  void stepColumn(bool step = true) {
    const auto moved = static_cast<uint8_t>(kRight ? (bit >> 1 | bit << 7) : (bit << 1 | bit >> 7));
    const int wrapped = kRight ? moved >> 7 : -(moved & 1);
    bit = step ? moved : bit;
    offset = static_cast<uint16_t>(offset + (step ? wrapped : 0));
  }
};

// The walks are forced inline into drawLine, so that the walk and its Bus
// stay in registers.

// x-major: the pixels of one byte and one row gather into one write. The
// walk's only branch is the write's; the steps select their terms.
template <bool kRight, class Walk>
[[gnu::always_inline]] inline void xMajor(Walk& w) {
  uint8_t gathered = 0;
  for (;;) {
    gathered |= w.bit;
    if (--w.count == 0) break;
    const bool diagonal = w.error >= 0;
    if (diagonal || w.template atByteEdge<kRight>()) {
      w.write(gathered);
      gathered = 0;
    }
    w.template stepColumn<kRight>();
    w.offset = static_cast<uint16_t>(w.offset + (diagonal ? w.rowStep : 0));
    w.error += diagonal ? w.diagonal : w.straight;
  }
  w.write(gathered);
}

// y-major: every step changes row, one write per pixel; no branch but the
// loop's.
template <bool kRight, class Walk>
[[gnu::always_inline]] inline void yMajor(Walk& w) {
  for (;;) {
    w.write(w.bit);
    if (--w.count == 0) return;
    const bool diagonal = w.error >= 0;
    w.template stepColumn<kRight>(diagonal);
    w.error += diagonal ? w.diagonal : w.straight;
    w.stepRow();
  }
}

// Horizontal, rightward from the start point: the partial first byte, whole
// bytes while 8 pixels remain, then the partial last byte.
template <class Walk>
[[gnu::always_inline]] inline void horizontal(Walk& w) {
  uint8_t gathered = 0;
  while (w.count > 0 && w.bit != 0) {
    gathered |= w.bit;
    w.bit = static_cast<uint8_t>(w.bit >> 1);
    --w.count;
  }
  w.write(gathered);
  while (w.count >= 8) {
    ++w.offset;
    w.write(kAllBits);
    w.count -= 8;
  }
  if (w.count > 0) {
    ++w.offset;
    w.write(static_cast<uint8_t>(0xFF00u >> w.count));
  }
}

template <class Walk>
[[gnu::always_inline]] inline void vertical(Walk& w) {
  for (; w.count > 0; --w.count) {
    w.write(w.bit);
    w.stepRow();
  }
}

void setUpController(pc::Bus& m, int16_t colour) {
  gcWrite(m, GcMode, kWriteMode0);
  gcWrite(m, GcSetReset, lowByte(colour));
  gcWrite(m, GcDataRotate, highByte(colour));
  gcWrite(m, GcEnableSetReset, kEnableAllPlanes);
}

void restoreController(pc::Bus& m) {
  gcWrite(m, GcEnableSetReset, 0);
  gcWrite(m, GcDataRotate, kFunctionReplace);
  gcWrite(m, GcBitMask, kAllBits);
}

// The walk a line takes: by its major axis and the way it goes along x.
// A leftward horizontal line is drawn rightward from its other end.
enum class LineCase { XMajorRight, XMajorLeft, YMajorRight, YMajorLeft, Horizontal, Vertical };

struct Classified {
  LineCase walk = LineCase::Horizontal;
  bool down = false;
  int32_t major = 0;
  int32_t minor = 0;
  bool fromSecondPoint = false;
};

Classified classify(int32_t dx, int32_t dy) {
  Classified c;
  const bool right = dx > 0;
  c.down = dy > 0;
  c.fromSecondPoint = dy == 0 && dx < 0;
  dx = std::abs(dx);
  dy = std::abs(dy);
  c.major = std::max(dx, dy);
  c.minor = std::min(dx, dy);
  if (dy == 0) {
    c.walk = LineCase::Horizontal;
  } else if (dx == 0) {
    c.walk = LineCase::Vertical;
  } else if (dx >= dy) {
    c.walk = right ? LineCase::XMajorRight : LineCase::XMajorLeft;
  } else {
    c.walk = right ? LineCase::YMajorRight : LineCase::YMajorLeft;
  }
  return c;
}

// The lowest and highest offsets of the segment a walk can reach, as plain
// integers: from its start byte, its row steps (one for each row of dy)
// and its byte steps in the direction it goes.
struct OffsetRange {
  int32_t low = 0;
  int32_t high = 0;
};
OffsetRange offsetRange(const LineTerms& t, int32_t rows, bool rightward, uint16_t startX,
                        int32_t dx) {
  const int32_t bitIndex = startX & 7;
  const int32_t bytes = ((rightward ? bitIndex : 7 - bitIndex) + dx) >> 3;
  const int32_t rowReach = rows * t.rowStep;
  OffsetRange r{t.offset, t.offset};
  (rowReach < 0 ? r.low : r.high) += rowReach;
  (rightward ? r.high : r.low) += rightward ? bytes : -bytes;
  return r;
}

template <class Pixels>
[[gnu::always_inline]] inline void walkLine(LineCase walk, Pixels& pixels, const LineTerms& terms) {
  LineWalk<Pixels> w{pixels, terms};
  switch (walk) {
    case LineCase::XMajorRight:
      xMajor<true>(w);
      break;
    case LineCase::XMajorLeft:
      xMajor<false>(w);
      break;
    case LineCase::YMajorRight:
      yMajor<true>(w);
      break;
    case LineCase::YMajorLeft:
      yMajor<false>(w);
      break;
    case LineCase::Horizontal:
      horizontal(w);
      break;
    case LineCase::Vertical:
      vertical(w);
      break;
  }
}

void drawLine(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t colour) {
  pc::Bus m{pc::machine()};
  setUpController(m, colour);

  const Classified c = classify(int32_t{x2} - x1, int32_t{y2} - y1);
  const auto startX = static_cast<uint16_t>(c.fromSecondPoint ? x2 : x1);

  LineTerms t;
  t.offset = static_cast<uint16_t>(static_cast<uint16_t>(y1) * kLineBytesPerRow + (startX >> 3));
  t.bit = pixelBit(startX);
  t.error = 2 * c.minor - c.major;
  t.straight = 2 * c.minor;
  t.diagonal = 2 * c.minor - 2 * c.major;
  t.count = c.major + 1;
  t.rowStep = c.down ? kLineBytesPerRow : static_cast<int16_t>(-kLineBytesPerRow);

  const bool rightward = c.walk != LineCase::XMajorLeft && c.walk != LineCase::YMajorLeft;
  const int32_t dx = std::abs(int32_t{x2} - x1);
  const int32_t rows = std::abs(int32_t{y2} - y1);
  const OffsetRange range = offsetRange(t, rows, rightward, startX, dx);

  m.out(kGcIndexPort, GcBitMask);
  {
    pc::Bus::MaskedWrites pixels{m, video::lowLevel().DrawSegVE, kAllBits};
    // A line writes at most once a pixel.
    pixels.serve(static_cast<uint32_t>(t.count), range.low, range.high,
                 [&](auto& steps) { walkLine(c.walk, steps, t); });
  }
  restoreController(m);
}

}  // namespace

void LineVE(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t colour) {
  pc::machine().chargeRoutineCall();
  drawLine(x1, y1, x2, y2, colour);
}

void FilledBoxVE(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t colour) {
  pc::machine().chargeRoutineCall();
  const int16_t top = y1 < y2 ? y1 : y2;
  const int16_t bottom = y1 < y2 ? y2 : y1;
  for (int32_t y = top; y <= bottom; ++y) {
    drawLine(x1, static_cast<int16_t>(y), x2, static_cast<int16_t>(y), colour);
  }
}

void BoxVE(int16_t x1, int16_t y1, int16_t x2, int16_t y2, int16_t colour) {
  pc::machine().chargeRoutineCall();
  drawLine(x1, y1, x2, y1, colour);
  drawLine(x1, y2, x2, y2, colour);
  drawLine(x1, y1, x1, y2, colour);
  drawLine(x2, y1, x2, y2, colour);
}

}  // namespace mq::draw
