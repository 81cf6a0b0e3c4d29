// Speed of the headless front-end, judged against real time (the emulated
// PC's own speed): a program that redraws the whole 640 x 350 16-colour
// screen again and again at the default speed, played by the script player
// as a headless run plays it. Each redraw (28000 bytes through the bus)
// spans about two of the 70 Hz frame boundaries at the AT profile's costs.
// The counters:
//   times_real_time        emulated seconds run in one second of the host's
//                          time: the ratio against the PC itself;
//   frame_boundaries_per_s the emulated 70 Hz boundaries handed to the host
//                          in a second of the host's time; headless, the
//                          player takes them and renders nothing;
//   rendered_frames_per_s  (BM_HeadlessRedrawRenderingEachFrame only) the
//                          same with the picture rendered at each boundary,
//                          as a window shows it: frames per second indeed.
// And the encoding of the tour's pictures as the headless snapshots write
// them, judged against libpng's simplified writer (RGB, its default
// level), with the bytes of the pictures as counters.
#include <benchmark/benchmark.h>
#include <png.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "bench/peers.hpp"
#include "host/png_writer.hpp"
#include "host/script.hpp"
#include "host/script_player.hpp"
#include "pc/machine.hpp"

namespace {

constexpr uint16_t kPageBytes = 80 * 350;

// Counts the frames the player is handed, rendering each when asked to.
class CountingPlayer : public mq::host::ScriptPlayer {
 public:
  CountingPlayer(std::vector<mq::host::ScriptLine> commands, bool render)
      : ScriptPlayer(std::move(commands)), render_(render) {}
  void onFrame(mq::pc::Machine& machine) override {
    ++frames;
    if (render_) machine.render(frame_);
    ScriptPlayer::onFrame(machine);
  }
  int64_t frames = 0;

 private:
  bool render_;
  mq::pc::Frame frame_;
};

void redrawScreen(mq::pc::Machine& pc, uint8_t colour) {
  for (uint16_t offset = 0; offset < kPageBytes; ++offset)
    pc.write(0xA000, offset, static_cast<uint8_t>(colour + (offset & 7)));
}

void headlessRedraw(benchmark::State& state, bool render) {
  mq::pc::Machine pc{mq::pc::Profile::named("vga")};
  // A script that waits far longer than the benchmark runs.
  CountingPlayer player{mq::host::parseScript("wait 1000000\n").commands, render};
  pc.setHost(&player);
  mq::pc::Regs r;
  r.ax = 0x0010;
  pc.int86(0x10, r);
  pc.outw(0x3CE, 0x0205);  // write mode 2: each byte's low bits are the colour
  uint8_t colour = 0;
  const uint64_t startNs = pc.clock().nowNs();
  for (auto _ : state) {
    redrawScreen(pc, colour);
    colour = static_cast<uint8_t>((colour + 1) & 0x0F);
  }
  pc.setHost(nullptr);
  state.SetItemsProcessed(state.iterations());
  const double emulatedSeconds = static_cast<double>(pc.clock().nowNs() - startNs) * 1e-9;
  state.counters["times_real_time"] =
      benchmark::Counter(emulatedSeconds, benchmark::Counter::kIsRate);
  const auto frames = static_cast<double>(player.frames);
  state.counters["frame_boundaries_per_s"] =
      benchmark::Counter(frames, benchmark::Counter::kIsRate);
  if (render) {
    state.counters["rendered_frames_per_s"] =
        benchmark::Counter(frames, benchmark::Counter::kIsRate);
  }
}

void BM_HeadlessFullScreenRedraw(benchmark::State& state) { headlessRedraw(state, false); }
BENCHMARK(BM_HeadlessFullScreenRedraw)->Unit(benchmark::kMicrosecond);

void BM_HeadlessRedrawRenderingEachFrame(benchmark::State& state) { headlessRedraw(state, true); }
BENCHMARK(BM_HeadlessRedrawRenderingEachFrame)->Unit(benchmark::kMicrosecond);

// The demonstration's reference and test screens, decoded once.
const std::vector<mq::pc::Frame>& tourPictures() {
  static const std::vector<mq::pc::Frame> pictures = [] {
    std::vector<mq::pc::Frame> frames;
    const std::filesystem::path tests = std::filesystem::path(MQ_SOURCE_DIR) / "tests" / "demo";
    for (const char* folder : {"references", "screens"}) {
      for (const auto& entry : std::filesystem::directory_iterator(tests / folder)) {
        if (entry.path().extension() != ".png") continue;
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        if (png_image_begin_read_from_file(&image, entry.path().c_str()) == 0) continue;
        image.format = PNG_FORMAT_RGB;
        mq::pc::Frame frame;
        frame.resize(static_cast<int>(image.width), static_cast<int>(image.height));
        if (png_image_finish_read(&image, nullptr, frame.rgb.data(), 0, nullptr) != 0)
          frames.push_back(std::move(frame));
      }
    }
    return frames;
  }();
  return pictures;
}

template <class Encode>
void encodeLoop(benchmark::State& state, Encode encode) {
  const auto& pictures = tourPictures();
  if (pictures.empty()) {
    state.SkipWithError("no pictures found");
    return;
  }
  size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    for (const auto& frame : pictures) bytes += encode(frame);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pictures.size()));
  state.counters["pictures"] = static_cast<double>(pictures.size());
  state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_SnapshotPng_TourPictures(benchmark::State& state) {
  encodeLoop(state, [](const mq::pc::Frame& frame) { return mq::host::encodePng(frame).size(); });
}
BENCHMARK(BM_SnapshotPng_TourPictures)->Unit(benchmark::kMillisecond);

void BM_LibpngSimplifiedWriter_TourPictures(benchmark::State& state) {
  std::vector<uint8_t> out(4u << 20);
  encodeLoop(state, [&](const mq::pc::Frame& frame) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(frame.width);
    image.height = static_cast<png_uint_32>(frame.height);
    image.format = PNG_FORMAT_RGB;
    png_alloc_size_t size = out.size();
    png_image_write_to_memory(&image, out.data(), &size, 0, frame.rgb.data(), 0, nullptr);
    return static_cast<size_t>(size);
  });
}
BENCHMARK(BM_LibpngSimplifiedWriter_TourPictures)->Unit(benchmark::kMillisecond);

const bool kJudged =
    mq::bench::judge("BM_SnapshotPng_TourPictures", "BM_LibpngSimplifiedWriter_TourPictures");

}  // namespace
