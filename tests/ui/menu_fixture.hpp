// A VGA machine in the EGA 640 x 350 16-colour mode with the menu colours,
// the character height and the save-area slot set as a program sets them,
// a mouse, and a host that plays input at frame boundaries: each queued
// event happens a few frames after the one before, and a run that outlives
// its events is stopped so that a test can never hang.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "input/input.hpp"
#include "pc/keyboard.hpp"
#include "pc/mouse.hpp"
#include "pc/program_exit.hpp"
#include "pc/run.hpp"
#include "ui/menu_tables.hpp"
#include "video/setvideo.hpp"
#include "video/video_data.hpp"

namespace mq::ui::testing {

class PlayingHost : public pc::Host {
 public:
  using Event = std::function<void(pc::Machine&)>;
  void add(Event event) { events_.push_back(std::move(event)); }
  bool done() const { return events_.empty(); }
  // While a modal call runs, the host stops it once its events are played
  // out and it still goes on.
  void stopWhenIdle(bool on) {
    stopWhenIdle_ = on;
    idle_ = 0;
  }
  void onFrame(pc::Machine& machine) override {
    if (++frame_ % kFramesPerEvent != 0) return;
    if (!events_.empty()) {
      Event event = std::move(events_.front());
      events_.pop_front();
      event(machine);
      idle_ = 0;
    } else if (stopWhenIdle_ && ++idle_ > kIdleEventsBeforeStop) {
      throw pc::HostStop{};
    }
  }

 private:
  static constexpr int kFramesPerEvent = 3;
  static constexpr int kIdleEventsBeforeStop = 40;
  std::deque<Event> events_;
  int frame_ = 0;
  int idle_ = 0;
  bool stopWhenIdle_ = false;
};

class MenuTest : public ::testing::Test {
 protected:
  static constexpr int kCharHeight = 14;

  MenuTest() : pc_{pc::Profile::named("vga")} {
    pc_.setHost(&host_);
    video::VideoData[31] = 5;
    video::VideoData[73] = -1;  // a mouse is present: SetVideo resets it
    video::SetVideo();
    int16_t status = 0;
    input::MouseReset(status);
    const std::array<int16_t, 5> colours = {0x0F00, 0x0F01, 0x0F00, 0x0F07, 0x010F};
    for (int i = 0; i < 5; ++i) video::VideoData[74 + i] = colours[static_cast<size_t>(i)];
    video::VideoData[57] = 0;
    video::VideoData[72] = static_cast<int16_t>(0xA900);
  }
  ~MenuTest() override { pc_.setHost(nullptr); }

  // Input events, in order.
  void press(pc::Key key, bool alt = false) {
    host_.add([key, alt](pc::Machine& m) {
      if (alt) m.keyboard().setAlt(true);
      m.keyboard().press(key);
    });
  }
  void type(const std::string& text) {
    for (char c : text) host_.add([c](pc::Machine& m) { m.keyboard().type(c); });
  }
  void alt(bool down) {
    host_.add([down](pc::Machine& m) { m.keyboard().setAlt(down); });
  }
  // The pointer to the cell's top left pixel plus one scan line (inside
  // the item cells, which start one line down).
  void mouseTo(int row, int column) {
    host_.add([row, column](pc::Machine& m) {
      m.mouse().moveTo(8 * (column - 1) + 3, (row - 1) * kCharHeight + 2);
    });
  }
  void button(int which, bool down) {
    host_.add([which, down](pc::Machine& m) { m.mouse().setButton(which, down); });
  }
  // Runs a call that waits for input, stopping it should it outlive the input.
  template <class Call>
  void playing(Call&& call) {
    host_.stopWhenIdle(true);
    call();
    host_.stopWhenIdle(false);
  }
  // Lets the program run for a while with no input.
  void pause() {
    host_.add([](pc::Machine&) {});
  }

  // Fills the screen with a picture of bands and diagonals so that a restore
  // that misses a pixel shows.
  void paintPicture() {
    for (int y = 0; y < 350; ++y) {
      for (int byte = 0; byte < 80; ++byte) {
        const int colour = (y / 7 + byte) % 16;
        const uint8_t bits = static_cast<uint8_t>(0xF0 >> ((y + byte) % 5));
        std::array<uint8_t, 4> planes{};
        for (int p = 0; p < 4; ++p) planes[static_cast<size_t>(p)] = (colour >> p & 1) ? bits : 0;
        setPlaneBytes(static_cast<uint16_t>(y * 80 + byte), planes);
      }
    }
  }

  uint8_t planeByte(int plane, uint16_t offset) {
    pc_.out(0x3CE, 4);
    const uint8_t saved = pc_.in(0x3CF);
    pc_.outw(0x3CE, static_cast<uint16_t>(plane << 8 | 4));
    const uint8_t value = pc_.read(0xA000, offset);
    pc_.outw(0x3CE, static_cast<uint16_t>(saved << 8 | 4));
    return value;
  }
  void setPlaneBytes(uint16_t offset, const std::array<uint8_t, 4>& planes) {
    for (int p = 0; p < 4; ++p) {
      pc_.outw(0x3C4, static_cast<uint16_t>((1 << p) << 8 | 2));
      (void)pc_.read(0xA000, offset);
      pc_.write(0xA000, offset, planes[static_cast<size_t>(p)]);
    }
    pc_.outw(0x3C4, 0x0F02);
  }
  int colourAt(int x, int y) {
    const auto offset = static_cast<uint16_t>(y * 80 + x / 8);
    const int bit = 0x80 >> (x % 8);
    int colour = 0;
    for (int p = 0; p < 4; ++p) colour |= (planeByte(p, offset) & bit) ? 1 << p : 0;
    return colour;
  }
  // The visible page, one colour a pixel.
  std::vector<uint8_t> screen() {
    std::vector<uint8_t> pixels(640 * 350);
    for (uint16_t offset = 0; offset < 80 * 350; ++offset) {
      std::array<uint8_t, 4> planes{};
      for (int p = 0; p < 4; ++p) planes[static_cast<size_t>(p)] = planeByte(p, offset);
      for (int bit = 0; bit < 8; ++bit) {
        uint8_t colour = 0;
        for (int p = 0; p < 4; ++p) {
          colour |= static_cast<uint8_t>(((planes[static_cast<size_t>(p)] >> (7 - bit)) & 1) << p);
        }
        pixels[static_cast<size_t>(offset) * 8 + static_cast<size_t>(bit)] = colour;
      }
    }
    return pixels;
  }
  // The number of pixels of `colour` in the text cell (row, column).
  int cellCount(int row, int column, int colour, int lineShift = 0) {
    int count = 0;
    for (int y = (row - 1) * kCharHeight + lineShift; y < row * kCharHeight + lineShift; ++y) {
      for (int x = 8 * (column - 1); x < 8 * column; ++x) count += colourAt(x, y) == colour;
    }
    return count;
  }

  PlayingHost host_;
  pc::Machine pc_;
  pc::Run run_{pc_};
  pc::RunScope scope_{run_};
};

// Small tables for the engine's own tests: three menus, the middle one
// with a separator and a disabled item, the last with no items.
struct SmallMenus {
  MenuTextTable text{6, 2};
  MenuStateTable state{6, 2};
  SmallMenus() {
    text(0, 0) = "Game";
    text(1, 0) = "New";
    text(2, 0) = "Open...";
    text(3, 0) = "-";
    text(4, 0) = "Quit";
    text(0, 1) = "Tools";
    text(1, 1) = "Paint";
    text(2, 1) = "Erase";
    state(2, 1) = 1;  // disabled
    text(3, 1) = "Zoom";
    state(3, 1) = 256;  // hot key "o"
    text(0, 2) = "About";
  }
};

}  // namespace mq::ui::testing
