// A fresh VGA machine made current for one test, with helpers that look at
// the screen through the bus the way a program would.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <utility>

#include "basic/basic.hpp"
#include "pc/run.hpp"

namespace mq::basic::testing {

using PixelSet = std::set<std::pair<int, int>>;

class BasicMachine : public ::testing::Test {
 protected:
  explicit BasicMachine(const char* profile = "vga") : pc{pc::Profile::named(profile)} {}

  pc::Machine pc;
  pc::Run run{pc};
  pc::RunScope scope{run};

  // A planar pixel read plane by plane through read map select.
  int planarPixel(uint16_t segment, int x, int y, int bytesPerRow = 80) {
    const auto offset = static_cast<uint16_t>(y * bytesPerRow + x / 8);
    int colour = 0;
    for (int plane = 0; plane < 4; ++plane) {
      pc.outw(0x3CE, static_cast<uint16_t>(0x04 | (plane << 8)));
      if (pc.read(segment, offset) & (0x80 >> (x % 8))) colour |= 1 << plane;
    }
    return colour;
  }

  // The pixels of a rectangle that POINT reports as not 0.
  PixelSet litPixels(int x1, int y1, int x2, int y2) {
    PixelSet lit;
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) {
        if (Point(x, y) > 0) lit.insert({x, y});
      }
    }
    return lit;
  }

  // An attribute controller palette register and a DAC entry's red, green
  // and blue, read through the video BIOS.
  int attributeRegister(int index) {
    pc::Regs r{.ax = 0x1007, .bx = static_cast<uint16_t>(index)};
    pc.int86(0x10, r);
    return r.bh();
  }
  std::array<int, 3> dac(int index) {
    pc::Regs r{.ax = 0x1015, .bx = static_cast<uint16_t>(index)};
    pc.int86(0x10, r);
    return {r.dh(), r.ch(), r.cl()};
  }

  uint8_t gcRegister(uint8_t index) {
    pc.out(0x3CE, index);
    return pc.in(0x3CF);
  }

  int errorOf(auto&& call) {
    try {
      call();
    } catch (const BasicError& e) {
      return e.code;
    }
    return 0;
  }
};

}  // namespace mq::basic::testing
