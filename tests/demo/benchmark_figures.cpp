/*
 * Plays the whole benchmark tour headless and turns the times it displays into tenths of a second.
 * A frame rule answers each continue line with a key and keeps the frame it answered, so one frame
 * is left per group. The table of groups is then walked in step with those frames, which is why
 * its order must match the tour's.
 */
#include "tests/demo/benchmark_figures.hpp"

#include <regex>

#include "demo/benchmarks.hpp"
#include "demo/mqdemo.hpp"
#include "tests/demo/tour_support.hpp"

namespace mq::demo::testing {
namespace {

constexpr int kNoteColour = 2;
constexpr int kTimeColour = 14;
constexpr int kTicksPerSecond = 18;

int cellHeightOf(const pc::Frame& f) { return f.height == 480 ? 16 : 14; }

// The tenths digit stops at 8 because it is a remainder of 0 to 17 ticks, halved. " 14.2 Seconds"
// gives 142.
int shownTenths(const pc::Frame& f, int row, int column) {
  std::smatch m;
  const std::string text = textAt(f, row, column, 14, kTimeColour, cellHeightOf(f));
  if (!std::regex_search(text, m, std::regex(R"(^ (\d+)\.([0-8]) Seconds)"))) return -1;
  return std::stoi(m[1]) * 10 + std::stoi(m[2]);
}

}  // namespace

const std::vector<BenchmarkGroup>& benchmarkGroups() {
  static const std::vector<BenchmarkGroup> groups = {
      {"lines", {{"LINE", 22, 15, 143}, {"LineVE", 22, 51, 127}, {"loop", 23, 49, 50}}},
      {"circles", {{"CIRCLE", 22, 15, 73}, {"CircleVE", 22, 51, 107}, {"loop", 23, 49, 2}}},
      {"pixels",
       {{"POINT+PSET", 13, 15, 262},
        {"GetPointVE+DrawPointVE", 13, 51, 183},
        {"GetCacheVE+ReDrawVE", 22, 15, 168},
        {"PaintByte+PaintBits", 22, 51, 26},
        {"loop", 23, 49, 24}}},
      {"text", {{"PRINT", 22, 17, 256}, {"GPrint0VE", 22, 51, 38}, {"loop", 23, 49, 1}}},
  };
  return groups;
}

// Integer division works left to right: 143 ticks are 7 whole seconds (70) plus a remainder of 17,
// halved to 8, so 78.
int tenthsOfTicks(int ticks) { return ticks / kTicksPerSecond * 10 + ticks % kTicksPerSecond / 2; }

std::vector<MeasuredGroup> measureBenchmarkTour(const char* speed, const char* adapter) {
  TourRun t{adapter, speed};
  std::vector<pc::Frame> ends;
  // A key at every continue line; the screen it answers is the group's.
  t.host.rules.push_back({[](const pc::Frame& f) {
                            return showsText(f, 25, 23, "Press any key to perform next te",
                                             kNoteColour, cellHeightOf(f));
                          },
                          ' ', [&ends](const pc::Frame& f) { ends.push_back(f); }, 70});
  t.play([] { BenchmarkTour(demoState().UseDelays, demoState().AdapterCode); });
  std::vector<MeasuredGroup> measured;
  const bool circles = std::string(adapter) == "vga";
  size_t end = 0;
  for (const BenchmarkGroup& group : benchmarkGroups()) {
    // A skipped group showed no continue line, so `end` must not advance here.
    if (std::string(group.name) == "circles" && !circles) continue;
    MeasuredGroup m{&group, {}};
    for (const BenchmarkFigure& figure : group.figures) {
      // A tour that stopped early leaves fewer frames than groups; the rest read as -1.
      m.tenths.push_back(end < ends.size() ? shownTenths(ends[end], figure.row, figure.column)
                                           : -1);
    }
    measured.push_back(m);
    ++end;
  }
  return measured;
}

}  // namespace mq::demo::testing
