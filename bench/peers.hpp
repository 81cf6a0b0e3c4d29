// Every benchmark is judged against a peer: the library, or the plain loop,
// that users would pick for the same job, measured in the same run. Each
// benchmark file names its pairs,
//
//   const bool kLinesJudged = mq::bench::judge("BM_LineVE_TourLines", "BM_Sdl2GfxLine_TourLines");
//
// and after the run the benchmarks' main prints, for each pair that ran,
// both figures (CPU time of one iteration, mean and standard deviation over
// the repetitions) and the ratio ours / peer with its spread: below 1 ours
// is faster. Both benchmarks of a pair do the same work in one iteration.
// A benchmark judged against real time (the emulated PC's own speed)
// reports that ratio as a counter instead.
#pragma once

#include <string>

namespace mq::bench {

// Records a pair; returns true, so that a file can name its pairs in
// constants initialised before main.
bool judge(std::string ours, std::string peer);

}  // namespace mq::bench
