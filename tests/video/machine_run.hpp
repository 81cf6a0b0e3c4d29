// A fresh machine of a profile with its run made current, for the video tests.
#pragma once

#include "pc/run.hpp"

namespace mq::video::testing {

struct MachineRun {
  explicit MachineRun(const pc::Profile& profile,
                      const pc::SpeedProfile& speed = pc::SpeedProfile::named("at"))
      : machine{profile, speed}, run{machine}, scope{run} {}
  explicit MachineRun(const char* profile = "vga") : MachineRun(pc::Profile::named(profile)) {}
  pc::Machine machine;
  pc::Run run;
  pc::RunScope scope;
};

}  // namespace mq::video::testing
