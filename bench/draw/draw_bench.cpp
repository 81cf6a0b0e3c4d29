// Speed of the drawing primitives, each beside the anchor it is judged
// against in the same run:
//   LineVE over the benchmark tour's random lines, against a plain
//   Bresenham into a linear 8-bit buffer and (when built with it) SDL2_gfx's
//   lineColor through SDL's software renderer on an 8-bit surface;
//   CopyBlockVE of a whole page against memcpy of the bytes it moves;
//   DrawPointVE, GetPointVE and PaintByte per call.
// Each benchmark also reports, as counters, the emulated bus operations its
// workload makes (ports, video bytes, BIOS data bytes, statements), which is
// what the demonstration's timed tests measure; BASIC's LINE over the same
// lines is counted beside LineVE.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "basic/graphics.hpp"
#include "bench/counting_speed.hpp"
#include "draw/blocks.hpp"
#include "draw/lines.hpp"
#include "draw/pixels.hpp"
#include "pc/run.hpp"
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
constexpr int kBoxLeft = 341;  // the tour's right box, where LineVE draws
constexpr int kBoxTop = 81;
constexpr int kRowBytes = 80;

struct Line {
  int16_t x1, y1, x2, y2;
};

// The tour's table: four coordinates 0 to 198 each, moved into its box.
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
    return table;
  }();
  return lines;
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

// The tour's 5000 LineVE calls, colours cycling 0 to 15.
void tourLineVE() {
  const auto& lines = tourLines();
  for (int i = 0; i < kTourLineCalls; ++i) {
    const Line& l = lines[static_cast<size_t>(i % kTourLines)];
    draw::LineVE(l.x1, l.y1, l.x2, l.y2, static_cast<int16_t>(i % 16));
  }
}

// The same lines through BASIC's LINE statement in SCREEN 9.
void tourBasicLine() {
  mq::basic::Screen(9);
  const auto& lines = tourLines();
  for (int i = 0; i < kTourLineCalls; ++i) {
    const Line& l = lines[static_cast<size_t>(i % kTourLines)];
    mq::basic::Line({static_cast<double>(l.x1), static_cast<double>(l.y1)},
                    {static_cast<double>(l.x2), static_cast<double>(l.y2)}, i % 16);
  }
}

void BM_LineVE_TourLines(benchmark::State& state) {
  EgaScreen screen;
  for (auto _ : state) tourLineVE();
  state.SetItemsProcessed(state.iterations() * kTourLineCalls);
  countBusOperations(state, tourLineVE);
}
BENCHMARK(BM_LineVE_TourLines)->Unit(benchmark::kMillisecond);

void BM_BasicLine_TourLines(benchmark::State& state) {
  EgaScreen screen;
  for (auto _ : state) tourBasicLine();
  state.SetItemsProcessed(state.iterations() * kTourLineCalls);
  countBusOperations(state, tourBasicLine);
}
BENCHMARK(BM_BasicLine_TourLines)->Unit(benchmark::kMillisecond);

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

void BM_LinearBresenham_TourLines(benchmark::State& state) {
  std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight, 0);
  const auto& lines = tourLines();
  for (auto _ : state) {
    for (int i = 0; i < kTourLineCalls; ++i) {
      linearBresenham(pixels, lines[static_cast<size_t>(i % kTourLines)],
                      static_cast<uint8_t>(i % 16));
    }
    benchmark::DoNotOptimize(pixels.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kTourLineCalls);
}
BENCHMARK(BM_LinearBresenham_TourLines)->Unit(benchmark::kMillisecond);

#ifdef MQ_HAVE_SDL2_GFX
void BM_Sdl2GfxLineColor_TourLines(benchmark::State& state) {
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 8, SDL_PIXELFORMAT_INDEX8);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (renderer == nullptr) {
    state.SkipWithError(SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    return;
  }
  const auto& lines = tourLines();
  for (auto _ : state) {
    for (int i = 0; i < kTourLineCalls; ++i) {
      const Line& l = lines[static_cast<size_t>(i % kTourLines)];
      const auto grey = static_cast<Uint32>((i % 16) * 17);
      lineColor(renderer, l.x1, l.y1, l.x2, l.y2, 0xFF000000u | grey * 0x010101u);
    }
    benchmark::DoNotOptimize(surface->pixels);
  }
  state.SetItemsProcessed(state.iterations() * kTourLineCalls);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_Sdl2GfxLineColor_TourLines)->Unit(benchmark::kMillisecond);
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

void BM_PaintByte(benchmark::State& state) {
  EgaScreen screen;
  int16_t row = kBoxTop;
  int16_t column = 44;
  int16_t oldColour = 0;
  for (auto _ : state) {
    draw::PaintByte(column, row, oldColour, static_cast<int16_t>(oldColour + 1));
    if (++column > 67) {
      column = 44;
      if (++row > kBoxTop + 78) {
        row = kBoxTop;
        oldColour = static_cast<int16_t>((oldColour + 1) & 0x0F);
      }
    }
  }
  state.SetItemsProcessed(state.iterations());
  countBusOperations(state, [] { draw::PaintByte(44, 100, 0, 1); });
}
BENCHMARK(BM_PaintByte);

}  // namespace
