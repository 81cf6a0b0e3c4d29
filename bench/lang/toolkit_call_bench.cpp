// The cost of a toolkit call from BASIC above the routine's own work: a
// BASIC loop calling DrawPointVE, less the same loop with an assignment in
// place of the call, less the C++ calls of DrawPointVE themselves, per
// call, in the host processor time of the thread. Run with
// --benchmark_repetitions for the spread.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "bench/lang/basic_build.hpp"
#include "draw/pixels.hpp"
#include "lang/interpreter.hpp"
#include "pc/program_exit.hpp"
#include "pc/run.hpp"
#include "video/video.hpp"

namespace {

constexpr int kCalls = 200000;

using mq::bench::threadSeconds;

// Host seconds of a BASIC program's run on a fresh machine (its build
// left out).
double runBasic(const std::string& source) {
  const mq::pc::SpeedProfile speed = mq::pc::SpeedProfile::named("at");
  const mq::lang::Program program = mq::bench::buildOrAbort("BENCH.BAS", source);
  mq::pc::Machine machine{mq::pc::Profile::named("vga"), speed};
  mq::pc::Run run{machine};
  mq::pc::RunScope scope{run};
  const double start = threadSeconds();
  try {
    mq::lang::runCompiled(program);
  } catch (const mq::pc::ProgramExit& exit) {
    if (exit.status != 0) std::abort();
  }
  return threadSeconds() - start;
}

// Host seconds of the same calls made from C++.
double runCpp() {
  const mq::pc::SpeedProfile speed = mq::pc::SpeedProfile::named("at");
  mq::pc::Machine machine{mq::pc::Profile::named("vga"), speed};
  mq::pc::Run run{machine};
  mq::pc::RunScope scope{run};
  mq::pc::Regs r;
  r.ax = 0x0010;
  machine.int86(0x10, r);
  const double start = threadSeconds();
  for (int i = 1; i <= kCalls; ++i) mq::draw::DrawPointVE(1, 1, 15);
  return threadSeconds() - start;
}

void BM_ToolkitCallOverhead(benchmark::State& state) {
  const std::string loop = "SCREEN 9\nFOR i& = 1 TO " + std::to_string(kCalls) + "\n";
  double calls = 0, empty = 0, direct = 0;
  for (auto _ : state) {
    calls += runBasic(loop + "DrawPointVE 1, 1, 15\nNEXT\n");
    empty += runBasic(loop + "c% = 15\nNEXT\n");
    direct += runCpp();
  }
  const double n = static_cast<double>(state.iterations()) * kCalls;
  state.counters["basic_call_ns"] = calls / n * 1e9;
  state.counters["basic_loop_ns"] = empty / n * 1e9;
  state.counters["cpp_call_ns"] = direct / n * 1e9;
  state.counters["overhead_ns"] = (calls - empty - direct) / n * 1e9;
}
BENCHMARK(BM_ToolkitCallOverhead)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
