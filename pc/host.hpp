// The contract between a machine and the front-end that shows it.
#pragma once

namespace mq::pc {

class Machine;

// A front-end. The machine calls onFrame at every 70 Hz frame boundary of
// emulated time, from inside whatever bus access or service crossed it; the
// host then takes the frame (Machine::render), delivers pending input and,
// in a window, paces emulated time to wall time. To stop the program a host
// throws HostStop from onFrame.
class Host {
 public:
  virtual ~Host() = default;
  virtual void onFrame(Machine& machine) = 0;
};

}  // namespace mq::pc
