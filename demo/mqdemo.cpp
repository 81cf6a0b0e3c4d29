// The demonstration's main module: its variables and its two halves, the
// start-up and the main loop.
#include "demo/mqdemo.hpp"

#include "pc/run.hpp"

namespace mq::demo {

DemoState& demoState() { return pc::currentRun().state<DemoState>(); }

void DemoMain() {
  StartUp();
  RunMainLoop();
}

}  // namespace mq::demo
