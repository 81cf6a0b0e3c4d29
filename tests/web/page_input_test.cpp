// The page's events as the program's input, driven by events made here:
// DOM key codes as the machine's keys, every press reaching the program's
// next poll even with its release in the same batch, the mouse in the
// driver's coordinates, and the page's stop.
#include "web/page_input.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "pc/machine.hpp"
#include "pc/program_exit.hpp"
#include "tests/input_machine.hpp"
#include "web/dom_keys.hpp"

namespace mq::web {
namespace {

PageEvent key(const char* code, bool alt = false, bool numLock = false) {
  return {PageEvent::kKey, {0, 0, alt ? 1 : 0, numLock ? 1 : 0, 0}, code};
}
PageEvent modifiers(bool shift, bool ctrl, bool alt) {
  return {PageEvent::kModifiers, {shift ? 1 : 0, ctrl ? 1 : 0, alt ? 1 : 0, 0, 0}, ""};
}
PageEvent button(int which, bool down) {
  return {PageEvent::kButton, {which, down ? 1 : 0, 0, 0, 0}, ""};
}

TEST(DomKeys, CodesAsThePcsKeys) {
  struct Case {
    const char* code;
    bool numLock;
    std::optional<pc::Key> key;
  };
  const Case cases[] = {
      {"KeyA", false, pc::Key::A},        {"KeyZ", false, pc::Key::Z},
      {"Digit0", false, pc::Key::Digit0}, {"Digit9", false, pc::Key::Digit9},
      {"F10", false, pc::Key::F10},       {"ArrowLeft", false, pc::Key::Left},
      {"Numpad8", true, pc::Key::Digit8}, {"Numpad8", false, pc::Key::Up},
      {"Numpad5", false, std::nullopt},   {"AltLeft", false, std::nullopt},
      {"KeyAA", false, std::nullopt},     {"F12", false, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(translateDomKey(c.code, c.numLock), c.key) << c.code << " num lock " << c.numLock;
  }
}

class PageInputTest : public testing::InputMachineTest {
 protected:
  uint8_t altFlag() { return shiftFlags() & pc::kShiftAlt; }

  PageInput input;
};

TEST_F(PageInputTest, APressAndItsReleaseInOneBatchReachTheNextPoll) {
  struct Case {
    const char* name;
    std::vector<PageEvent> batch;
    uint16_t button;   // the driver's button bit, or 0
    uint8_t alt;       // the Alt shift flag, or 0
    uint16_t biosKey;  // the key in the BIOS buffer once all is delivered, or 0
  };
  const Case cases[] = {
      {"left", {button(0, true), button(0, false)}, 1, 0, 0},
      {"right", {button(1, true), button(1, false)}, 2, 0, 0},
      {"Alt alone, then a letter behind it",
       {modifiers(false, false, true), modifiers(false, false, false), key("KeyX")},
       0,
       pc::kShiftAlt,
       0x2D78},
      {"Alt and a letter",
       {modifiers(false, false, true), key("KeyX", true), modifiers(false, false, false)},
       0,
       pc::kShiftAlt,
       0x2D00},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    input = PageInput{};
    for (const PageEvent& event : c.batch) input.add(event);
    input.deliver(machine);
    // The program's next poll, a moment later: the press is still there.
    elapse(1'000'000);
    EXPECT_EQ(buttonsNow(), c.button);
    if (c.button != 0) {
      EXPECT_EQ(pressesOf(c.button == 1 ? 0 : 1), 1);
    }
    EXPECT_EQ(altFlag(), c.alt);
    // Once the press has lasted, the release and what waited behind it go through.
    elapse(PageInput::kShortestPressNs);
    input.deliver(machine);
    EXPECT_EQ(buttonsNow(), 0);
    EXPECT_EQ(altFlag(), 0);
    EXPECT_EQ(takeKey().value_or(0), c.biosKey);
    EXPECT_FALSE(input.holding());
  }
}

TEST_F(PageInputTest, AReleaseAfterALongPressGoesThroughAtOnce) {
  input.add(button(0, true));
  input.deliver(machine);
  elapse(PageInput::kShortestPressNs);
  input.add(button(0, false));
  input.deliver(machine);
  EXPECT_EQ(buttonsNow(), 0);
  EXPECT_FALSE(input.holding());
}

TEST_F(PageInputTest, TheMouseMovesInTheDriversCoordinatesAndAStopEndsTheRun) {
  // The canvas shown at 960 x 720; its middle is the middle of the 640 x 350 range.
  input.add({PageEvent::kMouseMove, {480, 360, 960, 720, 0}, ""});
  input.deliver(machine);
  const pc::Regs r = mouseCall(0x0003);
  EXPECT_EQ(r.cx, 320);
  EXPECT_EQ(r.dx, 175);
  input.add({PageEvent::kStop, {}, ""});
  EXPECT_THROW(input.deliver(machine), pc::HostStop);
}

}  // namespace
}  // namespace mq::web
