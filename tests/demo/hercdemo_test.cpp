// The Hercules demonstration on a Hercules card: the picture at each of
// its four key waits, and text mode at the end.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "demo/tours.hpp"
#include "draw/circbas.hpp"
#include "draw/linebas.hpp"
#include "pc/memory_map.hpp"
#include "pc/program_exit.hpp"
#include "pc/run.hpp"
#include "video/adapter.hpp"

namespace mq::demo {
namespace {

using Pixels = std::set<std::pair<int, int>>;

constexpr int kWidth = 720;
constexpr int kCellHeight = 14;
constexpr int kFramesStill = 3;
constexpr int kMaxFrames = 70 * 120;

// Presses a key whenever the picture has stood still for a few frames with
// no key waiting (the demonstration is waiting for one), keeping the
// picture it answered.
class KeyWhenStill : public pc::Host {
 public:
  void onFrame(pc::Machine& machine) override {
    if (++frames_ > kMaxFrames) throw pc::HostStop{};
    machine.render(frame_);
    stillFor_ = frame_.rgb == last_.rgb ? stillFor_ + 1 : 0;
    last_ = frame_;
    const bool keyWaiting =
        biosWord(machine, pc::bda::kKeyboardHead) != biosWord(machine, pc::bda::kKeyboardTail);
    if (stillFor_ < kFramesStill || keyWaiting) return;
    waits.push_back(lit(frame_));
    machine.keyboard().type(' ');
    stillFor_ = 0;
  }

  std::vector<Pixels> waits;

  static Pixels lit(const pc::Frame& f) {
    Pixels pixels;
    for (int y = 0; y < f.height; ++y) {
      for (int x = 0; x < f.width; ++x) {
        const size_t at =
            (static_cast<size_t>(y) * static_cast<size_t>(f.width) + static_cast<size_t>(x)) * 3;
        if (f.rgb[at] != 0 || f.rgb[at + 1] != 0 || f.rgb[at + 2] != 0) pixels.insert({x, y});
      }
    }
    return pixels;
  }

  static uint16_t biosWord(const pc::Machine& machine, uint16_t offset) {
    return machine.peekWord(pc::Machine::physical(pc::kBiosDataSegment, offset));
  }

  pc::Frame frame_;
  pc::Frame last_;
  int frames_ = 0;
  int stillFor_ = 0;
};

Pixels within(const Pixels& pixels, int x1, int y1, int x2, int y2) {
  Pixels inside;
  for (const auto& [x, y] : pixels) {
    if (x >= x1 && x <= x2 && y >= y1 && y <= y2) inside.insert({x, y});
  }
  return inside;
}

// The lit pixels of text rows `first` to `last` (from 1).
Pixels rows(const Pixels& pixels, int first, int last) {
  return within(pixels, 0, (first - 1) * kCellHeight, kWidth - 1, last * kCellHeight - 1);
}

// What the two lines and the circle light on an empty Hercules screen.
Pixels linesAndCircle() {
  pc::Machine machine{pc::Profile::named("hercules")};
  pc::Run run{machine};
  pc::RunScope scope{run};
  video::SetHercGraphics();
  int16_t one = 1;
  int16_t zero = 0;
  int16_t a = 100, b = 70, c = 500, d = 200;
  draw::LineBas(a, b, c, d, one);
  int16_t e = 600, f = 90, g = 300, h = 260;
  draw::LineBas(e, f, g, h, one);
  int16_t x = 320, y = 200, r = 100;
  draw::CircleBas(x, y, r, one, zero, zero);
  pc::Frame frame;
  machine.render(frame);
  return KeyWhenStill::lit(frame);
}

TEST(HerculesDemo, ShowsTextPixelsLinesAndCircleThenReturnsToTextMode) {
  pc::Machine machine{pc::Profile::named("hercules")};
  pc::Run run{machine};
  KeyWhenStill host;
  machine.setHost(&host);
  {
    pc::RunScope scope{run};
    HerculesDemo();
  }
  machine.setHost(nullptr);
  ASSERT_EQ(host.waits.size(), 4u);

  // The two lines of text at the top, the prompt at the bottom, nothing else.
  const Pixels& intro = host.waits[0];
  EXPECT_FALSE(rows(intro, 1, 2).empty());
  EXPECT_TRUE(rows(intro, 3, 24).empty());
  EXPECT_FALSE(rows(intro, 25, 25).empty());

  // Up to 3000 pixels, all inside x 50 to 670, y 50 to 250.
  const Pixels dots = rows(host.waits[1], 3, 24);
  EXPECT_GT(dots.size(), 2500u);
  EXPECT_LE(dots.size(), 3000u);
  EXPECT_EQ(within(dots, 50, 50, 670, 250), dots);

  // The band is cleared: exactly the lines and the circle stand in it.
  EXPECT_EQ(rows(host.waits[2], 3, 24), rows(linesAndCircle(), 3, 24));

  // The closing text alone, on rows 11, 13 and 15.
  const Pixels& closing = host.waits[3];
  EXPECT_TRUE(rows(closing, 1, 10).empty());
  EXPECT_FALSE(rows(closing, 11, 11).empty());
  EXPECT_TRUE(rows(closing, 12, 12).empty());
  EXPECT_FALSE(rows(closing, 13, 13).empty());
  EXPECT_TRUE(rows(closing, 14, 14).empty());
  EXPECT_FALSE(rows(closing, 15, 15).empty());
  EXPECT_TRUE(rows(closing, 16, 24).empty());

  // The prompt is inverted at the first and third wait: its top scan line,
  // blank in the font, is lit there.
  const std::pair<int, int> promptTop{27 * 8, 24 * kCellHeight};
  EXPECT_EQ(host.waits[0].count(promptTop), 1u);
  EXPECT_EQ(host.waits[1].count(promptTop), 0u);
  EXPECT_EQ(host.waits[2].count(promptTop), 1u);
  EXPECT_EQ(host.waits[3].count(promptTop), 0u);

  // The BIOS mode set back to text gives a monochrome card its mode 7.
  constexpr int kMonochromeText = 7;
  EXPECT_EQ(machine.peek(pc::Machine::physical(pc::kBiosDataSegment, pc::bda::kVideoMode)),
            kMonochromeText);
}

}  // namespace
}  // namespace mq::demo
