// Speed of the text routines, each beside the anchor it is judged against
// in the same run:
//   GPrint0VE over the benchmark tour's 800 strings against BASIC's PRINT
//   of the tour's 800 strings in the same graphics mode, both in host time
//   and, as counters, in emulated time and the bus operations they make;
//   DrawQfnText of a 20-character line of the demonstration's outline font
//   at 5/4, whose time PAINT dominates.
#include <benchmark/benchmark.h>

#include <string>

#include "basic/graphics.hpp"
#include "basic/text.hpp"
#include "bench/counting_speed.hpp"
#include "bench/peers.hpp"
#include "pc/run.hpp"
#include "text/gprint.hpp"
#include "text/outltext.hpp"
#include "video/video_data.hpp"

namespace {

namespace pc = mq::pc;

constexpr int kTourStrings = 800;
constexpr int kTourRows = 14;
constexpr int kTourFirstRow = 7;

// A machine in SCREEN 9 (the EGA 640 x 350 mode), made current.
struct EgaScreen {
  explicit EgaScreen(const pc::SpeedProfile& speed = pc::SpeedProfile::named("at"))
      : machine{pc::Profile::named("vga"), speed} {
    mq::basic::Screen(9);
  }
  pc::Machine machine;
  pc::Run run{machine};
  pc::RunScope scope{run};
};

// Runs a workload on fresh screens: once at the default speed for its
// emulated time, once for each kind of operation for its count.
template <class Workload>
void countEmulated(benchmark::State& state, Workload&& workload) {
  const struct {
    const char* name;
    uint32_t pc::SpeedProfile::*kind;
  } kinds[] = {{"ports", &pc::SpeedProfile::portNs},
               {"videoBytes", &pc::SpeedProfile::videoByteNs},
               {"dataBytes", &pc::SpeedProfile::memoryByteNs},
               {"services", &pc::SpeedProfile::serviceNs},
               {"statements", &pc::SpeedProfile::statementNs}};
  for (const auto& k : kinds) {
    EgaScreen screen{mq::bench::counting(k.kind)};
    const uint64_t before = screen.machine.clock().nowNs();
    workload();
    state.counters[k.name] = static_cast<double>(screen.machine.clock().nowNs() - before);
  }
  EgaScreen screen;
  const uint64_t before = screen.machine.clock().nowNs();
  workload();
  state.counters["emulatedMs"] = static_cast<double>(screen.machine.clock().nowNs() - before) / 1e6;
}

void tourGPrint() {
  for (int i = 0; i < kTourStrings; ++i) {
    mq::text::GPrint0VE(i % kTourRows + kTourFirstRow, 50, "MQ's GPrint0VE", i % 16);
  }
}

void tourBasicPrint() {
  for (int i = 0; i < kTourStrings; ++i) {
    mq::basic::Locate(i % kTourRows + kTourFirstRow, 15);
    mq::basic::Print("BASIC's PRINT");
    mq::basic::Color(i % 15 + 1);
  }
}

void BM_GPrint0VE_TourStrings(benchmark::State& state) {
  EgaScreen screen;
  for (auto _ : state) tourGPrint();
  state.SetItemsProcessed(state.iterations() * kTourStrings);
  countEmulated(state, tourGPrint);
}
BENCHMARK(BM_GPrint0VE_TourStrings)->Unit(benchmark::kMillisecond);

void BM_BasicPrint_TourStrings(benchmark::State& state) {
  EgaScreen screen;
  for (auto _ : state) tourBasicPrint();
  state.SetItemsProcessed(state.iterations() * kTourStrings);
  countEmulated(state, tourBasicPrint);
}
BENCHMARK(BM_BasicPrint_TourStrings)->Unit(benchmark::kMillisecond);

const bool kJudged = mq::bench::judge("BM_GPrint0VE_TourStrings", "BM_BasicPrint_TourStrings");

void BM_DrawQfnText_TwentyCharactersAtFiveFourths(benchmark::State& state) {
  EgaScreen screen;
  screen.machine.dos().setCurrentDirectory(std::string(MQ_SOURCE_DIR) + "/data");
  mq::text::DimQfnTables(95, 1);
  mq::video::VideoData[mq::video::kSlotQfnFontSlots] = 1;
  mq::text::SelectQfnFont(1);
  mq::text::SetQfnSpacing(6, 5);
  mq::text::LoadQfnFont("HELV");
  const std::string line = "Morvalen Quistrel 12";
  for (auto _ : state) {
    // A glyph already painted would stop its own fills at once.
    state.PauseTiming();
    mq::basic::Cls();
    state.ResumeTiming();
    mq::text::DrawQfnText(10, 100, line, 0, 15, 5, 4);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(line.size()));
}
BENCHMARK(BM_DrawQfnText_TwentyCharactersAtFiveFourths)->Unit(benchmark::kMillisecond);

}  // namespace
