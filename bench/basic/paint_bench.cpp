// PAINT on a full 640 x 350 screen, inside squares of 100, 200 and 340
// pixels and on a serpentine maze, each judged against OpenCV's floodFill
// (4-connected) of the same picture as an 8-bit image when OpenCV is there;
// bench/peers.hpp prints the ratios at the end. Each iteration repaints the
// whole region in the other colour.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "basic/basic.hpp"
#include "bench/peers.hpp"
#include "pc/run.hpp"

#ifdef MQ_HAVE_OPENCV
#include <opencv2/imgproc.hpp>
#endif

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 350;
constexpr int kWall = 15;
constexpr int kCorridor = 4;  // walls every 4 pixels: corridors 3 wide

// The maze: vertical walls every few pixels, each open at the bottom or
// the top in turn, so the fill snakes through every corridor in short
// spans. The rows a wall at column x covers:
struct WallRows {
  int top;
  int bottom;
};
WallRows wallRows(int x) {
  const bool openBelow = (x / kCorridor) % 2 == 0;
  return openBelow ? WallRows{0, kHeight - 3} : WallRows{2, kHeight - 1};
}

struct Screen9 {
  mq::pc::Machine pc{mq::pc::Profile::named("vga")};
  mq::pc::Run run{pc};
  mq::pc::RunScope scope{run};
  Screen9() { mq::basic::Screen(9); }
  void drawMaze() {
    for (int x = 0; x < kWidth; x += kCorridor) {
      const WallRows rows = wallRows(x);
      mq::basic::Line(mq::basic::Coord(x, rows.top), mq::basic::Coord(x, rows.bottom), kWall);
    }
  }
};

// A square's border from (0, 0), `side` pixels wide and high.
bool onSquareBorder(int x, int y, int side) {
  return x < side && y < side && (x == 0 || y == 0 || x == side - 1 || y == side - 1);
}

void paintLoop(benchmark::State& state, Screen9& screen) {
  int colour = 1;
  for (auto _ : state) {
    mq::basic::Paint(mq::basic::Coord(1, 1), colour, kWall);
    colour = 3 - colour;
  }
  benchmark::DoNotOptimize(mq::basic::Point(1, 1));
  (void)screen;
}

void BM_BasicPaintFullScreen(benchmark::State& state) {
  Screen9 screen;
  paintLoop(state, screen);
}
BENCHMARK(BM_BasicPaintFullScreen)->Unit(benchmark::kMillisecond);

void BM_BasicPaintMaze(benchmark::State& state) {
  Screen9 screen;
  screen.drawMaze();
  paintLoop(state, screen);
}
BENCHMARK(BM_BasicPaintMaze)->Unit(benchmark::kMillisecond);

void BM_BasicPaintSquare(benchmark::State& state) {
  Screen9 screen;
  const auto side = static_cast<int>(state.range(0));
  mq::basic::Line(mq::basic::Coord(0, 0), mq::basic::Coord(side - 1, side - 1), kWall,
                  mq::basic::LineShape::Box);
  paintLoop(state, screen);
}
BENCHMARK(BM_BasicPaintSquare)->Arg(100)->Arg(200)->Arg(340)->Unit(benchmark::kMillisecond);

#ifdef MQ_HAVE_OPENCV

void floodLoop(benchmark::State& state, cv::Mat& image) {
  int colour = 1;
  for (auto _ : state) {
    cv::floodFill(image, cv::Point(1, 1), cv::Scalar(colour), nullptr, cv::Scalar(), cv::Scalar(),
                  4);
    colour = 3 - colour;
  }
  benchmark::DoNotOptimize(image.data);
}

void BM_OpenCvFloodFillFullScreen(benchmark::State& state) {
  cv::Mat image(kHeight, kWidth, CV_8UC1, cv::Scalar(0));
  floodLoop(state, image);
}
BENCHMARK(BM_OpenCvFloodFillFullScreen)->Unit(benchmark::kMillisecond);

void BM_OpenCvFloodFillMaze(benchmark::State& state) {
  cv::Mat image(kHeight, kWidth, CV_8UC1, cv::Scalar(0));
  for (int x = 0; x < kWidth; x += kCorridor) {
    const WallRows rows = wallRows(x);
    for (int y = rows.top; y <= rows.bottom; ++y) image.at<uint8_t>(y, x) = kWall;
  }
  floodLoop(state, image);
}
BENCHMARK(BM_OpenCvFloodFillMaze)->Unit(benchmark::kMillisecond);

void BM_OpenCvFloodFillSquare(benchmark::State& state) {
  cv::Mat image(kHeight, kWidth, CV_8UC1, cv::Scalar(0));
  const auto side = static_cast<int>(state.range(0));
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (onSquareBorder(x, y, side)) image.at<uint8_t>(y, x) = kWall;
    }
  }
  floodLoop(state, image);
}
BENCHMARK(BM_OpenCvFloodFillSquare)->Arg(100)->Arg(200)->Arg(340)->Unit(benchmark::kMillisecond);

const bool kJudged = [] {
  for (const char* region : {"FullScreen", "Maze", "Square/100", "Square/200", "Square/340"}) {
    mq::bench::judge(std::string("BM_BasicPaint") + region,
                     std::string("BM_OpenCvFloodFill") + region);
  }
  return true;
}();

#endif

}  // namespace
