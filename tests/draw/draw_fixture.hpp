// A fresh VGA machine in the EGA 640 x 350 16-colour mode for the drawing
// tests, with helpers that read the planes and the controller back through
// the bus, fill the screen with a pattern, and count the bus traffic of a
// call by its emulated time.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "pc/run.hpp"
#include "video/low_level_state.hpp"

namespace mq::draw::testing {

using Pixel = std::pair<int, int>;
using PixelSet = std::set<Pixel>;

// Costs chosen so that one figure of emulated time spells out the traffic:
// routine calls in the millions, video bytes in the thousands, ports below.
inline pc::SpeedProfile countingSpeed() {
  pc::SpeedProfile speed = pc::SpeedProfile::named("at");
  speed.portNs = 1;
  speed.videoByteNs = 1000;
  speed.memoryByteNs = 0;
  speed.routineCallNs = 1000000;
  speed.statementNs = 1000000000;
  speed.serviceNs = 0;
  return speed;
}

// Costs that count one kind of operation only: each costs 1 ns.
inline pc::SpeedProfile onlyCounting(uint32_t pc::SpeedProfile::*kind) {
  pc::SpeedProfile speed = pc::SpeedProfile::named("at");
  speed.portNs = speed.videoByteNs = speed.memoryByteNs = 0;
  speed.serviceNs = speed.statementNs = speed.routineCallNs = 0;
  speed.*kind = 1;
  return speed;
}

struct Traffic {
  uint64_t calls = 0;
  uint64_t videoBytes = 0;
  uint64_t ports = 0;
  bool operator==(const Traffic&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Traffic& t) {
  return os << "{calls " << t.calls << ", video bytes " << t.videoBytes << ", ports " << t.ports
            << "}";
}

class DrawTest : public ::testing::Test {
 protected:
  static constexpr uint16_t kPage0 = 0xA000;
  static constexpr uint16_t kPage1 = 0xA800;
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 350;

  explicit DrawTest(const char* profile = "vga", const pc::SpeedProfile& speed = countingSpeed())
      : pc_{pc::Profile::named(profile), speed} {
    pc::Regs regs;
    regs.ax = 0x0010;  // EGA 640 x 350, 16 colours
    pc_.int86(0x10, regs);
  }

  // The traffic that `body` makes, read off the emulated time it costs.
  template <class Body>
  Traffic traffic(Body&& body) {
    const uint64_t before = pc_.clock().nowNs();
    body();
    const uint64_t ns = pc_.clock().nowNs() - before;
    return {ns / 1000000, ns % 1000000 / 1000, ns % 1000};
  }

  // The emulated time that `body` costs, for the one-kind profiles.
  template <class Body>
  uint64_t elapsed(Body&& body) {
    const uint64_t before = pc_.clock().nowNs();
    body();
    return pc_.clock().nowNs() - before;
  }

  uint8_t gcRegister(uint8_t index) {
    pc_.out(0x3CE, index);
    return pc_.in(0x3CF);
  }
  uint8_t mapMask() {
    pc_.out(0x3C4, 2);
    return pc_.in(0x3C5);
  }
  // The controller's resting state, register by register.
  struct Controller {
    uint8_t setReset, enableSetReset, dataRotate, readMap, mode, bitMask, mapMask;
    bool operator==(const Controller&) const = default;
  };
  Controller controller() {
    return {gcRegister(0), gcRegister(1), gcRegister(3), gcRegister(4),
            gcRegister(5), gcRegister(8), mapMask()};
  }

  // Plane bytes through read map select; leaves the controller as found.
  uint8_t planeByte(int plane, uint16_t offset, uint16_t segment = kPage0) {
    const uint8_t saved = gcRegister(4);
    pc_.outw(0x3CE, static_cast<uint16_t>(plane << 8 | 4));
    const uint8_t value = pc_.read(segment, offset);
    pc_.outw(0x3CE, static_cast<uint16_t>(saved << 8 | 4));
    return value;
  }
  std::array<uint8_t, 4> planeBytes(uint16_t offset, uint16_t segment = kPage0) {
    return {planeByte(0, offset, segment), planeByte(1, offset, segment),
            planeByte(2, offset, segment), planeByte(3, offset, segment)};
  }
  // Writes all four planes of a byte (write mode 0, map mask per plane),
  // leaving the resting state.
  void setPlaneBytes(uint16_t offset, const std::array<uint8_t, 4>& planes,
                     uint16_t segment = kPage0) {
    for (int p = 0; p < 4; ++p) {
      pc_.outw(0x3C4, static_cast<uint16_t>((1 << p) << 8 | 2));
      (void)pc_.read(segment, offset);
      pc_.write(segment, offset, planes[p]);
    }
    pc_.outw(0x3C4, 0x0F02);
  }
  int colourAt(int x, int y, uint16_t segment = kPage0) {
    const auto offset = static_cast<uint16_t>(y * 80 + x / 8);
    const auto planes = planeBytes(offset, segment);
    const int bit = 0x80 >> (x % 8);
    int colour = 0;
    for (int p = 0; p < 4; ++p) colour |= (planes[p] & bit) ? 1 << p : 0;
    return colour;
  }

  // The whole 64 KB of all four planes, for before-and-after comparisons.
  using Snapshot = std::vector<std::array<uint8_t, 4>>;
  Snapshot snapshot(uint16_t segment = kPage0) {
    Snapshot s(0x10000);
    for (uint32_t offset = 0; offset < 0x10000; ++offset) {
      s[offset] = planeBytes(static_cast<uint16_t>(offset), segment);
    }
    return s;
  }
  // Fills `bytes` bytes from `offset` with pseudo-random plane bytes.
  void fillRandom(uint32_t seed, uint16_t offset = 0, uint32_t bytes = 0x10000,
                  uint16_t segment = kPage0) {
    std::mt19937 random(seed);
    for (uint32_t i = 0; i < bytes; ++i) {
      const auto value = static_cast<uint32_t>(random());
      setPlaneBytes(static_cast<uint16_t>(offset + i),
                    {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8),
                     static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 24)},
                    segment);
    }
  }
  // The pixels of the page whose colour is not 0.
  PixelSet litPixels(int rows = kHeight) {
    PixelSet lit;
    for (int y = 0; y < rows; ++y) {
      for (int byte = 0; byte < 80; ++byte) {
        const auto planes = planeBytes(static_cast<uint16_t>(y * 80 + byte));
        const uint8_t any = planes[0] | planes[1] | planes[2] | planes[3];
        for (int bit = 0; bit < 8; ++bit) {
          if (any & (0x80 >> bit)) lit.insert({byte * 8 + bit, y});
        }
      }
    }
    return lit;
  }

  // The set pixels of the Hercules page at B000h, 720 x 348.
  PixelSet hercPixels(int rows = 348) {
    PixelSet lit;
    for (int y = 0; y < rows; ++y) {
      for (int byte = 0; byte < 90; ++byte) {
        const auto offset = static_cast<uint16_t>(0x2000 * (y % 4) + (y / 4) * 90 + byte);
        const uint8_t value = pc_.read(0xB000, offset);
        for (int bit = 0; bit < 8; ++bit) {
          if (value & (0x80 >> bit)) lit.insert({byte * 8 + bit, y});
        }
      }
    }
    return lit;
  }

  pc::Machine pc_;
  pc::Run run_{pc_};
  pc::RunScope scope_{run_};
};

}  // namespace mq::draw::testing
