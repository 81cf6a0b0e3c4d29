// A machine for front-end input tests: the 640 x 350 mode with its mouse
// driver reset, as a program that uses the mouse leaves it, and what the
// program's next poll would find (the shift flags, the buttons, the presses
// counted, the next key in the BIOS buffer).
//
//   class MyInputTest : public mq::testing::InputMachineTest { ... };
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "pc/machine.hpp"

namespace mq::testing {

class InputMachineTest : public ::testing::Test {
 protected:
  InputMachineTest() {
    pc::Regs r;
    r.ax = 0x0010;
    machine.int86(0x10, r);
    r.ax = 0x0000;
    machine.int86(0x33, r);
  }

  void elapse(uint64_t ns) { machine.charge(ns); }

  uint8_t shiftFlags() { return machine.peek(pc::Machine::physical(0x40, pc::bda::kShiftFlags)); }
  pc::Regs mouseCall(uint16_t function, uint16_t bx = 0) {
    pc::Regs r;
    r.ax = function;
    r.bx = bx;
    machine.int86(0x33, r);
    return r;
  }
  uint16_t buttonsNow() { return mouseCall(0x0003).bx; }
  uint16_t pressesOf(uint16_t button) { return mouseCall(0x0005, button).bx; }
  std::optional<uint16_t> takeKey() {
    pc::Regs r;
    r.ax = 0x0100;
    machine.int86(0x16, r);
    if (r.carry) return std::nullopt;
    r.ax = 0x0000;
    machine.int86(0x16, r);
    return r.ax;
  }

  pc::Machine machine{pc::Profile::named("vga")};
};

}  // namespace mq::testing
