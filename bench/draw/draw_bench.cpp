// Speed of the drawing primitives, each beside the peer it is judged against
// in the same run (bench/peers.hpp prints the pairs' ratios at the end):
//   LineVE over the benchmark tour's random lines and over long steep and
//   shallow lines, against SDL2_gfx's lineColor on the 32-bit ARGB8888
//   surface its users draw on (through SDL's software renderer, flushed in
//   each iteration), and against a plain Bresenham into a linear buffer of
//   one byte a pixel. SDL2_gfx on an 8-bit surface is kept beside it, with
//   the 16 EGA colours in its palette: there each call's colour costs SDL a
//   search of the palette for the nearest entry, which stops at the exact
//   match, so the figure is that search plus one byte a pixel;
//   BASIC's LINE over the tour's lines, against LineVE;
//   CopyBlockVE of a whole page against memcpy of the bytes it moves;
//   DrawPointVE, GetPointVE and PaintByte per call, against the same work
//   on a linear buffer of one byte a pixel.
// The line benchmarks count pixels as items. Each benchmark also reports, as
// counters, the emulated bus operations its workload makes (ports, video
// bytes, BIOS data bytes, statements), which is what the demonstration's
// timed tests measure.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "basic/graphics.hpp"
#include "bench/counting_speed.hpp"
#include "bench/peers.hpp"
#include "draw/blocks.hpp"
#include "draw/lines.hpp"
#include "draw/pixels.hpp"
#include "pc/run.hpp"
#include "pc/video/palettes.hpp"
#include "video/pages.hpp"

#ifdef MQ_HAVE_SDL2_GFX
#include <SDL.h>
#include <SDL2_gfxPrimitives.h>
#endif

namespace {

namespace pc = mq::pc;
namespace draw = mq::draw;

constexpr int kWidth = 640;
constexpr int kHeight = 350;
constexpr int kTourLines = 1000;  // rows of the tour's line table
constexpr int kTourLineCalls = 5000;
constexpr int kLongLines = 32;
constexpr int kBoxLeft = 341;  // the tour's right box, where LineVE draws
constexpr int kBoxTop = 81;
constexpr int kRowBytes = 80;

struct Line {
  int16_t x1, y1, x2, y2;
  int64_t pixels() const { return std::max(std::abs(x2 - x1), std::abs(y2 - y1)) + 1; }
};
using LineSet = const std::vector<Line>& (*)();

// The tour's 5000 calls: its table of 1000 lines, four coordinates 0 to
// 198 each moved into its box, drawn five times over.
const std::vector<Line>& tourLines() {
  static const std::vector<Line> lines = [] {
    std::mt19937 random(1234);
    std::uniform_int_distribution<int> coordinate(0, 198);
    std::vector<Line> table;
    for (int i = 0; i < kTourLines; ++i) {
      table.push_back({static_cast<int16_t>(coordinate(random) + kBoxLeft),
                       static_cast<int16_t>(coordinate(random) + kBoxTop),
                       static_cast<int16_t>(coordinate(random) + kBoxLeft),
                       static_cast<int16_t>(coordinate(random) + kBoxTop)});
    }
    std::vector<Line> calls;
    for (int i = 0; i < kTourLineCalls; ++i)
      calls.push_back(table[static_cast<size_t>(i % kTourLines)]);
    return calls;
  }();
  return lines;
}

// Lines across the whole screen, every other one drawn the other way:
// shallow ones from side to side, 120 rows down, and steep ones from top
// to bottom, 90 pixels across.
std::vector<Line> longLines(bool steep) {
  std::vector<Line> set;
  for (int i = 0; i < kLongLines; ++i) {
    const auto from = static_cast<int16_t>(steep ? i * 17 : i * 7);
    const auto to = static_cast<int16_t>(from + (steep ? 90 : 120));
    const bool back = i % 2 == 1;
    constexpr int16_t kRight = kWidth - 1, kBottom = kHeight - 1;
    set.push_back(steep ? Line{back ? to : from, 0, back ? from : to, kBottom}
                        : Line{back ? kRight : int16_t{0}, from, back ? int16_t{0} : kRight, to});
  }
  return set;
}
const std::vector<Line>& longShallowLines() {
  static const std::vector<Line> lines = longLines(false);
  return lines;
}
const std::vector<Line>& longSteepLines() {
  static const std::vector<Line> lines = longLines(true);
  return lines;
}

int64_t pixelsOf(const std::vector<Line>& lines) {
  int64_t pixels = 0;
  for (const Line& l : lines) pixels += l.pixels();
  return pixels;
}

// A machine in the EGA 640 x 350 16-colour mode, made current.
struct EgaScreen {
  explicit EgaScreen(const pc::SpeedProfile& speed = pc::SpeedProfile::named("at"))
      : machine{pc::Profile::named("vga"), speed} {
    pc::Regs regs;
    regs.ax = 0x0010;
    machine.int86(0x10, regs);
  }
  pc::Machine machine;
  pc::Run run{machine};
  pc::RunScope scope{run};
};

// Runs a workload once on a fresh screen for each kind of operation and
// reports the counts.
template <class Workload>
void countBusOperations(benchmark::State& state, Workload&& workload) {
  const struct {
    const char* name;
    uint32_t pc::SpeedProfile::*kind;
  } kinds[] = {{"ports", &pc::SpeedProfile::portNs},
               {"videoBytes", &pc::SpeedProfile::videoByteNs},
               {"dataBytes", &pc::SpeedProfile::memoryByteNs},
               {"statements", &pc::SpeedProfile::statementNs}};
  for (const auto& k : kinds) {
    EgaScreen screen{mq::bench::counting(k.kind)};
    const uint64_t before = screen.machine.clock().nowNs();
    workload();
    state.counters[k.name] = static_cast<double>(screen.machine.clock().nowNs() - before);
  }
}

// The lines through LineVE, colours cycling 0 to 15.
void lineVE(const std::vector<Line>& lines) {
  for (size_t i = 0; i < lines.size(); ++i) {
    const Line& l = lines[i];
    draw::LineVE(l.x1, l.y1, l.x2, l.y2, static_cast<int16_t>(i % 16));
  }
}

// The same lines through BASIC's LINE statement in SCREEN 9.
void basicLine(const std::vector<Line>& lines) {
  mq::basic::Screen(9);
  for (size_t i = 0; i < lines.size(); ++i) {
    const Line& l = lines[i];
    mq::basic::Line({static_cast<double>(l.x1), static_cast<double>(l.y1)},
                    {static_cast<double>(l.x2), static_cast<double>(l.y2)},
                    static_cast<int>(i % 16));
  }
}

void BM_LineVE(benchmark::State& state, LineSet set) {
  EgaScreen screen;
  const auto& lines = set();
  for (auto _ : state) lineVE(lines);
  state.SetItemsProcessed(state.iterations() * pixelsOf(lines));
  countBusOperations(state, [&] { lineVE(lines); });
}
BENCHMARK_CAPTURE(BM_LineVE, TourLines, tourLines)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LineVE, LongShallowLines, longShallowLines)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LineVE, LongSteepLines, longSteepLines)->Unit(benchmark::kMicrosecond);

void BM_BasicLine(benchmark::State& state, LineSet set) {
  EgaScreen screen;
  const auto& lines = set();
  for (auto _ : state) basicLine(lines);
  state.SetItemsProcessed(state.iterations() * pixelsOf(lines));
  countBusOperations(state, [&] { basicLine(lines); });
}
BENCHMARK_CAPTURE(BM_BasicLine, TourLines, tourLines)->Unit(benchmark::kMillisecond);

// The same Bresenham walk into one byte per pixel, the anchor of a line
// drawn without any hardware in the way.
void linearBresenham(std::vector<uint8_t>& pixels, const Line& l, uint8_t colour) {
  const int dx = std::abs(l.x2 - l.x1);
  const int dy = std::abs(l.y2 - l.y1);
  const int sx = l.x2 < l.x1 ? -1 : 1;
  const int sy = l.y2 < l.y1 ? -1 : 1;
  const bool yMajor = dy > dx;
  const int major = yMajor ? dy : dx;
  const int minor = yMajor ? dx : dy;
  int error = 2 * minor - major;
  int x = l.x1;
  int y = l.y1;
  for (int count = major + 1; count > 0; --count) {
    pixels[static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)] = colour;
    if (error >= 0) {
      x += sx;
      y += sy;
      error += 2 * minor - 2 * major;
    } else {
      (yMajor ? y : x) += yMajor ? sy : sx;
      error += 2 * minor;
    }
  }
}

void BM_LinearBresenham(benchmark::State& state, LineSet set) {
  std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight, 0);
  const auto& lines = set();
  for (auto _ : state) {
    for (size_t i = 0; i < lines.size(); ++i)
      linearBresenham(pixels, lines[i], static_cast<uint8_t>(i % 16));
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * pixelsOf(lines));
}
BENCHMARK_CAPTURE(BM_LinearBresenham, TourLines, tourLines)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LinearBresenham, LongShallowLines, longShallowLines)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LinearBresenham, LongSteepLines, longSteepLines)
    ->Unit(benchmark::kMicrosecond);

const bool kLinesJudged = [] {
  for (const char* set : {"TourLines", "LongShallowLines", "LongSteepLines"}) {
    const std::string ours = std::string("BM_LineVE/") + set;
    mq::bench::judge(ours, std::string("BM_Sdl2GfxLineArgb8888/") + set);
    mq::bench::judge(ours, std::string("BM_LinearBresenham/") + set);
  }
  mq::bench::judge("BM_LineVE/TourLines", "BM_Sdl2GfxLineIndex8/TourLines");
  mq::bench::judge("BM_BasicLine/TourLines", "BM_LineVE/TourLines");
  return true;
}();

#ifdef MQ_HAVE_SDL2_GFX
// A surface of the screen's size in one pixel format, with SDL's software
// renderer drawing into it; an 8-bit surface gets the EGA's 16 colours.
class SdlCanvas {
 public:
  explicit SdlCanvas(Uint32 format) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, SDL_BITSPERPIXEL(format), format);
    if (surface_ == nullptr) return;
    if (surface_->format->palette != nullptr) {
      std::array<SDL_Color, 16> colours{};
      for (int i = 0; i < 16; ++i) {
        const auto rgba = rgbaOf(i);
        colours[i] = {static_cast<Uint8>(rgba), static_cast<Uint8>(rgba >> 8),
                      static_cast<Uint8>(rgba >> 16), 0xFF};
      }
      SDL_SetPaletteColors(surface_->format->palette, colours.data(), 0, 16);
    }
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
  }
  ~SdlCanvas() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
  }
  SdlCanvas(const SdlCanvas&) = delete;
  SdlCanvas& operator=(const SdlCanvas&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  const void* pixels() const { return surface_->pixels; }

  // The EGA colour as lineColor takes it: red in the low byte, opaque.
  static Uint32 rgbaOf(int index) {
    const auto c = pc::video::egaColour(pc::video::kEgaDefaultPalette[static_cast<size_t>(index)]);
    return 0xFF000000u | Uint32{pc::video::expand6(c.blue)} << 16 |
           Uint32{pc::video::expand6(c.green)} << 8 | pc::video::expand6(c.red);
  }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

void sdl2GfxLines(benchmark::State& state, LineSet set, Uint32 format) {
  SdlCanvas canvas{format};
  if (canvas.renderer() == nullptr) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  const auto& lines = set();
  std::array<Uint32, 16> colours{};
  for (int i = 0; i < 16; ++i) colours[static_cast<size_t>(i)] = SdlCanvas::rgbaOf(i);
  for (auto _ : state) {
    for (size_t i = 0; i < lines.size(); ++i) {
      const Line& l = lines[i];
      lineColor(canvas.renderer(), l.x1, l.y1, l.x2, l.y2, colours[i % 16]);
    }
    // The renderer may batch its commands: they are drawn by now.
    SDL_RenderFlush(canvas.renderer());
    benchmark::DoNotOptimize(canvas.pixels());
  }
  state.SetItemsProcessed(state.iterations() * pixelsOf(lines));
}

void BM_Sdl2GfxLineArgb8888(benchmark::State& state, LineSet set) {
  sdl2GfxLines(state, set, SDL_PIXELFORMAT_ARGB8888);
}
BENCHMARK_CAPTURE(BM_Sdl2GfxLineArgb8888, TourLines, tourLines)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Sdl2GfxLineArgb8888, LongShallowLines, longShallowLines)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Sdl2GfxLineArgb8888, LongSteepLines, longSteepLines)
    ->Unit(benchmark::kMicrosecond);

void BM_Sdl2GfxLineIndex8(benchmark::State& state, LineSet set) {
  sdl2GfxLines(state, set, SDL_PIXELFORMAT_INDEX8);
}
BENCHMARK_CAPTURE(BM_Sdl2GfxLineIndex8, TourLines, tourLines)->Unit(benchmark::kMillisecond);
#endif

// A whole 640 x 350 page from page 1 to page 0: 28000 bytes in each plane.
void copyPage() { draw::CopyBlockVE(1, 0, kRowBytes, kHeight, 1, 0); }

void BM_CopyBlockVE_Page(benchmark::State& state) {
  EgaScreen screen;
  mq::video::SelectPagesVE(1, 0);
  for (auto _ : state) copyPage();
  state.SetBytesProcessed(state.iterations() * kRowBytes * kHeight * 4);
  countBusOperations(state, [] {
    mq::video::SelectPagesVE(1, 0);
    copyPage();
  });
}
BENCHMARK(BM_CopyBlockVE_Page)->Unit(benchmark::kMicrosecond);

void BM_Memcpy_Page(benchmark::State& state) {
  constexpr size_t kPlaneBytes = static_cast<size_t>(kRowBytes) * kHeight;
  std::vector<uint8_t> source(4 * kPlaneBytes, 0x5A);
  std::vector<uint8_t> destination(4 * kPlaneBytes, 0);
  for (auto _ : state) {
    std::memcpy(destination.data(), source.data(), source.size());
    benchmark::DoNotOptimize(destination.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(source.size()));
}
BENCHMARK(BM_Memcpy_Page)->Unit(benchmark::kMicrosecond);

// The pixel tests walk one box row by row, as the tour's pixel group does.
struct BoxWalk {
  int16_t x = kBoxLeft, y = kBoxTop;
  void next() {
    if (++x > kBoxLeft + 198) {
      x = kBoxLeft;
      if (++y > kBoxTop + 78) y = kBoxTop;
    }
  }
  size_t at() const { return static_cast<size_t>(y) * kWidth + static_cast<size_t>(x); }
};

void BM_DrawPointVE(benchmark::State& state) {
  EgaScreen screen;
  BoxWalk walk;
  int16_t colour = 0;
  for (auto _ : state) {
    draw::DrawPointVE(walk.x, walk.y, colour);
    colour = static_cast<int16_t>((colour + 1) & 0x0F);
    walk.next();
  }
  state.SetItemsProcessed(state.iterations());
  countBusOperations(state, [] { draw::DrawPointVE(100, 100, 7); });
}
BENCHMARK(BM_DrawPointVE);

void BM_LinearPixelWrite(benchmark::State& state) {
  std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight, 0);
  BoxWalk walk;
  uint8_t colour = 0;
  for (auto _ : state) {
    pixels[walk.at()] = colour;
    colour = static_cast<uint8_t>((colour + 1) & 0x0F);
    walk.next();
    benchmark::DoNotOptimize(pixels.data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LinearPixelWrite);

void BM_GetPointVE(benchmark::State& state) {
  EgaScreen screen;
  BoxWalk walk;
  for (auto _ : state) {
    benchmark::DoNotOptimize(draw::GetPointVE(walk.x, walk.y));
    walk.next();
  }
  state.SetItemsProcessed(state.iterations());
  countBusOperations(state, [] { (void)draw::GetPointVE(100, 100); });
}
BENCHMARK(BM_GetPointVE);

void BM_LinearPixelRead(benchmark::State& state) {
  std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight, 0);
  BoxWalk walk;
  for (auto _ : state) {
    benchmark::DoNotOptimize(pixels[walk.at()]);
    walk.next();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LinearPixelRead);

// PaintByte's column and row walk over the box, the old colour changing
// with each pass.
struct ByteWalk {
  int16_t row = kBoxTop;
  int16_t column = 44;
  int16_t oldColour = 0;
  void next() {
    if (++column > 67) {
      column = 44;
      if (++row > kBoxTop + 78) {
        row = kBoxTop;
        oldColour = static_cast<int16_t>((oldColour + 1) & 0x0F);
      }
    }
  }
};

void BM_PaintByte(benchmark::State& state) {
  EgaScreen screen;
  ByteWalk walk;
  for (auto _ : state) {
    draw::PaintByte(walk.column, walk.row, walk.oldColour,
                    static_cast<int16_t>(walk.oldColour + 1));
    walk.next();
  }
  state.SetItemsProcessed(state.iterations());
  countBusOperations(state, [] { draw::PaintByte(44, 100, 0, 1); });
}
BENCHMARK(BM_PaintByte);

// The same colour change in eight pixels of one byte a pixel.
void BM_LinearPaintEightPixels(benchmark::State& state) {
  std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight, 0);
  ByteWalk walk;
  for (auto _ : state) {
    uint8_t* at =
        &pixels[static_cast<size_t>(walk.row) * kWidth + static_cast<size_t>(walk.column - 1) * 8];
    const auto from = static_cast<uint8_t>(walk.oldColour);
    const auto to = static_cast<uint8_t>(walk.oldColour + 1);
    for (int i = 0; i < 8; ++i) at[i] = at[i] == from ? to : at[i];
    benchmark::DoNotOptimize(pixels.data());
    walk.next();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LinearPaintEightPixels);

const bool kBlocksAndPixelsJudged = mq::bench::judge("BM_CopyBlockVE_Page", "BM_Memcpy_Page") &&
                                    mq::bench::judge("BM_DrawPointVE", "BM_LinearPixelWrite") &&
                                    mq::bench::judge("BM_GetPointVE", "BM_LinearPixelRead") &&
                                    mq::bench::judge("BM_PaintByte", "BM_LinearPaintEightPixels");

}  // namespace
