// The pixel group of the benchmarks: every pixel of a 199 x 79 area read
// and rewritten one colour up, three passes, with BASIC's POINT and PSET,
// with GetPointVE and DrawPointVE, through the pixel cache with GetCacheVE
// and ReDrawVE, and a byte at a time with PaintByte and PaintBits.
#include "basic/basic.hpp"
#include "demo/benchmarks.hpp"
#include "draw/pixels.hpp"
#include "text/drawtext.hpp"

namespace mq::demo::benchmarks {
namespace {

constexpr int kPasses = 3;
constexpr int kUpperTop = 81, kUpperBottom = 159;
constexpr int kLowerTop = 201, kLowerBottom = 279;
constexpr int kLeftFirst = 71, kLeftLast = 269;
constexpr int kRightFirst = 341, kRightLast = 539;
// The byte columns over x 336 to 543: the first and last hold the area's
// edges (x 341 to 343 and 536 to 539), the ones between lie inside it.
constexpr int16_t kFirstByte = 43, kLastByte = 68;
constexpr int16_t kFirstByteBits = 0x07, kLastByteBits = 0xF0;
constexpr int kLabelColour = 9;
constexpr int kPixelCount = kPasses * (kUpperBottom - kUpperTop + 1) * (kLeftLast - kLeftFirst + 1);

void label(int x, int y, const std::string& text) {
  text::DrawGfnText(x, y, text, 0, kLabelColour, 1.0);
}

namespace work = basic::work;

// Runs row(pass, y) over the passes and rows, stopping after a row once a
// key waits; each pass and row is charged as the BASIC loop's NEXT.
template <class Row>
void runRows(int top, int bottom, Row row) {
  for (int pass = 0; pass < kPasses; ++pass) {
    basic::Charge(work::kForNextStep);
    for (int y = top; y <= bottom; ++y) {
      basic::Charge(work::kForNextStep);
      row(pass, y);
      if (keyWaiting()) return;
    }
  }
}

int32_t timeBasic() {
  label(140, 105, "BASIC's");
  label(106, 125, "POINT and PSET");
  return timeTest(true, [] {
    runRows(kUpperTop, kUpperBottom, [](int, int y) {
      for (int x = kLeftFirst; x <= kLeftLast; ++x) {
        basic::Charge(work::kForNextStep + work::kIntegerArgument);
        const int c = basic::Point(x, y);
        basic::Pset(basic::Coord(x, y), c + 1);
      }
    });
  });
}

int32_t timePoints() {
  label(370, 105, "GetPointVE% and");
  label(380, 125, "DrawPointVE%");
  return timeTest(false, [] {
    runRows(kUpperTop, kUpperBottom, [](int, int y) {
      for (int x = kRightFirst; x <= kRightLast; ++x) {
        basic::Charge(work::kForNextStep + work::kIntegerArgument);
        const auto px = static_cast<int16_t>(x), py = static_cast<int16_t>(y);
        const int16_t c = draw::GetPointVE(px, py);
        draw::DrawPointVE(px, py, static_cast<int16_t>(c + 1));
      }
    });
  });
}

int32_t timeCache() {
  label(100, 225, "GetCacheVE% and");
  label(130, 245, "ReDrawVE");
  return timeTest(false, [] {
    runRows(kLowerTop, kLowerBottom, [](int, int y) {
      for (int x = kLeftFirst; x <= kLeftLast; ++x) {
        basic::Charge(work::kForNextStep + work::kIntegerArgument);
        const int16_t c = draw::GetCacheVE(static_cast<int16_t>(x), static_cast<int16_t>(y));
        draw::ReDrawVE(static_cast<int16_t>(c + 1));
      }
    });
  });
}

// Colour p becomes p + 1, and the labels' colour 9 + p becomes 10 + p.
int32_t timeBytes() {
  label(390, 225, "PaintByte and");
  label(410, 245, "PaintBits");
  return timeTest(false, [] {
    runRows(kLowerTop, kLowerBottom, [](int pass, int y) {
      const auto p = static_cast<int16_t>(pass), row = static_cast<int16_t>(y);
      const auto next = static_cast<int16_t>(p + 1);
      basic::Charge(2 * work::kIntegerArgument);
      draw::PaintBits(kFirstByte, row, kFirstByteBits, p, next);
      for (int16_t b = kFirstByte + 1; b < kLastByte; ++b) {
        basic::Charge(work::kForNextStep + 3 * work::kIntegerArgument);
        draw::PaintByte(b, row, p, next);
        draw::PaintByte(b, row, static_cast<int16_t>(p + kLabelColour),
                        static_cast<int16_t>(next + kLabelColour));
      }
      draw::PaintBits(kLastByte, row, kLastByteBits, p, next);
    });
  });
}

int32_t timeBareLoops() {
  return timeTest(false, [] {
    runRows(kLowerTop, kLowerBottom, [](int, int) {
      for (int x = kLeftFirst; x <= kLeftLast; ++x) {
        basic::Charge(work::kForNextStep);
      }
    });
  });
}

}  // namespace

void runPixelGroup() {
  const GroupEnding ending{
      15,
      kAbortText,
      kAbortWidth,
      {{13, 15, 262}, {13, 51, 183}, {22, 15, 168}, {22, 51, 26}, {23, 49, 24}},
      "Press any key to perform next text"};
  flushKeyboard();
  basic::Cls();
  printHeader();
  printSkipNote(23, "   Press any key to skip tests    ");
  PixelBoxes();
  printTitle(19, "Testing the speed of changing" + basic::Str(static_cast<int32_t>(kPixelCount)) +
                     " pixels");
  printTime(13, 15, timeBasic());
  printTime(13, 51, timePoints());
  printTime(22, 15, timeCache());
  printTime(22, 51, timeBytes());
  printOverhead(timeBareLoops());
  finishGroup(ending, showAbort(ending));
}

}  // namespace mq::demo::benchmarks
