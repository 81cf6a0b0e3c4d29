// The window's software scaling, where the processor paints the window: a
// text screen (720 x 400) to the default 960 x 720 window, judged against
// SDL's own linear stretch of the same surfaces (what SDL's software
// renderer runs for the same picture), and the part one blinking cursor
// cell reaches, which is all the window scales again for a blink.
#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/peers.hpp"
#include "host/sharp_scaling.hpp"

namespace {

constexpr mq::host::Size kTextScreen{720, 400};
constexpr mq::host::Size kWindow{960, 720};
// The cursor's cell in the middle of the screen: 9 x 16 dots.
constexpr mq::host::Rect kCursorCell{360, 192, 9, 16};

mq::pc::Frame textScreen() {
  mq::pc::Frame frame;
  frame.resize(kTextScreen.width, kTextScreen.height);
  uint32_t seed = 7;
  for (uint8_t& v : frame.rgb) {
    seed = seed * 1103515245u + 12345u;
    v = (seed >> 16) & 1 ? 0xAA : 0x00;
  }
  return frame;
}

void scaleLoop(benchmark::State& state, const mq::host::Rect& changed) {
  const mq::pc::Frame frame = textScreen();
  const mq::host::SharpScaler scaler(kTextScreen, kWindow);
  const mq::host::Rect part = scaler.affected(changed);
  std::vector<uint32_t> window(static_cast<size_t>(kWindow.width) * kWindow.height);
  uint32_t* target = window.data() + static_cast<ptrdiff_t>(part.y) * kWindow.width + part.x;
  for (auto _ : state) {
    scaler.scale(frame, part, target, kWindow.width * 4);
    benchmark::DoNotOptimize(window.data());
  }
  state.counters["pixels"] = static_cast<double>(part.width) * part.height;
}

void BM_SharpScaler_TextScreenToWindow(benchmark::State& state) {
  scaleLoop(state, {0, 0, kTextScreen.width, kTextScreen.height});
}
BENCHMARK(BM_SharpScaler_TextScreenToWindow)->Unit(benchmark::kMicrosecond);

void BM_SdlSoftStretchLinear_TextScreenToWindow(benchmark::State& state) {
  const mq::pc::Frame frame = textScreen();
  SDL_Surface* from = SDL_CreateRGBSurfaceWithFormat(0, kTextScreen.width, kTextScreen.height, 32,
                                                     SDL_PIXELFORMAT_ARGB8888);
  SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, kWindow.width, kWindow.height, 32,
                                                   SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < kTextScreen.height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(from->pixels) + y * from->pitch);
    for (int x = 0; x < kTextScreen.width; ++x) {
      const uint8_t* p = &frame.rgb[(static_cast<size_t>(y) * kTextScreen.width + x) * 3];
      row[x] = 0xFF000000u | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
    }
  }
  for (auto _ : state) {
    SDL_SoftStretchLinear(from, nullptr, to, nullptr);
    benchmark::DoNotOptimize(to->pixels);
  }
  state.counters["pixels"] = static_cast<double>(kWindow.width) * kWindow.height;
  SDL_FreeSurface(to);
  SDL_FreeSurface(from);
}
BENCHMARK(BM_SdlSoftStretchLinear_TextScreenToWindow)->Unit(benchmark::kMicrosecond);

void BM_SharpScaler_CursorCellToWindow(benchmark::State& state) { scaleLoop(state, kCursorCell); }
BENCHMARK(BM_SharpScaler_CursorCellToWindow)->Unit(benchmark::kMicrosecond);

const bool kJudged = mq::bench::judge("BM_SharpScaler_TextScreenToWindow",
                                      "BM_SdlSoftStretchLinear_TextScreenToWindow");

}  // namespace
