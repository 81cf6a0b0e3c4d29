// pc::Bus against the machine's own accesses: the same planes, latches,
// memory and registers afterwards, the same emulated time, and the host's
// frames at the same moments, for every kind of access a Bus serves itself
// or hands on, read-modify-writes, drawing's pixel steps one by one, in
// columns, not taken and in stretches, string loads and stores, and string moves across window
// edges, offset wraps, system memory and overlapping ranges.
#include "pc/bus.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "pc/machine.hpp"
#include "pc/video/card.hpp"

namespace {

using mq::pc::Bus;
using mq::pc::Machine;
using mq::pc::Profile;

struct FrameLog : mq::pc::Host {
  std::vector<uint64_t> at;
  void onFrame(Machine& machine) override { at.push_back(machine.clock().nowNs()); }
};

// The string move as a program does it on the machine, byte by byte.
void moveBytes(Machine& m, uint16_t fromSegment, uint16_t from, uint16_t toSegment, uint16_t to,
               uint32_t count) {
  for (uint32_t i = 0; i < count; ++i) {
    m.write(toSegment, static_cast<uint16_t>(to + i),
            m.read(fromSegment, static_cast<uint16_t>(from + i)));
  }
}
void moveBytes(Bus& bus, uint16_t fromSegment, uint16_t from, uint16_t toSegment, uint16_t to,
               uint32_t count) {
  bus.moveBytes(fromSegment, from, toSegment, to, count);
}

// A read-modify-write instruction's two accesses.
void readThenWrite(Machine& m, uint16_t segment, uint16_t offset, uint8_t value) {
  (void)m.read(segment, offset);
  m.write(segment, offset, value);
}
void readThenWrite(Bus& bus, uint16_t segment, uint16_t offset, uint8_t value) {
  bus.readThenWrite(segment, offset, value);
}

// Drawing-like traffic: long enough to pass several frames and ticks.
template <class Access>
void drawingTraffic(Access& bus) {
  bus.outw(0x3CE, 0x0205);  // write mode 2
  bus.out(0x3CE, 0x08);
  for (uint16_t i = 0; i < 30000; ++i) {
    const auto offset = static_cast<uint16_t>(i * 7);
    bus.out(0x3CF, static_cast<uint8_t>(0x80 >> (i & 7)));
    if (i < 15000) {
      (void)bus.read(0xA000, offset);
      bus.write(0xA000, offset, static_cast<uint8_t>(i));
    } else {
      readThenWrite(bus, 0xA000, offset, static_cast<uint8_t>(i));
    }
    if (i % 97 == 0) {
      bus.write(0x7000, i, static_cast<uint8_t>(bus.read(0x7000, offset) + 1));  // system memory
      bus.out(0x3C8, static_cast<uint8_t>(i));                                   // the DAC's index
      bus.outw(0x3C4, static_cast<uint16_t>(0x0002 | ((i & 0x0F) << 8)));        // map mask
      bus.out(0x3CE, 0x08);
    }
    if (i % 1001 == 0) bus.outw(0x3CE, static_cast<uint16_t>(0x0003 | ((i & 3) << 11)));
  }
  bus.outw(0x3C4, 0x0F02);
}

// String loads into a buffer and string stores of one value, as a row is
// read and a span filled: on the machine byte by byte.
void readBytes(Machine& m, uint16_t segment, uint16_t offset, uint32_t count, uint8_t* out) {
  for (uint32_t i = 0; i < count; ++i) out[i] = m.read(segment, static_cast<uint16_t>(offset + i));
}
void readBytes(Bus& bus, uint16_t segment, uint16_t offset, uint32_t count, uint8_t* out) {
  bus.readBytes(segment, offset, count, out);
}
void storeBytes(Machine& m, uint16_t segment, uint16_t offset, uint32_t count, uint8_t value) {
  for (uint32_t i = 0; i < count; ++i) m.write(segment, static_cast<uint16_t>(offset + i), value);
}
void storeBytes(Bus& bus, uint16_t segment, uint16_t offset, uint32_t count, uint8_t value) {
  bus.storeBytes(segment, offset, count, value);
}

// Rows read in read modes 0 and 1 and filled in every write mode, under
// map masks, across the window's end, the offset wrap and system memory;
// what was read is stored back, so that the planes show it.
template <class Access>
void rowTraffic(Access& bus) {
  std::vector<uint8_t> row(700);
  for (int pass = 0; pass < 400; ++pass) {
    bus.outw(0x3CE, static_cast<uint16_t>(0x0005 | (pass % 4) << 8 | (pass % 3 == 0) << 11));
    bus.outw(0x3CE, static_cast<uint16_t>(0x0002 | (pass % 16) << 8));  // colour compare
    bus.outw(0x3CE, static_cast<uint16_t>(0x0007 | (pass % 5 == 0 ? 0x0B00 : 0x0F00)));
    bus.outw(0x3CE, static_cast<uint16_t>(0x0001 | (pass % 7 == 0 ? 0x0F00 : 0x0300)));
    bus.outw(0x3CE, static_cast<uint16_t>(0x0008 | (pass % 2 == 0 ? 0xFF00 : 0x5A00)));
    bus.outw(0x3C4, static_cast<uint16_t>(0x0002 | (pass % 6 == 0 ? 0x0600 : 0x0F00)));
    const uint16_t segment = pass % 9 == 0 ? 0x7000 : pass % 2 == 0 ? 0xA000 : 0xA800;
    const auto offset = static_cast<uint16_t>(pass * 4093);
    const auto count = static_cast<uint32_t>(pass % 10 == 0 ? 700 : 80);
    readBytes(bus, segment, offset, count, row.data());
    storeBytes(bus, segment, static_cast<uint16_t>(offset + 40000), count, row[pass % count]);
    bus.write(0x7000, static_cast<uint16_t>(pass), row[count - 1]);
  }
  bus.outw(0x3C4, 0x0F02);
  bus.outw(0x3CE, 0x0005);
}

// Block moves in write mode 1 and in write mode 0 under a map mask.
template <class Access>
void moveTraffic(Access& bus) {
  for (uint16_t mode : {uint16_t{0x0105}, uint16_t{0x0005}}) {
    bus.outw(0x3CE, mode);
    bus.outw(0x3C4, mode == 0x0105 ? 0x0F02 : 0x0502);
    for (int pass = 0; pass < 6; ++pass) {
      moveBytes(bus, 0xA000, 0x8000, 0xA000, 0x0000, 28000);  // a page
      moveBytes(bus, 0xA800, 0x7FF0, 0xA000, 0x0100, 64);     // past the window's end
      moveBytes(bus, 0xA000, 0xFFF0, 0xA000, 0x2010, 64);     // the offset wraps
      moveBytes(bus, 0xA000, 0x0000, 0x7000, 0x0000, 100);    // into system memory
      moveBytes(bus, 0x7000, 0x0000, 0xA000, 0x4000, 100);    // and back
      moveBytes(bus, 0xA000, 0x3000, 0xA000, 0x3001, 300);    // overlapping, forward
      moveBytes(bus, 0xA000, 0x3101, 0xA000, 0x3100, 300);    // overlapping, backward
      moveBytes(bus, 0xA000, 0x5000, 0xA000, 0x512C, 300);    // just after the source
    }
  }
}

// Drawing's pixel steps: the bit mask OUT, then a read and a write; on a
// Bus some come as columns (`count` steps `stride` bytes apart) or as steps
// not taken.
struct Step {
  uint16_t offset;
  uint8_t mask;
  uint32_t count = 1;
  int16_t stride = 0;
  bool taken = true;
};
void pixelSteps(Machine& m, uint16_t segment, const std::vector<Step>& steps) {
  for (const Step& s : steps) {
    if (!s.taken) continue;
    for (uint32_t i = 0; i < s.count; ++i) {
      const auto offset = static_cast<uint16_t>(s.offset + static_cast<int>(i) * s.stride);
      m.out(0x3CF, s.mask);
      (void)m.read(segment, offset);
      m.write(segment, offset, 0xFF);
    }
  }
}
// Single steps alternate between a call and a step that may be taken; a
// column and the step not taken after it go as one call now and then.
template <class Pixels>
void takeSteps(Pixels& pixels, const std::vector<Step>& steps) {
  for (size_t i = 0; i < steps.size(); ++i) {
    const Step& s = steps[i];
    if (!s.taken) {
      pixels.maybe(s.offset, s.mask, 0);
    } else if (s.count > 1 && i + 1 < steps.size() && s.offset % 3 == 0) {
      const Step& after = steps[i + 1];
      pixels.columnAndMaybe(s.offset, s.mask, s.count, s.stride, after.taken ? 1 : 0);
      ++i;
    } else if (s.count > 1) {
      pixels.column(s.offset, s.mask, s.count, s.stride);
    } else if (s.offset % 2 == 0) {
      pixels(s.offset, s.mask);
    } else {
      pixels.maybe(s.offset, s.mask, 1);
    }
  }
}
// On a Bus: one at a time, checked, or as one stretch claimed to stay
// within the steps' lowest and highest offsets.
void pixelSteps(Bus& bus, uint16_t segment, const std::vector<Step>& steps) {
  Bus::MaskedWrites pixels{bus, segment, 0xFF};
  if (steps.size() % 2 == 0) {
    takeSteps(pixels, steps);
    return;
  }
  int32_t low = 0xFFFF, high = 0;
  uint32_t count = 0;
  for (const Step& s : steps) {
    const int32_t end = s.offset + static_cast<int32_t>(s.count - 1) * s.stride;
    low = std::min({low, int32_t{s.offset}, end});
    high = std::max({high, int32_t{s.offset}, end});
    count += s.taken ? s.count : 0;
  }
  pixels.serve(count, low, high, [&](auto& step) { takeSteps(step, steps); });
}

// Line-like runs of steps in the modes lines draw in (write mode 0 with
// set/reset in every plane, each function, a map mask) and in others the
// stretches do not serve (write mode 2, the bit mask not selected), on
// both pages, off the window's end, in system memory, and long enough to
// pass several frames and ticks, so that stretches meet events; every
// fourth run in columns up or down and steps not taken between them.
template <class Access>
void pixelStepTraffic(Access& bus) {
  std::vector<Step> steps;
  for (int run = 0; run < 1200; ++run) {
    const auto length = static_cast<size_t>(run % 97 == 0  ? 4001
                                            : run % 7 == 0 ? 301
                                                           : 20 + run % 41);
    const auto start = static_cast<uint16_t>(run * 977);
    steps.clear();
    if (run % 4 == 1) {
      // Down and up again in turn over the same rows, a byte further on
      // each time, with a step not taken just past the end of each column;
      // the offsets do not wrap.
      auto offset = static_cast<uint16_t>(80 + run * 977 % 0xE000);
      int16_t stride = run % 16 < 8 ? 80 : -80;
      if (stride < 0) offset = static_cast<uint16_t>(offset + 8 * 80);
      for (size_t i = 0; i < length; i += 8) {
        const auto count = static_cast<uint32_t>(1 + (i / 16 + run) % 7);
        const auto mask = static_cast<uint8_t>(0x80 >> (i % 8));
        steps.push_back({offset, mask, count, stride});
        offset = static_cast<uint16_t>(offset + static_cast<int>(count) * stride);
        steps.push_back({offset, mask, 1, 0, false});
        offset = static_cast<uint16_t>(offset + 1);
        stride = static_cast<int16_t>(-stride);
        offset = static_cast<uint16_t>(offset + stride);
      }
      steps.back().taken = true;  // the last one is
      // Served as a stretch or checked step by step, in turn.
      if (steps.size() % 2 != (run % 8 == 1 ? 1u : 0u)) steps.push_back({offset, 0x01});
    } else {
      for (size_t i = 0; i < length; ++i) {
        steps.push_back({static_cast<uint16_t>(start + i * (run % 3 == 0 ? 80 : 1)),
                         static_cast<uint8_t>(0x80 >> (i % 8) | (run % 5 == 0 ? 0x0F : 0))});
      }
    }
    if (run % 50 == 0) {
      bus.outw(0x3C4, static_cast<uint16_t>(0x0002 | (run % 4 == 0 ? 0x0F00 : 0x0500)));
      bus.outw(0x3CE, static_cast<uint16_t>(0x0003 | ((run / 50) % 4) << 11));  // the function
      bus.outw(0x3CE, static_cast<uint16_t>(0x0000 | ((run / 50) % 16) << 8));  // set/reset
      const bool constant = run % 300 != 150;
      bus.outw(0x3CE, constant ? 0x0F01 : 0x0001);  // enable set/reset
      bus.outw(0x3CE, run % 400 == 200 ? 0x0205 : 0x0005);
      bus.out(0x3CE, run % 350 == 100 ? 0x03 : 0x08);  // the index, then the data port
    }
    const uint16_t segment = run % 11 == 0 ? 0x7000 : run % 2 == 0 ? 0xA000 : 0xA800;
    pixelSteps(bus, segment, steps);
  }
  bus.outw(0x3C4, 0x0F02);
}

struct Rig {
  Machine machine{Profile::named("vga")};
  FrameLog frames;
  Rig() {
    mq::pc::Regs r;
    r.ax = 0x0010;
    machine.int86(0x10, r);
    // A picture to move about.
    for (uint32_t i = 0; i < 0x10000; ++i) {
      machine.video().impl().planar.setCell(static_cast<uint16_t>(i), i * 2654435761u);
    }
    machine.setHost(&frames);
  }
};

void expectSame(Rig& direct, Rig& viaBus) {
  EXPECT_EQ(direct.machine.clock().nowNs(), viaBus.machine.clock().nowNs());
  EXPECT_EQ(direct.frames.at, viaBus.frames.at);
  EXPECT_GT(direct.frames.at.size(), 2u);
  const auto& a = direct.machine.video().impl().planar;
  const auto& b = viaBus.machine.video().impl().planar;
  EXPECT_EQ(a.latches(), b.latches());
  int differing = 0;
  for (uint32_t i = 0; i < 0x10000; ++i) {
    differing += a.cell(static_cast<uint16_t>(i)) != b.cell(static_cast<uint16_t>(i));
  }
  EXPECT_EQ(differing, 0);
  for (uint32_t i = 0; i < 0x10000; ++i) {
    const uint32_t at = Machine::physical(0x7000, static_cast<uint16_t>(i));
    ASSERT_EQ(direct.machine.peek(at), viaBus.machine.peek(at)) << i;
  }
  EXPECT_EQ(direct.machine.video().impl().dac.writeIndex,
            viaBus.machine.video().impl().dac.writeIndex);
  for (uint8_t index = 0; index < 9; ++index) {
    direct.machine.out(0x3CE, index);
    viaBus.machine.out(0x3CE, index);
    EXPECT_EQ(direct.machine.in(0x3CF), viaBus.machine.in(0x3CF)) << int{index};
  }
}

TEST(BusAccess, DrawingTrafficMatchesTheMachinesOwnAccesses) {
  Rig direct, viaBus;
  drawingTraffic(direct.machine);
  {
    Bus bus{viaBus.machine};
    drawingTraffic(bus);
  }
  expectSame(direct, viaBus);
}

TEST(BusAccess, StringMovesMatchByteByByteMoves) {
  Rig direct, viaBus;
  moveTraffic(direct.machine);
  {
    Bus bus{viaBus.machine};
    moveTraffic(bus);
  }
  expectSame(direct, viaBus);
}

TEST(BusAccess, PixelStepsMatchTheMachinesOwnAccesses) {
  Rig direct, viaBus;
  pixelStepTraffic(direct.machine);
  {
    Bus bus{viaBus.machine};
    pixelStepTraffic(bus);
  }
  expectSame(direct, viaBus);
}

TEST(BusAccess, StringLoadsAndStoresMatchByteByByteAccesses) {
  Rig direct, viaBus;
  rowTraffic(direct.machine);
  {
    Bus bus{viaBus.machine};
    rowTraffic(bus);
  }
  expectSame(direct, viaBus);
}

TEST(BusAccess, SettleBringsTheMachineUpToDate) {
  Machine machine{Profile::named("vga")};
  Bus bus{machine};
  const uint64_t start = machine.clock().nowNs();
  bus.write(0xA000, 0, 1);
  bus.write(0xA000, 1, 1);
  EXPECT_EQ(machine.clock().nowNs(), start);
  bus.settle();
  EXPECT_EQ(machine.clock().nowNs(), start + 2 * machine.clock().speed().videoByteNs);
}

// While a Bus is open the machine is used only through it: a debug build
// stops at the first charged access that goes round it, and at a second Bus;
// the Bus's own hand-overs, a host's frame in the middle of one, and the
// machine after the Bus has ended pass.
TEST(BusRule, TheMachineGoesUnusedWhileABusIsOpen) {
#ifdef NDEBUG
  GTEST_SKIP() << "release builds trust the rule";
#else
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  struct Case {
    const char* what;
    void (*use)(Machine&);
  } cases[] = {
      {"read", [](Machine& m) { (void)m.read(0xA000, 0); }},
      {"write", [](Machine& m) { m.write(0x1000, 0, 1); }},
      {"out", [](Machine& m) { m.out(0x3CE, 8); }},
      {"outw", [](Machine& m) { m.outw(0x3CE, 0xFF08); }},
      {"in", [](Machine& m) { (void)m.in(0x3DA); }},
      {"readWord", [](Machine& m) { (void)m.readWord(0x0040, 0x6C); }},
      {"int86",
       [](Machine& m) {
         mq::pc::Regs r;
         r.ax = 0x0F00;
         m.int86(0x10, r);
       }},
      {"routine call", [](Machine& m) { m.chargeRoutineCall(); }},
      {"second Bus", [](Machine& m) { Bus second{m}; }},
  };
  for (const Case& c : cases) {
    EXPECT_DEATH(
        {
          Machine machine{Profile::named("vga")};
          Bus bus{machine};
          bus.write(0xA000, 0, 1);
          c.use(machine);
        },
        "used directly while a pc::Bus is open")
        << c.what;
  }

  // A host that reads video memory at each frame, as a front-end does.
  struct Reader : mq::pc::Host {
    int frames = 0;
    void onFrame(Machine& m) override {
      (void)m.read(0xA000, 0);
      ++frames;
    }
  } host;
  Machine machine{Profile::named("vga")};
  machine.setHost(&host);
  {
    Bus bus{machine};
    for (uint32_t i = 0; i < 100000; ++i) bus.write(0x1000, static_cast<uint16_t>(i), 1);
    (void)bus.read(0x1000, 0);
    bus.out(0x3D4, 0x0C);
  }
  EXPECT_GT(host.frames, 0);
  for (const Case& c : cases) c.use(machine);
  machine.setHost(nullptr);
#endif
}

}  // namespace
