// The page's events applied to the machine, with releases held back until
// their presses have lasted.
#include "web/page_input.hpp"

#include "host/coordinate_mapping.hpp"
#include "pc/machine.hpp"
#include "pc/program_exit.hpp"
#include "web/dom_keys.hpp"

namespace mq::web {
namespace {

// Drains the page's queue in order against the emulated clock: each event is tested for a wait,
// then taken off and applied. Applying a press records when it went down, and the test for a later
// release reads that time. A held release stays at the front, so nothing behind it can overtake
// it, and the next call tests it again.
constexpr size_t kModifierCount = 3;  // shift, ctrl, alt
constexpr size_t kNumLockValue = 3;
constexpr int kButtonCount = 3;

bool carriesModifiers(const PageEvent& event) {
  return event.kind == PageEvent::kKey || event.kind == PageEvent::kModifiers;
}

}  // namespace

void PageInput::deliver(pc::Machine& machine) {
  while (!queue_.empty() && !mustWait(queue_.front(), machine)) {
    // The event leaves the queue before it is applied, so a stop that throws is not met again,
    // while the events behind it stay queued.
    const PageEvent event = std::move(queue_.front());
    queue_.pop_front();
    apply(event, machine);
  }
}

bool PageInput::mustWait(const PageEvent& event, const pc::Machine& machine) const {
  const uint64_t now = machine.clock().nowNs();
  // A press at 10 ms holds a release tested at 30 ms (20 ms is under 50) and lets it go from 60 ms
  // on.
  const auto tooShort = [&](uint64_t downAt) { return now - downAt < kShortestPressNs; };
  if (event.kind == PageEvent::kButton) {
    const int button = event.values[0];
    // The range check comes first because the button number is used as a shift count and an index.
    return button >= 0 && button < kButtonCount && event.values[1] == 0 &&
           (machine.mouse().buttons() & (1 << button)) != 0 &&
           tooShort(buttonDownAt_[static_cast<size_t>(button)]);
  }
  // A key event can be a release too: if its flags show Alt up while Alt is still recorded as
  // down, the key waits with it.
  if (carriesModifiers(event)) {
    for (size_t slot = 0; slot < kModifierCount; ++slot) {
      if (modifiers_[slot] && event.values[slot] == 0 && tooShort(modifierDownAt_[slot])) {
        return true;
      }
    }
  }
  return false;
}

void PageInput::apply(const PageEvent& event, pc::Machine& machine) {
  switch (event.kind) {
    case PageEvent::kKey:
      // Flags go in before the key is pressed, and they are updated even when the key has no
      // translation.
      setModifiers(event, machine);
      if (auto key = translateDomKey(event.code, event.values[kNumLockValue] != 0)) {
        machine.keyboard().press(*key);
      }
      break;
    case PageEvent::kModifiers:
      setModifiers(event, machine);
      break;
    case PageEvent::kMouseMove: {
      pc::MouseDriver& mouse = machine.mouse();
      const host::Point p = host::driverPosition({event.values[0], event.values[1]},
                                                 host::Rect{0, 0, event.values[2], event.values[3]},
                                                 {mouse.rangeWidth(), mouse.rangeHeight()});
      mouse.moveTo(p.x, p.y);
      break;
    }
    case PageEvent::kButton: {
      const int button = event.values[0];
      const bool down = event.values[1] != 0;
      if (button < 0 || button >= kButtonCount) break;
      // Must run before setButton, which changes the state tested here; a repeated down keeps the
      // first time.
      if (down && (machine.mouse().buttons() & (1 << button)) == 0) {
        buttonDownAt_[static_cast<size_t>(button)] = machine.clock().nowNs();
      }
      machine.mouse().setButton(button, down);
      break;
    }
    case PageEvent::kStop:
      throw pc::HostStop{};
    default:
      break;
  }
}

void PageInput::setModifiers(const PageEvent& event, pc::Machine& machine) {
  const uint64_t now = machine.clock().nowNs();
  for (size_t slot = 0; slot < kModifierCount; ++slot) {
    const bool down = event.values[slot] != 0;
    // Only the change from up to down sets the time, so key events arriving while Shift is held do
    // not prolong the wait.
    if (down && !modifiers_[slot]) modifierDownAt_[slot] = now;
    modifiers_[slot] = down;
  }
  pc::Keyboard& keyboard = machine.keyboard();
  keyboard.setShift(modifiers_[0]);
  keyboard.setCtrl(modifiers_[1]);
  keyboard.setAlt(modifiers_[2]);
}

}  // namespace mq::web
