// Speed of the PCX display: DisplayPcx of the demonstration's MOUNTAIN.PCX
// onto page 1 of the emulated EGA screen (the file read through DOS, every
// byte written through the sequencer's map mask into the planes), beside
// SDL2_image's PCX loader reading the same file into a surface, in the same
// run. Both report the compressed input as bytes per second.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "bench/peers.hpp"
#include "image/displpcx.hpp"
#include "pc/run.hpp"
#include "video/video_data.hpp"

#ifdef MQ_HAVE_SDL2_IMAGE
#include <SDL.h>
#include <SDL_image.h>
#endif

namespace {

const std::filesystem::path kData = std::filesystem::path(MQ_SOURCE_DIR) / "data";
constexpr const char* kPicture = "MOUNTAIN.PCX";
constexpr uint8_t kEgaMode = 0x10;

int64_t pictureBytes() {
  return static_cast<int64_t>(std::filesystem::file_size(kData / kPicture));
}

void BM_DisplayPcx_Mountain(benchmark::State& state) {
  mq::pc::Machine machine{mq::pc::Profile::named("vga")};
  mq::pc::Run run{machine};
  mq::pc::RunScope scope{run};
  machine.dos().setCurrentDirectory(kData);
  mq::pc::Regs r;
  r.ax = kEgaMode;
  machine.int86(0x10, r);
  mq::video::VideoData[mq::video::kSlotDisplayCode] = mq::video::kDisplayEga640;
  for (auto _ : state) {
    mq::image::DisplayPcx(std::string_view{kPicture}, 1);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * pictureBytes());
}
BENCHMARK(BM_DisplayPcx_Mountain)->Unit(benchmark::kMillisecond);

#ifdef MQ_HAVE_SDL2_IMAGE
void BM_SdlImage_Mountain(benchmark::State& state) {
  const std::string path = (kData / kPicture).string();
  for (auto _ : state) {
    SDL_Surface* surface = IMG_Load_RW(SDL_RWFromFile(path.c_str(), "rb"), 1);
    if (surface == nullptr) {
      state.SkipWithError(IMG_GetError());
      break;
    }
    benchmark::DoNotOptimize(surface->pixels);
    SDL_FreeSurface(surface);
  }
  state.SetBytesProcessed(state.iterations() * pictureBytes());
}
BENCHMARK(BM_SdlImage_Mountain)->Unit(benchmark::kMillisecond);
#endif

const bool kJudged = mq::bench::judge("BM_DisplayPcx_Mountain", "BM_SdlImage_Mountain");

}  // namespace
