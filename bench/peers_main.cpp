// The main of every benchmark executable: Google Benchmark's run with the
// console's report, then the table of the pairs named with judge(). The
// figures come from the repetitions' own runs where the report has them
// (ratios paired repetition by repetition) and from the mean and standard
// deviation alone under --benchmark_report_aggregates_only.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <numeric>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "bench/peers.hpp"

namespace mq::bench {
namespace {

// The list is a local static because judge() is called by initialisers that run before main, in no
// fixed order between files. It is built on the first call, so it exists whichever initialiser
// runs first.
std::vector<std::pair<std::string, std::string>>& pairs() {
  static std::vector<std::pair<std::string, std::string>> named;
  return named;
}

// What the run reported of one benchmark, in seconds of CPU time an iteration.
struct Figures {
  std::vector<double> repetitions;
  double mean = NAN;
  double stddev = NAN;
};

// A count of 0 marks figures taken from aggregates alone; min and max then stay NaN, and
// printPairs words the ratio accordingly.
struct Spread {
  double mean = NAN;
  double stddev = NAN;
  double min = NAN;
  double max = NAN;
  size_t count = 0;
};

Spread spreadOf(const std::vector<double>& values) {
  Spread s;
  s.count = values.size();
  if (values.empty()) return s;
  s.mean = std::accumulate(values.begin(), values.end(), 0.0) / static_cast<double>(s.count);
  double squares = 0;
  for (double v : values) squares += (v - s.mean) * (v - s.mean);
  // This is the sample deviation: 2 and 4 give mean 3, squares 2 and sqrt(2 / 1) = 1.41. A single
  // value gets 0 instead of dividing 0 by 0.
  s.stddev = s.count > 1 ? std::sqrt(squares / static_cast<double>(s.count - 1)) : 0.0;
  const auto [low, high] = std::minmax_element(values.begin(), values.end());
  s.min = *low;
  s.max = *high;
  return s;
}

Spread spreadOf(const Figures& f) {
  if (!f.repetitions.empty()) return spreadOf(f.repetitions);
  Spread s;
  s.mean = f.mean;
  s.stddev = f.stddev;
  return s;
}

// A time with the unit that keeps three figures readable.
std::string formatTime(double seconds) {
  const char* unit = "s";
  double value = seconds;
  // 0.0025 falls in the third range and prints as "2.5 ms". NaN fails all three comparisons and
  // keeps the unit "s".
  if (seconds < 1e-6) {
    unit = "ns";
    value = seconds * 1e9;
  } else if (seconds < 1e-3) {
    unit = "us";
    value = seconds * 1e6;
  } else if (seconds < 1) {
    unit = "ms";
    value = seconds * 1e3;
  }
  char text[32];
  std::snprintf(text, sizeof text, "%.3g %s", value, unit);
  return text;
}

std::string formatFigure(const Spread& s) {
  char text[64];
  std::snprintf(text, sizeof text, " +- %.1f%%", 100.0 * s.stddev / s.mean);
  return formatTime(s.mean) + text;
}

// Ours over the peer: paired repetition by repetition when both have them,
// else the ratio of the means with the spread the deviations give.
Spread ratioOf(const Figures& ours, const Figures& peer) {
  // Repetitions pair by index, and the longer list's surplus is dropped. The result is the mean of
  // the ratios, not the ratio of the means: 1 and 4 against 2 and 4 give 0.5 and 1, so 0.75.
  const size_t n = std::min(ours.repetitions.size(), peer.repetitions.size());
  if (n > 0) {
    std::vector<double> ratios;
    for (size_t i = 0; i < n; ++i) ratios.push_back(ours.repetitions[i] / peer.repetitions[i]);
    return spreadOf(ratios);
  }
  const Spread a = spreadOf(ours);
  const Spread b = spreadOf(peer);
  Spread r;
  r.mean = a.mean / b.mean;
  // Relative deviations combine as for independent figures: 3% and 4% make 5%, so a ratio of 0.5
  // gets 0.025.
  r.stddev = r.mean * std::hypot(a.stddev / a.mean, b.stddev / b.mean);
  return r;
}

class PeerReporter : public benchmark::ConsoleReporter {
 public:
  explicit PeerReporter(OutputOptions options) : ConsoleReporter(options) {}

  // Figures only accumulate here, since a pair's two benchmarks can arrive in separate calls;
  // Finalize matches them once all have run.
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) record(run);
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    printPairs(GetOutputStream());
  }

 private:
  // The key omits suffixes such as "/iterations:5", so repetitions and aggregates share one entry.
  // Names given to judge() must have this form, with "/" and the arguments if there are any.
  static std::string keyOf(const Run& run) {
    const auto& name = run.run_name;
    return name.args.empty() ? name.function_name : name.function_name + "/" + name.args;
  }

  void record(const Run& run) {
    // A failed run leaves no figure; if a benchmark has no other runs, printPairs skips its pairs.
    if (run.error_occurred) return;
    // The adjusted time is in the benchmark's own unit, so 2.5 ms is divided by 1e3 to give
    // 0.0025. Benchmarks reported in different units thus stay comparable.
    const double seconds =
        run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
    Figures& f = figures_[keyOf(run)];
    if (run.run_type == Run::RT_Iteration) {
      f.repetitions.push_back(seconds);
    } else if (run.aggregate_unit == benchmark::kTime && run.aggregate_name == "mean") {
      f.mean = seconds;
    } else if (run.aggregate_unit == benchmark::kTime && run.aggregate_name == "stddev") {
      f.stddev = seconds;
    }
  }

  void printPairs(std::ostream& out) const {
    bool header = false;
    for (const auto& [ours, peer] : pairs()) {
      const auto a = figures_.find(ours);
      const auto b = figures_.find(peer);
      // Either side may be absent, for instance under --benchmark_filter. The header waits for the
      // first complete pair, so without one nothing is printed.
      if (a == figures_.end() || b == figures_.end()) continue;
      if (!header) {
        out << "\nAgainst their peers (CPU time an iteration, mean +- relative standard "
               "deviation; ratio = ours / peer, below 1 ours is faster):\n";
        header = true;
      }
      const Spread r = ratioOf(a->second, b->second);
      char ratio[128];
      if (r.count > 0) {
        std::snprintf(ratio, sizeof ratio, "ratio %.3f +- %.3f (%.3f .. %.3f, %zu repetitions)",
                      r.mean, r.stddev, r.min, r.max, r.count);
      } else {
        std::snprintf(ratio, sizeof ratio, "ratio %.3f +- %.3f (from the means)", r.mean, r.stddev);
      }
      out << "  " << ours << "  " << formatFigure(spreadOf(a->second)) << "\n    against " << peer
          << "  " << formatFigure(spreadOf(b->second)) << "\n    " << ratio << "\n";
    }
  }

  std::map<std::string, Figures> figures_;
};

}  // namespace

// Pairs print in the order they were added, and a pair named twice prints twice.
bool judge(std::string ours, std::string peer) {
  pairs().emplace_back(std::move(ours), std::move(peer));
  return true;
}

}  // namespace mq::bench

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  auto options = benchmark::ConsoleReporter::OO_Tabular;
  // Colour is added only on a terminal, keeping escape codes out of redirected output.
  if (isatty(STDOUT_FILENO)) {
    options = static_cast<benchmark::ConsoleReporter::OutputOptions>(
        options | benchmark::ConsoleReporter::OO_Color);
  }
  mq::bench::PeerReporter reporter{options};
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
