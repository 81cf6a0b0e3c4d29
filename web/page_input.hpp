// The page's keys and mouse as the program's input, as the window gives
// them: keys become the machine's keys with the shift flags of the moment,
// the mouse moves in the driver's coordinates, and every press reaches the
// program even when its release arrives in the same batch (a short click, a
// quick tap of Alt): a release waits, and every event behind it with it,
// until its press has lasted kShortestPressNs of emulated time.
//
//   PageInput input;
//   input.add(event);          // as the page queued them
//   input.deliver(machine);    // at each frame boundary
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>

#include "pc/keyboard.hpp"

namespace mq::pc {
class Machine;
}

namespace mq::web {

// The page's events (web/front_end.js queues them).
struct PageEvent {
  enum Kind {
    kKey = 1,        // values: shift, ctrl, alt, num lock; code: the DOM key code
    kModifiers = 2,  // values: shift, ctrl, alt
    kMouseMove = 3,  // values: x, y, canvas width, canvas height
    kButton = 4,     // values: button (0 left, 1 right, 2 middle), down
    kStop = 5,
  };
  int kind = 0;
  std::array<int, 5> values{};
  std::string code;
};

class PageInput {
 public:
  // A quick human click lasts about a tenth of a second; a program that
  // polls twenty times a second still sees this one.
  static constexpr uint64_t kShortestPressNs = 50'000'000;

  void add(PageEvent event) { queue_.push_back(std::move(event)); }

  // Applies the queued events in order, up to a release that must wait for
  // its press to last. A stop throws pc::HostStop.
  void deliver(pc::Machine& machine);

  // Events are waiting for a release.
  bool holding() const { return !queue_.empty(); }

 private:
  bool mustWait(const PageEvent& event, const pc::Machine& machine) const;
  void apply(const PageEvent& event, pc::Machine& machine);
  void setModifiers(const PageEvent& event, pc::Machine& machine);

  std::deque<PageEvent> queue_;
  // Shift, Ctrl and Alt as last set, and when each went down (emulated ns).
  std::array<bool, 3> modifiers_{};
  std::array<uint64_t, 3> modifierDownAt_{};
  std::array<uint64_t, 3> buttonDownAt_{};
};

}  // namespace mq::web
