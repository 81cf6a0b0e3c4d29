// The benchmark tour's line group in BASIC against the demonstration's own:
// examples/basic/LINEGRP.BAS run by the interpreter, and the C++ line group
// of mqdemo, each on a fresh machine, one after the other in every
// iteration. Both draw the same 5000 lines with LINE and 5000 with LineVE
// from the same random table and time the bare loop; a mouse button held
// from the start lets each end at once when its wait comes. The counters
// give both host times (the thread's processor time), the ratio BASIC /
// C++, and both emulated times to show the work is alike. Run with --benchmark_repetitions for the
// spread.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <sstream>
#include <string>

#include "bench/lang/basic_build.hpp"
#include "demo/benchmarks.hpp"
#include "host/script.hpp"
#include "host/script_player.hpp"
#include "input/input.hpp"
#include "lang/interpreter.hpp"
#include "pc/program_exit.hpp"
#include "pc/run.hpp"
#include "video/setvideo.hpp"
#include "video/video_data.hpp"

namespace {

using mq::bench::threadSeconds;

struct Timed {
  double hostSeconds = 0;
  double emulatedSeconds = 0;
};

// Runs `body` on a fresh machine whose left mouse button is held from the
// start; its host and emulated seconds.
template <class Body>
Timed onFreshMachine(Body body) {
  const mq::pc::SpeedProfile speed = mq::pc::SpeedProfile::named("at");
  mq::pc::Machine machine{mq::pc::Profile::named("vga"), speed};
  mq::pc::Run run{machine};
  mq::pc::RunScope scope{run};
  machine.setTimeOfDay(12 * 3600.0);
  mq::host::ScriptPlayer player(
      mq::host::parseScript("wait 1\nmouse down left\nwait 600\n").commands);
  machine.setHost(&player);
  const double emulatedStart = machine.clock().seconds();
  const double start = threadSeconds();
  try {
    body();
  } catch (const mq::pc::ProgramExit& exit) {
    if (exit.status != 0) std::abort();
  }
  const Timed timed{threadSeconds() - start, machine.clock().seconds() - emulatedStart};
  machine.setHost(nullptr);
  return timed;
}

mq::lang::Program compileExample() {
  std::ifstream file(std::string(MQ_SOURCE_DIR) + "/examples/basic/LINEGRP.BAS");
  std::stringstream source;
  source << file.rdbuf();
  return mq::bench::buildOrAbort("LINEGRP.BAS", source.str());
}

// The demonstration's line group on the screen and settings its start-up
// leaves for the tours.
void runDemoLineGroup() {
  using namespace mq::video;
  VideoData[kSlotDisplayCode] = kDisplayEga640;
  VideoData[kSlotCharHeight] = 14;
  VideoData[kSlotSaveSegment] = static_cast<int16_t>(0xA900);
  VideoData[kSlotBoxColours] = 0x0F01;
  VideoData[kSlotTextColour] = 0x0F00;
  int16_t mouse = 0;
  mq::input::MouseReset(mouse);
  VideoData[kSlotMousePresent] = mouse;
  SetVideo();
  mq::demo::benchmarks::runLineGroup();
}

void BM_LineGroupBasicAgainstCpp(benchmark::State& state) {
  const mq::lang::Program program = compileExample();
  Timed basic, cpp;
  for (auto _ : state) {
    const Timed b = onFreshMachine([&] { mq::lang::runCompiled(program); });
    const Timed c = onFreshMachine(runDemoLineGroup);
    basic.hostSeconds += b.hostSeconds;
    basic.emulatedSeconds += b.emulatedSeconds;
    cpp.hostSeconds += c.hostSeconds;
    cpp.emulatedSeconds += c.emulatedSeconds;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["basic_ms"] = basic.hostSeconds / n * 1e3;
  state.counters["cpp_ms"] = cpp.hostSeconds / n * 1e3;
  state.counters["basic_over_cpp"] = basic.hostSeconds / cpp.hostSeconds;
  state.counters["basic_emulated_s"] = basic.emulatedSeconds / n;
  state.counters["cpp_emulated_s"] = cpp.emulatedSeconds / n;
}
BENCHMARK(BM_LineGroupBasicAgainstCpp)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
