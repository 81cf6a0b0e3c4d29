// mqdemo: the toolkit's demonstration on the emulated PC, in a window or
// headless, through the shared program runner.
#include "demo/mqdemo.hpp"
#include "host/program_runner.hpp"

int main(int argc, char** argv) {
  return mq::host::runProgram(argc, argv,
                              {"mqdemo",
                               "0.1",
                               "The graphics toolkit's demonstration program.",
                               {mq::demo::kDemoFiles.begin(), mq::demo::kDemoFiles.end()}},
                              [] { mq::demo::DemoMain(); });
}
