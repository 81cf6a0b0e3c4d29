// Speed of the emulated display hardware, each figure beside the peer it is
// judged against in the same run:
//   single pixels through write mode 2 (bit mask by OUT, a read to load the
//   latches, a write), on the machine and on a pc::Bus, against a plain
//   linear 8-bit framebuffer pixel loop;
//   latch copies (write mode 1, a read and a write per byte) against memcpy
//   of the four planes' bytes they move, both as single accesses on the
//   machine and as a string move (REP MOVSB) on a pc::Bus, as block copies
//   do them;
//   one 640 x 350 16-colour frame rendered, against SDL's blit of an 8-bit
//   indexed surface of that size into 24-bit RGB (the same job for a
//   picture kept a byte a pixel).
// bench/peers.hpp prints each pair's ratio at the end.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench/peers.hpp"
#include "pc/bus.hpp"
#include "pc/machine.hpp"

namespace {

using mq::pc::Machine;
using mq::pc::Profile;

constexpr int kWidth = 640;
constexpr int kHeight = 350;
constexpr uint16_t kPageBytes = 80 * kHeight;  // 28000 bytes a plane
constexpr uint16_t kPage1 = 0x8000;

void setEgaScreen(Machine& pc) {
  mq::pc::Regs r;
  r.ax = 0x0010;
  pc.int86(0x10, r);
}

// The pixel walk both loops follow: across the screen in a stride that
// visits every column and row.
struct Walk {
  int x = 0, y = 0;
  void next() {
    x += 7;
    if (x >= kWidth) {
      x -= kWidth;
      if (++y == kHeight) y = 0;
    }
  }
};

void BM_LinearFramebufferPixel(benchmark::State& state) {
  std::vector<uint8_t> framebuffer(static_cast<size_t>(kWidth) * kHeight, 0);
  Walk walk;
  uint8_t colour = 0;
  for (auto _ : state) {
    framebuffer[static_cast<size_t>(walk.y) * kWidth + static_cast<size_t>(walk.x)] = colour;
    colour = static_cast<uint8_t>((colour + 1) & 0x0F);
    walk.next();
    benchmark::DoNotOptimize(framebuffer.data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_LinearFramebufferPixel);

void BM_PlanarPixelWriteMode2(benchmark::State& state) {
  Machine pc{Profile::named("vga")};
  setEgaScreen(pc);
  pc.outw(0x3CE, 0x0205);
  Walk walk;
  uint8_t colour = 0;
  for (auto _ : state) {
    const auto offset = static_cast<uint16_t>(walk.y * 80 + walk.x / 8);
    pc.outw(0x3CE, static_cast<uint16_t>(0x08 | (0x80 >> (walk.x & 7)) << 8));
    benchmark::DoNotOptimize(pc.read(0xA000, offset));
    pc.write(0xA000, offset, colour);
    colour = static_cast<uint8_t>((colour + 1) & 0x0F);
    walk.next();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlanarPixelWriteMode2);

// The same pixels on a pc::Bus, as the drawing routines make them.
void BM_PlanarPixelWriteMode2Bus(benchmark::State& state) {
  Machine pc{Profile::named("vga")};
  setEgaScreen(pc);
  pc.outw(0x3CE, 0x0205);
  mq::pc::Bus bus{pc};
  Walk walk;
  uint8_t colour = 0;
  for (auto _ : state) {
    const auto offset = static_cast<uint16_t>(walk.y * 80 + walk.x / 8);
    bus.outw(0x3CE, static_cast<uint16_t>(0x08 | (0x80 >> (walk.x & 7)) << 8));
    benchmark::DoNotOptimize(bus.read(0xA000, offset));
    bus.write(0xA000, offset, colour);
    colour = static_cast<uint8_t>((colour + 1) & 0x0F);
    walk.next();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PlanarPixelWriteMode2Bus);

// One page copied from page 1 to page 0 through the latches: items are the
// bytes of a plane, each moving four plane bytes.
void BM_LatchCopyWriteMode1(benchmark::State& state) {
  Machine pc{Profile::named("vga")};
  setEgaScreen(pc);
  pc.outw(0x3CE, 0x0105);
  for (auto _ : state) {
    for (uint16_t i = 0; i < kPageBytes; ++i) {
      benchmark::DoNotOptimize(pc.read(0xA000, static_cast<uint16_t>(kPage1 + i)));
      pc.write(0xA000, i, 0);
    }
  }
  state.SetItemsProcessed(state.iterations() * kPageBytes);
}
BENCHMARK(BM_LatchCopyWriteMode1);

// The same page as string moves, one a row, as CopyBlockVE does it.
void BM_LatchCopyStringMove(benchmark::State& state) {
  Machine pc{Profile::named("vga")};
  setEgaScreen(pc);
  pc.outw(0x3CE, 0x0105);
  for (auto _ : state) {
    mq::pc::Bus bus{pc};
    for (uint16_t row = 0; row < kHeight; ++row) {
      const auto offset = static_cast<uint16_t>(row * 80);
      bus.moveBytes(0xA000, static_cast<uint16_t>(kPage1 + offset), 0xA000, offset, 80);
    }
  }
  state.SetItemsProcessed(state.iterations() * kPageBytes);
}
BENCHMARK(BM_LatchCopyStringMove);

// The anchor: memcpy of the same four planes' bytes, items as above.
void BM_MemcpyFourPlanes(benchmark::State& state) {
  std::vector<uint8_t> source(4u * kPageBytes, 0x5A);
  std::vector<uint8_t> destination(4u * kPageBytes, 0);
  for (auto _ : state) {
    std::memcpy(destination.data(), source.data(), source.size());
    benchmark::DoNotOptimize(destination.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kPageBytes);
}
BENCHMARK(BM_MemcpyFourPlanes);

void BM_RenderFrame640x350x16(benchmark::State& state) {
  Machine pc{Profile::named("vga")};
  setEgaScreen(pc);
  // A busy picture: every byte of every plane different.
  for (int p = 0; p < 4; ++p) {
    pc.outw(0x3C4, static_cast<uint16_t>(0x02 | (1 << p) << 8));
    for (uint16_t i = 0; i < kPageBytes; ++i)
      pc.write(0xA000, i, static_cast<uint8_t>(i * (p + 3)));
  }
  pc.outw(0x3C4, 0x0F02);
  mq::pc::Frame frame;
  for (auto _ : state) {
    pc.render(frame);
    benchmark::DoNotOptimize(frame.rgb.data());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RenderFrame640x350x16)->Unit(benchmark::kMicrosecond);

// The peer: an 8-bit surface of the same busy picture, the EGA's colours in
// its palette, blitted into a 24-bit surface.
void BM_SdlBlitIndex8ToRgb24(benchmark::State& state) {
  SDL_Surface* indexed =
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 8, SDL_PIXELFORMAT_INDEX8);
  SDL_Surface* rgb = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 24, SDL_PIXELFORMAT_RGB24);
  if (indexed == nullptr || rgb == nullptr) {
    state.SkipWithError(SDL_GetError());
  } else {
    SDL_Color colours[16];
    for (int i = 0; i < 16; ++i) {
      colours[i] = {static_cast<Uint8>(i * 16), static_cast<Uint8>(255 - i * 16),
                    static_cast<Uint8>(i * 5), 255};
    }
    SDL_SetPaletteColors(indexed->format->palette, colours, 0, 16);
    auto* pixels = static_cast<uint8_t*>(indexed->pixels);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x)
        pixels[y * indexed->pitch + x] = static_cast<uint8_t>((x * 7 + y * 3) & 15);
    }
    for (auto _ : state) {
      SDL_BlitSurface(indexed, nullptr, rgb, nullptr);
      benchmark::DoNotOptimize(rgb->pixels);
    }
    state.SetItemsProcessed(state.iterations());
  }
  if (indexed) SDL_FreeSurface(indexed);
  if (rgb) SDL_FreeSurface(rgb);
}
BENCHMARK(BM_SdlBlitIndex8ToRgb24)->Unit(benchmark::kMicrosecond);

const bool kJudged = mq::bench::judge("BM_PlanarPixelWriteMode2", "BM_LinearFramebufferPixel") &&
                     mq::bench::judge("BM_PlanarPixelWriteMode2Bus", "BM_LinearFramebufferPixel") &&
                     mq::bench::judge("BM_LatchCopyWriteMode1", "BM_MemcpyFourPlanes") &&
                     mq::bench::judge("BM_LatchCopyStringMove", "BM_MemcpyFourPlanes") &&
                     mq::bench::judge("BM_RenderFrame640x350x16", "BM_SdlBlitIndex8ToRgb24");

}  // namespace
