// The benchmark tour's eleven figures: where each is shown, its time in the
// pre-recorded run, and a run of the whole tour on a speed and colour card
// that reads back the figures it shows.
#pragma once

#include <string>
#include <vector>

namespace mq::demo::testing {

struct BenchmarkFigure {
  const char* name;
  int row, column;
  int prerecordedTicks;
};

struct BenchmarkGroup {
  const char* name;
  std::vector<BenchmarkFigure> figures;
};

// Lines, circles (VGA only), pixels, text, in the tour's order.
const std::vector<BenchmarkGroup>& benchmarkGroups();

// Each group the tour ran on this speed and adapter, with each figure as the
// screen shows it in tenths of a second (-1 where no time could be read).
struct MeasuredGroup {
  const BenchmarkGroup* group;
  std::vector<int> tenths;
};
std::vector<MeasuredGroup> measureBenchmarkTour(const char* speed, const char* adapter);

// Tenths of a second as the tour shows a tick count (the remainder of 18 halved).
int tenthsOfTicks(int ticks);

}  // namespace mq::demo::testing
