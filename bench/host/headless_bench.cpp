// Speed of the headless front-end: a program that redraws the whole
// 640 x 350 16-colour screen again and again, at the default speed, played
// by the script player as a headless run plays it. The figure to read is
// frames_per_s, the emulated 70 Hz frames handed to the host per second of
// the host's time; each redraw (28000 bytes through the bus) spans about two
// of them at the AT profile's costs.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "host/script.hpp"
#include "host/script_player.hpp"
#include "pc/machine.hpp"

namespace {

constexpr uint16_t kPageBytes = 80 * 350;

// Counts the frames the player is handed, so the benchmark can report them.
class CountingPlayer : public mq::host::ScriptPlayer {
 public:
  using ScriptPlayer::ScriptPlayer;
  void onFrame(mq::pc::Machine& machine) override {
    ++frames;
    ScriptPlayer::onFrame(machine);
  }
  int64_t frames = 0;
};

void redrawScreen(mq::pc::Machine& pc, uint8_t colour) {
  for (uint16_t offset = 0; offset < kPageBytes; ++offset)
    pc.write(0xA000, offset, static_cast<uint8_t>(colour + (offset & 7)));
}

void BM_HeadlessFullScreenRedraw(benchmark::State& state) {
  mq::pc::Machine pc{mq::pc::Profile::named("vga")};
  // A script that waits far longer than the benchmark runs.
  CountingPlayer player{mq::host::parseScript("wait 1000000\n").commands};
  pc.setHost(&player);
  mq::pc::Regs r;
  r.ax = 0x0010;
  pc.int86(0x10, r);
  pc.outw(0x3CE, 0x0205);  // write mode 2: each byte's low bits are the colour
  uint8_t colour = 0;
  for (auto _ : state) {
    redrawScreen(pc, colour);
    colour = static_cast<uint8_t>((colour + 1) & 0x0F);
  }
  pc.setHost(nullptr);
  state.SetItemsProcessed(state.iterations());
  state.counters["frames_per_s"] =
      benchmark::Counter(static_cast<double>(player.frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HeadlessFullScreenRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace
