// LineVE, FilledBoxVE and BoxVE. The graphics controller does the colour
// and the function: set/reset is enabled for all four planes, so any byte
// written stores the colour, combined with the latches, in the bits of the
// bit mask. The bit mask register is selected once; each write then sends
// only its value to the data port, reads the byte (latches) and writes it.
// Depends on pc/, video/low_level_state.
#include "draw/lines.hpp"

#include <algorithm>
#include <bit>
#include <cstdlib>

#include "draw/controller.hpp"
#include "video/low_level_state.hpp"

namespace mq::draw {
namespace {

constexpr int16_t kLineBytesPerRow = 80;
constexpr int32_t kRunsFrom = 3;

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
  // `count` pixels down (or up) the column from here, ending below (or
  // above) the last.
  [[gnu::always_inline]] void writeColumn(int32_t length) {
    pixels.column(offset, bit, static_cast<uint32_t>(length), rowStep);
    offset = static_cast<uint16_t>(offset + length * rowStep);
  }
  // Moves the pixel bit one to the right or left, into the next or
  // previous byte when it wraps: a rotation, without a branch.
  template <bool kRight>
  bool atByteEdge() const {
    return bit == (kRight ? 0x01 : 0x80);
  }
  template <bool kRight>
  void stepColumn(bool step = true) {
    const auto moved = static_cast<uint8_t>(kRight ? (bit >> 1 | bit << 7) : (bit << 1 | bit >> 7));
    const int wrapped = kRight ? moved >> 7 : -(moved & 1);
    bit = step ? moved : bit;
    offset = static_cast<uint16_t>(offset + (step ? wrapped : 0));
  }
  void stepRow() { offset = static_cast<uint16_t>(offset + rowStep); }
};

// The runs of a Bresenham walk along its major axis, each ending where the
// walk steps diagonally (run-slice): every run but the first and the last
// is `whole` or `whole + 1` pixels long, the error at each diagonal step
// telling which. The first needs one division, the others a comparison.
class MajorRuns {
 public:
  explicit MajorRuns(const LineTerms& t) : twoMinor_(t.straight) {
    // The walk goes straight while the error is negative: 2 x minor each
    // step. The error at a diagonal step lies in 0 .. 2 x minor - 1.
    const int32_t straightSteps = t.error >= 0 ? 0 : (twoMinor_ - 1 - t.error) / twoMinor_;
    first_ = straightSteps + 1;
    atDiagonal_ = t.error + straightSteps * twoMinor_;
    // A diagonal step takes 2 x (major - minor) off the error.
    whole_ = -t.diagonal / twoMinor_ + 1;
    rest_ = -t.diagonal % twoMinor_;
  }
  int32_t first() const { return first_; }
  int32_t whole() const { return whole_; }
  // The diagonal steps of the walk: one for each pixel of the minor axis.
  int32_t diagonals() const { return twoMinor_ / 2; }
  // 1 when the next run is whole + 1 pixels long, else 0, found without
  // a branch; next() its length.
  [[gnu::always_inline]] int32_t nextExtra() {
    const int32_t after = atDiagonal_ - rest_;
    const auto extra = static_cast<int32_t>(static_cast<uint32_t>(after) >> 31);
    atDiagonal_ = after + (twoMinor_ & -extra);
    return extra;
  }
  [[gnu::always_inline]] int32_t next() { return whole_ + nextExtra(); }

 private:
  int32_t twoMinor_;
  int32_t first_ = 1;
  int32_t atDiagonal_ = 0;
  int32_t whole_ = 1;
  int32_t rest_ = 0;
};

// The walks are forced inline into drawLine, so that the walk and its Bus
// stay in registers.

// Pixel by pixel, for lines whose runs are short: x-major, the pixels of
// one byte and one row gather into one write; the walk's only branch is
// the write's, the steps select their terms.
template <bool kRight, class Walk>
[[gnu::always_inline]] inline void xMajorPixels(Walk& w) {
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

// y-major: every step changes row, one write per pixel.
template <bool kRight, class Walk>
[[gnu::always_inline]] inline void yMajorPixels(Walk& w) {
  for (;;) {
    w.write(w.bit);
    if (--w.count == 0) return;
    const bool diagonal = w.error >= 0;
    w.template stepColumn<kRight>(diagonal);
    w.error += diagonal ? w.diagonal : w.straight;
    w.stepRow();
  }
}

// x-major: each run lies in one row, one write for each byte it touches
// with the run's bits in it; kRight walks from bit 7 towards bit 0.
template <bool kRight, class Walk>
[[gnu::always_inline]] inline void xMajor(Walk& w) {
  MajorRuns runs{w};
  // The pixel's place in its byte, counted from the edge the walk leaves.
  int32_t place = kRight ? std::countl_zero(w.bit) : std::countr_zero(w.bit);
  int32_t left = w.count;
  int32_t run = runs.first();
  for (;;) {
    run = std::min(run, left);
    left -= run;
    int32_t end = place + run;
    auto bits = static_cast<uint8_t>(kRight ? 0xFFu >> place : 0xFFu << place);
    while (end > 8) {
      w.write(bits);
      w.offset = static_cast<uint16_t>(w.offset + (kRight ? 1 : -1));
      bits = kAllBits;
      end -= 8;
    }
    w.write(static_cast<uint8_t>(bits & (kRight ? 0xFF00u >> end : 0xFFu >> (8 - end))));
    if (left == 0) return;
    // The diagonal step: the next pixel, one row on.
    w.offset = static_cast<uint16_t>(w.offset + (end == 8 ? (kRight ? 1 : -1) : 0) + w.rowStep);
    place = end & 7;
    run = runs.next();
  }
}

// y-major: each run lies in one column, one write per pixel. The runs
// between the first and the last take their `whole` pixels in a loop of
// fixed length and the one more pixel a longer run has as a step taken or
// not, so that the walk's branches do not depend on the line's slope.
template <bool kRight, class Walk>
[[gnu::always_inline]] inline void yMajor(Walk& w) {
  MajorRuns runs{w};
  auto columnRun = [&w](int32_t pixels) {
    w.writeColumn(pixels);
    w.template stepColumn<kRight>();
  };
  // A run ends at each of the walk's diagonal steps, one for each pixel of
  // the minor axis: the first run, the runs between, then the last, which
  // takes what is left.
  int32_t left = w.count - runs.first();
  columnRun(runs.first());
  const auto between = static_cast<uint32_t>(std::max(runs.diagonals() - 1, 0));
  const auto end = w.pixels.template columnRuns<kRight>(w.offset, w.bit, w.rowStep, between,
                                                        static_cast<uint32_t>(runs.whole()),
                                                        [&runs] { return runs.nextExtra(); });
  w.offset = end.offset;
  w.bit = end.mask;
  left -= static_cast<int32_t>(end.steps);
  w.writeColumn(left);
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
  w.writeColumn(w.count);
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

// Each walk is a function of its own that works on a copy of its steps'
// state, field by field, so that the walk keeps that state in registers.
template <LineCase kWalk, bool kRuns, class Pixels>
[[gnu::noinline]] void walked(Pixels& steps, const LineTerms& terms) {
  Pixels pixels = steps;
  LineWalk<Pixels> w{pixels, terms};
  constexpr bool kRight = kWalk == LineCase::XMajorRight || kWalk == LineCase::YMajorRight;
  if constexpr (kWalk == LineCase::XMajorRight || kWalk == LineCase::XMajorLeft) {
    if constexpr (kRuns) {
      xMajor<kRight>(w);
    } else {
      xMajorPixels<kRight>(w);
    }
  } else if constexpr (kWalk == LineCase::YMajorRight || kWalk == LineCase::YMajorLeft) {
    if constexpr (kRuns) {
      yMajor<kRight>(w);
    } else {
      yMajorPixels<kRight>(w);
    }
  } else if constexpr (kWalk == LineCase::Horizontal) {
    horizontal(w);
  } else {
    vertical(w);
  }
  steps = pixels;
}

template <LineCase kWalk, class Pixels>
[[gnu::always_inline]] inline void walkRunsOrPixels(bool runs, Pixels& pixels,
                                                    const LineTerms& terms) {
  if (runs) {
    walked<kWalk, true>(pixels, terms);
  } else {
    walked<kWalk, false>(pixels, terms);
  }
}

template <class Pixels>
[[gnu::always_inline]] inline void walkLine(LineCase walk, Pixels& pixels, const LineTerms& terms) {
  // Runs of kRunsFrom pixels and more on average are walked run by run.
  const bool runs = terms.count - 1 >= kRunsFrom * (terms.straight / 2);
  switch (walk) {
    case LineCase::XMajorRight:
      walkRunsOrPixels<LineCase::XMajorRight>(runs, pixels, terms);
      break;
    case LineCase::XMajorLeft:
      walkRunsOrPixels<LineCase::XMajorLeft>(runs, pixels, terms);
      break;
    case LineCase::YMajorRight:
      walkRunsOrPixels<LineCase::YMajorRight>(runs, pixels, terms);
      break;
    case LineCase::YMajorLeft:
      walkRunsOrPixels<LineCase::YMajorLeft>(runs, pixels, terms);
      break;
    case LineCase::Horizontal:
      walked<LineCase::Horizontal, false>(pixels, terms);
      break;
    case LineCase::Vertical:
      walked<LineCase::Vertical, false>(pixels, terms);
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
