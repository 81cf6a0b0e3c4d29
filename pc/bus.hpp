// pc::Bus: one routine's run of bus accesses, for drawing's inner loops.
//
//   pc::Bus bus{machine};
//   bus.out(0x3CF, mask); (void)bus.read(0xA000, at); bus.write(0xA000, at, 0xFF);
//
// Every access does what the machine's own access does and costs the same;
// only the bookkeeping differs: the time is summed in the Bus and handed to
// the clock as soon as it reaches the next tick or frame boundary (so the
// event happens at the same access as without the Bus) and when the Bus
// ends. Meanwhile the machine's clock lags behind, so while a Bus is open
// the machine is used only through it, and no second Bus is opened on it;
// a debug build stops a program that breaks the rule (Machine::charge).
#pragma once

#include <algorithm>
#include <cstdint>

#include "pc/machine.hpp"

namespace mq::pc {

class Bus {
 public:
  explicit Bus(Machine& machine)
      : machine_(opened(machine)),
        budget_(machine.clock().untilNextEvent()),
        videoByteNs_(machine.clock().speed().videoByteNs),
        portNs_(machine.clock().speed().portNs) {}
  // The time left over is below the next event (charge() hands it on the
  // moment it reaches one), so it is added without running events, and the
  // destructor never reaches the host (which may throw to stop the program).
  ~Bus() {
    (void)machine_.clock().advance(take());
#ifndef NDEBUG
    --machine_.openBuses_;
#endif
  }
  Bus(const Bus&) = delete;
  Bus& operator=(const Bus&) = delete;

  // The accesses are forced inline: the Bus is then a few registers of the
  // routine's loop, not an object in memory.
  [[gnu::always_inline]] uint8_t read(uint16_t segment, uint16_t offset) {
    uint32_t planeOffset = 0;
    if (planes().inWindow(Machine::physical(segment, offset), planeOffset)) {
      const uint8_t value = planes().read(static_cast<uint16_t>(planeOffset));
      charge(videoByteNs_);
      return value;
    }
    uint8_t value = 0;
    budget_ = machine_.readFromBus(take(), segment, offset, value);
    return value;
  }

  [[gnu::always_inline]] void write(uint16_t segment, uint16_t offset, uint8_t value) {
    uint32_t planeOffset = 0;
    if (planes().inWindow(Machine::physical(segment, offset), planeOffset)) {
      planes().write(static_cast<uint16_t>(planeOffset), value);
      charge(videoByteNs_);
      return;
    }
    budget_ = machine_.writeFromBus(take(), segment, offset, value);
  }

  [[gnu::always_inline]] void out(uint16_t port, uint8_t value) {
    if (planes().writePort(port, value)) {
      charge(portNs_);
      return;
    }
    budget_ = machine_.outFromBus(take(), port, value);
  }

  [[gnu::always_inline]] void outw(uint16_t port, uint16_t value) {
    if (planes().writePortWord(port, value)) {
      charge(portNs_);
      return;
    }
    budget_ = machine_.outwFromBus(take(), port, value);
  }

  // A read and then a write of the same byte, as one read-modify-write
  // instruction makes them: the read loads the latches the write combines
  // with. Served at once when both accesses end before the next event.
  [[gnu::always_inline]] void readThenWrite(uint16_t segment, uint16_t offset, uint8_t value) {
    uint32_t planeOffset = 0;
    const uint64_t bothNs = uint64_t{2} * videoByteNs_;
    if (planes().inWindow(Machine::physical(segment, offset), planeOffset) &&
        pending_ + bothNs < budget_) {
      planes().readThenWrite(static_cast<uint16_t>(planeOffset), value);
      pending_ += bothNs;
      return;
    }
    (void)read(segment, offset);
    write(segment, offset, value);
  }

  // A string move (REP MOVSB): `count` bytes forward from one
  // segment:offset to another, each a read and a write of the byte read,
  // the offsets wrapping within their segments. Stretches inside the planes
  // with no event due in them move at once; every other byte goes one by one.
  void moveBytes(uint16_t fromSegment, uint16_t from, uint16_t toSegment, uint16_t to,
                 uint32_t count) {
    while (count > 0) {
      const uint32_t stretch = planarStretch(fromSegment, from, toSegment, to, count);
      if (stretch > 0) {
        uint32_t fromPlane = 0, toPlane = 0;
        planes().inWindow(Machine::physical(fromSegment, from), fromPlane);
        planes().inWindow(Machine::physical(toSegment, to), toPlane);
        planes().move(fromPlane, toPlane, stretch);
        pending_ += uint64_t{2} * videoByteNs_ * stretch;
        from = static_cast<uint16_t>(from + stretch);
        to = static_cast<uint16_t>(to + stretch);
        count -= stretch;
        continue;
      }
      write(toSegment, to, read(fromSegment, from));
      ++from;
      ++to;
      --count;
    }
  }

  // A string load into a buffer (as a routine reads a row) and a string
  // store of one value (REP STOSB): `count` reads or writes from
  // segment:offset upward, the offset wrapping within the segment. Stretches
  // inside the planes with no event due in them go at once.
  void readBytes(uint16_t segment, uint16_t offset, uint32_t count, uint8_t* out) {
    while (count > 0) {
      uint32_t plane = 0;
      const uint32_t stretch = planarRun(segment, offset, count, videoByteNs_, plane);
      if (stretch == 0) {
        *out++ = read(segment, offset++);
        --count;
        continue;
      }
      planes().readRun(plane, stretch, out);
      pending_ += uint64_t{videoByteNs_} * stretch;
      offset = static_cast<uint16_t>(offset + stretch);
      out += stretch;
      count -= stretch;
    }
  }
  void storeBytes(uint16_t segment, uint16_t offset, uint32_t count, uint8_t value) {
    while (count > 0) {
      uint32_t plane = 0;
      const uint32_t stretch = planarRun(segment, offset, count, videoByteNs_, plane);
      if (stretch == 0) {
        write(segment, offset++, value);
        --count;
        continue;
      }
      planes().storeRun(plane, stretch, value);
      pending_ += uint64_t{videoByteNs_} * stretch;
      offset = static_cast<uint16_t>(offset + stretch);
      count -= stretch;
    }
  }

  // A run of drawing's pixel steps, as lines make them; see below.
  class MaskedWrites;

  // Hands the time summed so far to the clock, whose time is then that of
  // the accesses made; the machine is still used only through the Bus.
  void settle() {
    if (pending_ != 0) budget_ = machine_.chargeFromBus(take());
  }

  Machine& machine() { return machine_; }

 private:
  static Machine& opened(Machine& machine) {
    machine.checkNoBusOpen();
#ifndef NDEBUG
    ++machine.openBuses_;
#endif
    return machine;
  }
  video::PlanarBus& planes() { return machine_.planes_; }
  // How many of the next bytes of a move stay inside the planes on both
  // sides without either offset wrapping, and end before the next event.
  uint32_t planarStretch(uint16_t fromSegment, uint16_t from, uint16_t toSegment, uint16_t to,
                         uint32_t count) {
    uint32_t fromPlane = 0, toPlane = 0;
    if (!planes().inWindow(Machine::physical(fromSegment, from), fromPlane) ||
        !planes().inWindow(Machine::physical(toSegment, to), toPlane)) {
      return 0;
    }
    uint64_t n = count;
    n = std::min<uint64_t>(n, 0x10000u - std::max(from, to));
    n = std::min<uint64_t>(n, video::kPlaneSize - std::max(fromPlane, toPlane));
    // A division only when the stretch would reach the event.
    const uint64_t pairNs = uint64_t{2} * videoByteNs_;
    if (pending_ + n * pairNs >= budget_)
      n = budget_ > pending_ ? (budget_ - pending_ - 1) / pairNs : 0;
    return static_cast<uint32_t>(n);
  }

  // How many of the next `count` accesses of `eachNs` from segment:offset
  // stay inside the planes without the offset wrapping and end before the
  // next event; `plane` is then the first one's offset in the planes.
  uint32_t planarRun(uint16_t segment, uint16_t offset, uint32_t count, uint32_t eachNs,
                     uint32_t& plane) {
    if (!planes().inWindow(Machine::physical(segment, offset), plane)) return 0;
    uint64_t n = std::min<uint64_t>(count, 0x10000u - offset);
    n = std::min<uint64_t>(n, video::kPlaneSize - plane);
    if (pending_ + n * eachNs >= budget_)
      n = budget_ > pending_ ? (budget_ - pending_ - 1) / eachNs : 0;
    return static_cast<uint32_t>(n);
  }

  uint64_t take() {
    const uint64_t ns = pending_;
    pending_ = 0;
    return ns;
  }
  void charge(uint32_t ns) {
    pending_ += ns;
    if (pending_ >= budget_) budget_ = machine_.chargeFromBus(take());
  }

  Machine& machine_;
  uint64_t pending_ = 0;
  uint64_t budget_;
  const uint32_t videoByteNs_;
  const uint32_t portNs_;
};

// Drawing's pixel steps: for each, an OUT of a bit mask to the graphics
// controller's data port, then a read and a write of one byte of `segment`
// (as one read-modify-write instruction makes them), `value` written. Each
// step does what bus.out(0x3CF, mask) and bus.readThenWrite(segment, offset,
// value) do, and costs the same.
//
//   pc::Bus::MaskedWrites pixels{bus, 0xA000, 0xFF};
//   pixels(offset, 0x80);                         // one step
//   pixels.serve(steps, low, high, [&](auto& step) { step(offset, 0x80); ... });
//   step.maybe(offset, 0x40, taken);              // a step only when `taken` is 1
//   step.column(offset, 0x20, 5, 80);             // 5 steps, 80 bytes apart
//   step.columnAndMaybe(offset, 0x20, 5, 80, taken);  // and a sixth when `taken` is 1
//   step.columnRuns<true>(offset, 0x20, 80, runs, 5, nextExtra);  // runs of 5 or 6
//
// serve() runs a routine's walk over at most `steps` steps at offsets from
// `low` to `high` of the segment (as plain integers: the walk does not wrap
// within the segment). When all of them reach the planes, no event is due
// before they end, the data port sets the bit mask and writes are constant
// writes, the walk's steps are served from copies of the path and the
// latches in registers with no check at each, and their time is summed
// once; else the walk goes step by step, each checked: a step inside the
// planes with no event due in it is served from registers too, every other
// one access by access. Call finish() (or end the run) before using the Bus
// directly again. A walk's step that depends on its data goes through
// maybe(): inside a stretch served at once it is served without a branch
// (when not taken, a read and write of the byte that changes nothing and is
// neither counted nor charged), so it may name only an offset within the
// stretch's and must be followed by a step that is taken. columnRuns()
// walks `runs` runs down a column, each `whole` steps and one more as
// maybe(), nextExtra() telling (1 or 0) for each run, the mask moving one
// bit to the right (or left) after each; it returns the offset and mask
// the next run would start at and the steps taken.
class Bus::MaskedWrites {
 public:
  MaskedWrites(Bus& bus, uint16_t segment, uint8_t value)
      : steps_{&bus,
               segment,
               value,
               bus.planes().mapped() && (uint32_t{segment} << 4) + 0xFFFFu <= kAddressMask,
               (uint32_t{segment} << 4) - video::kPlanarWindow,
               bus.portNs_ + uint64_t{2} * bus.videoByteNs_} {}
  ~MaskedWrites() { finish(); }
  MaskedWrites(const MaskedWrites&) = delete;
  MaskedWrites& operator=(const MaskedWrites&) = delete;

  // Hands the latches, the bit mask and the time of the steps served so
  // far back to the planes and the Bus, which may then be used again.
  [[gnu::always_inline]] void finish() { steps_.finish(); }

  // One step, checked.
  [[gnu::always_inline]] void operator()(uint16_t offset, uint8_t mask) { steps_(offset, mask); }
  [[gnu::always_inline]] void maybe(uint16_t offset, uint8_t mask, uint32_t taken) {
    steps_.maybe(offset, mask, taken);
  }
  // `count` steps with one mask, from `offset` on by `stride` (the offsets
  // wrapping within the segment).
  [[gnu::always_inline]] void column(uint16_t offset, uint8_t mask, uint32_t count,
                                     int16_t stride) {
    steps_.column(offset, mask, count, stride);
  }
  // `count` steps down the column, then one more taken or not, as maybe().
  [[gnu::always_inline]] void columnAndMaybe(uint16_t offset, uint8_t mask, uint32_t count,
                                             int16_t stride, uint32_t taken) {
    steps_.columnAndMaybe(offset, mask, count, stride, taken);
  }

  template <class Walk>
  [[gnu::always_inline]] void serve(uint32_t steps, int32_t low, int32_t high, Walk&& walk) {
    if (!servesAtOnce(steps, low, high)) {
      // A copy the walk keeps in registers, its first stretch claimed.
      Checked checked = steps_;
      checked.inside = inPlanes(low, high);
      checked.restart();
      walk(checked);
      steps_ = checked;
      steps_.inside = false;
      return;
    }
    finish();
    Bus& bus = *steps_.bus;
    Unchecked unchecked{bus.planes().maskedWrites(), steps_.windowBase};
    walk(unchecked);
    bus.planes().endMaskedWrites(unchecked.writes);
    bus.pending_ += unchecked.served * steps_.stepNs;
  }

 private:
  // Where a walk of column runs ends: the next run's offset and mask, and
  // the steps taken.
  struct RunsEnd {
    uint16_t offset;
    uint8_t mask;
    uint32_t steps;
    // The mask moved one bit to the right (or left), into the next (or
    // previous) byte when it wraps.
    template <bool kRight>
    static RunsEnd after(uint16_t offset, uint8_t mask) {
      const auto moved =
          static_cast<uint8_t>(kRight ? (mask >> 1 | mask << 7) : (mask << 1 | mask >> 7));
      const int wrapped = kRight ? moved >> 7 : -(moved & 1);
      return {static_cast<uint16_t>(offset + wrapped), moved, 0};
    }
  };

  // The steps of a stretch known to fit, counted.
  struct Unchecked {
    video::MaskedConstantWrites writes;
    uint32_t windowBase = 0;
    uint64_t served = 0;
    [[gnu::always_inline]] void operator()(uint16_t offset, uint8_t mask) {
      ++served;
      writes(static_cast<uint16_t>(windowBase + offset), mask);
    }
    // Not taken, the write has no bits: the byte stays, and the latches
    // and bit mask it leaves are the next step's to set.
    [[gnu::always_inline]] void maybe(uint16_t offset, uint8_t mask, uint32_t taken) {
      served += taken;
      writes(static_cast<uint16_t>(windowBase + offset), static_cast<uint8_t>(mask & -taken));
    }
    // Inside the stretch the offsets do not wrap.
    [[gnu::always_inline]] void column(uint16_t offset, uint8_t mask, uint32_t count,
                                       int16_t stride) {
      if (count == 0) return;
      served += count;
      writes.column(windowBase + offset, mask, count, stride);
    }
    [[gnu::always_inline]] void columnAndMaybe(uint16_t offset, uint8_t mask, uint32_t count,
                                               int16_t stride, uint32_t taken) {
      served += count + taken;
      writes.columnAndMore(windowBase + offset, mask, count, stride, taken);
    }
    template <bool kRight, class NextExtra>
    [[gnu::always_inline]] RunsEnd columnRuns(uint16_t offset, uint8_t mask, int16_t stride,
                                              uint32_t runs, uint32_t whole,
                                              NextExtra&& nextExtra) {
      uint32_t extras = 0;
      const auto end = writes.columnRuns<kRight>(windowBase + offset, mask, stride, runs, whole,
                                                 extras, nextExtra);
      const uint32_t steps = runs * whole + extras;
      served += steps;
      return {static_cast<uint16_t>(end.offset - windowBase), end.mask, steps};
    }
  };

  // Steps checked one by one: each inside the planes and the stretch that
  // fits before the next event is served from registers, any other one
  // access by access. Passed by value to the step that leaves the
  // registers, so that a walk keeps it in registers throughout.
  struct Checked {
    Bus* bus;
    uint16_t segment;
    uint8_t value;
    // False when the segment's offsets do not reach the planes the simple
    // way (the window not shown, or the physical address wrapping at 1 MB
    // within the segment).
    bool reachesPlanes;
    uint32_t windowBase;  // the planes' offset of segment:0, modulo 2^32
    uint64_t stepNs;
    // True while the walk's offsets are known to stay inside the planes
    // without wrapping.
    bool inside = false;
    video::MaskedConstantWrites writes{};
    // The stretch: none until the first step asks for one.
    uint32_t room = 0;
    uint32_t stretch = 0;  // the room at the stretch's start

    [[gnu::always_inline]] void operator()(uint16_t offset, uint8_t mask) {
      const uint32_t planeOffset = windowBase + offset;
      // No room while the segment does not reach the planes.
      if (room != 0 && planeOffset < video::kPlaneSize) [[likely]] {
        --room;
        writes(static_cast<uint16_t>(planeOffset), mask);
        return;
      }
      *this = stepAccessByAccess(*this, offset, mask);
    }
    [[gnu::always_inline]] void maybe(uint16_t offset, uint8_t mask, uint32_t taken) {
      if (taken != 0) (*this)(offset, mask);
    }
    [[gnu::always_inline]] void column(uint16_t offset, uint8_t mask, uint32_t count,
                                       int16_t stride) {
      if (inside && count != 0) {
        // The stretch's part at once; only a step where an event falls
        // goes one by one.
        const uint32_t now = std::min(count, room);
        if (now != 0) {
          writes.column(windowBase + offset, mask, now, stride);
          room -= now;
          count -= now;
          offset = static_cast<uint16_t>(offset + static_cast<int32_t>(now) * stride);
        }
      }
      for (; count > 0; --count) {
        (*this)(offset, mask);
        offset = static_cast<uint16_t>(offset + stride);
      }
    }
    [[gnu::always_inline]] void columnAndMaybe(uint16_t offset, uint8_t mask, uint32_t count,
                                               int16_t stride, uint32_t taken) {
      column(offset, mask, count, stride);
      maybe(static_cast<uint16_t>(offset + static_cast<int32_t>(count) * stride), mask, taken);
    }
    template <bool kRight, class NextExtra>
    [[gnu::always_inline]] RunsEnd columnRuns(uint16_t offset, uint8_t mask, int16_t stride,
                                              uint32_t runs, uint32_t whole,
                                              NextExtra&& nextExtra) {
      uint32_t steps = 0;
      // The runs sure to fit in the stretch at once; the others run by run.
      const uint32_t now = inside ? std::min(runs, room / (whole + 1)) : 0;
      if (now != 0) {
        uint32_t extras = 0;
        const auto end = writes.columnRuns<kRight>(windowBase + offset, mask, stride, now, whole,
                                                   extras, nextExtra);
        steps = now * whole + extras;
        room -= steps;
        runs -= now;
        offset = static_cast<uint16_t>(end.offset - windowBase);
        mask = end.mask;
      }
      for (; runs != 0; --runs) {
        const auto extra = static_cast<uint32_t>(nextExtra());
        steps += whole + extra;
        columnAndMaybe(offset, mask, whole, stride, extra);
        offset = static_cast<uint16_t>(offset + static_cast<int32_t>(whole + extra) * stride);
        const RunsEnd next = RunsEnd::after<kRight>(offset, mask);
        offset = next.offset;
        mask = next.mask;
      }
      return {offset, mask, steps};
    }

    [[gnu::always_inline]] void finish() {
      const uint64_t served = stretch - room;
      if (served == 0) return;
      bus->planes().endMaskedWrites(writes);
      bus->pending_ += served * stepNs;
      stretch = room;
    }
    // The stretch of steps that fits before the next event.
    [[gnu::always_inline]] void begin() {
      stretch = room = 0;
      if (!reachesPlanes || !bus->planes().servesMaskedWrites()) return;
      if (bus->pending_ >= bus->budget_) return;
      const uint64_t steps = stepNs == 0 ? UINT32_MAX : (bus->budget_ - bus->pending_ - 1) / stepNs;
      stretch = room = static_cast<uint32_t>(std::min<uint64_t>(steps, UINT32_MAX));
      writes = bus->planes().maskedWrites();
    }
    void restart() {
      finish();
      begin();
    }
  };

  // Out of line, so that the steps themselves never leave registers.
  [[gnu::noinline]] static Checked stepAccessByAccess(Checked steps, uint16_t offset,
                                                      uint8_t mask) {
    steps.finish();
    steps.bus->out(video::kGcDataPort, mask);
    steps.bus->readThenWrite(steps.segment, offset, steps.value);
    steps.begin();
    return steps;
  }

  // True when the offsets from `low` to `high` reach the planes without
  // wrapping within the segment.
  bool inPlanes(int32_t low, int32_t high) const {
    if (!steps_.reachesPlanes || low < 0 || high > 0xFFFF) return false;
    // The offsets in the planes, from the start of the window.
    const int64_t segmentStart = int64_t{steps_.segment} << 4;
    const int64_t first = segmentStart + low - video::kPlanarWindow;
    const int64_t last = segmentStart + high - video::kPlanarWindow;
    return first >= 0 && last < int64_t{video::kPlaneSize};
  }
  bool servesAtOnce(uint32_t steps, int32_t low, int32_t high) const {
    const Bus& bus = *steps_.bus;
    if (!steps_.bus->planes().servesMaskedWrites() || !inPlanes(low, high)) return false;
    return bus.pending_ + steps * steps_.stepNs < bus.budget_;
  }

  Checked steps_;
};

}  // namespace mq::pc
