// benchmark_report: runs the demonstration's benchmark tour headless on each
// speed profile and prints the figures it shows beside those of the
// pre-recorded run, with the ratio and whether each group ranks its figures
// as the pre-recorded run does.
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "pc/clock.hpp"
#include "pc/profile.hpp"
#include "tests/demo/benchmark_figures.hpp"

namespace {

using namespace mq::demo::testing;

void usage(FILE* out) {
  std::fprintf(out,
               "usage: benchmark_report [--adapter NAME] [SPEED...]\n"
               "Runs the benchmark tour on each speed (default: all of them) with the colour\n"
               "card NAME (default vga; the circles run on a VGA card only) and prints each\n"
               "figure in seconds beside the pre-recorded one.\n");
}

// Checks each ordered pair of figures and gives up at the first one out of order. Equal
// pre-recorded ticks demand nothing, but where they differ the measured tenths must differ the
// same way, so a tie fails: ticks of 40 and 20 measured as 11 and 11 tenths return false. Indexes
// m.tenths by position in the group's figures, so the two lists must run in parallel.
bool ranksAsPrerecorded(const MeasuredGroup& m) {
  const auto& figures = m.group->figures;
  for (size_t slow = 0; slow < figures.size(); ++slow) {
    for (size_t fast = 0; fast < figures.size(); ++fast) {
      if (figures[slow].prerecordedTicks > figures[fast].prerecordedTicks &&
          m.tenths[slow] <= m.tenths[fast]) {
        return false;
      }
    }
  }
  return true;
}

void report(const std::string& speed, const char* adapter) {
  std::printf("%s on %s (%s)\n", speed.c_str(), adapter,
              mq::pc::SpeedProfile::named(speed).description.c_str());
  for (const MeasuredGroup& m : measureBenchmarkTour(speed.c_str(), adapter)) {
    std::printf("  %-8s%s\n", m.group->name, ranksAsPrerecorded(m) ? "" : "  (ranked otherwise)");
    for (size_t i = 0; i < m.tenths.size(); ++i) {
      const BenchmarkFigure& f = m.group->figures[i];
      // Converted to tenths first, so the ratio below compares like with like: 30 measured against
      // 20 pre-recorded prints x1.50.
      const int prerecorded = tenthsOfTicks(f.prerecordedTicks);
      std::printf("    %-24s %6.1f s  pre-recorded %5.1f s", f.name, m.tenths[i] / 10.0,
                  prerecorded / 10.0);
      // A pre-recorded figure that comes to zero tenths gets no ratio, as it would be the divisor.
      if (prerecorded > 0) std::printf("  x%.2f", static_cast<double>(m.tenths[i]) / prerecorded);
      std::printf("\n");
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const char* adapter = "vga";
  std::vector<std::string> speeds;
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
      usage(stdout);
      return 0;
    }
    // As the last argument, with no name after it, --adapter falls to the next branch and ends in
    // the usage text and exit code 2.
    if (!std::strcmp(argv[i], "--adapter") && i + 1 < argc) {
      adapter = argv[++i];
    } else if (argv[i][0] == '-') {
      usage(stderr);
      return 2;
    } else {
      speeds.push_back(argv[i]);
    }
  }
  if (speeds.empty()) speeds = mq::pc::SpeedProfile::names();
  try {
    // Both lookups are made only for the exception an unknown name throws. Checking them all here
    // means a mistyped last speed stops the program before the first tour runs.
    mq::pc::Profile::named(adapter);
    for (const std::string& speed : speeds) mq::pc::SpeedProfile::named(speed);
  } catch (const std::invalid_argument& e) {
    std::fprintf(stderr, "benchmark_report: %s\n", e.what());
    return 2;
  }
  for (const std::string& speed : speeds) report(speed, adapter);
  return 0;
}
