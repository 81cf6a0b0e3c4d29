// A VGA machine with a mouse in the demonstration's 640 x 350 16-colour
// screen, its settings and colour scheme, both fonts (the repository's own
// data files) and the mock-up menus, as the start-up leaves them; a host
// that types keys and holds the mouse button at given frames and stops a
// run that goes on too long; and views of video memory for comparisons.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <utility>
#include <vector>

#include "demo/tours.hpp"
#include "input/input.hpp"
#include "pc/keyboard.hpp"
#include "pc/mouse.hpp"
#include "pc/program_exit.hpp"
#include "pc/run.hpp"
#include "pc/video/card.hpp"
#include "tests/demo/demo_run.hpp"
#include "text/drawtext.hpp"
#include "text/outltext.hpp"
#include "video/setvideo.hpp"
#include "video/video_data.hpp"

namespace mq::demo::testing {

// Input at frame numbers counted from the start of the test.
class TourHost : public pc::Host {
 public:
  using Event = std::function<void(pc::Machine&)>;
  void at(int frame, Event event) { events_.emplace(frame, std::move(event)); }
  void typeAt(int frame, char key) {
    at(frame, [key](pc::Machine& m) {
      if (key == '\x1b') {
        m.keyboard().press(pc::Key::Escape);
      } else {
        m.keyboard().type(key);
      }
    });
  }
  void buttonAt(int frame, bool down) {
    at(frame, [down](pc::Machine& m) { m.mouse().setButton(0, down); });
  }
  void altKeyAt(int frame, pc::Key key) {
    at(frame, [key](pc::Machine& m) {
      m.keyboard().setAlt(true);
      m.keyboard().press(key);
      m.keyboard().setAlt(false);
    });
  }
  int frames() const { return frame_; }

  void onFrame(pc::Machine& machine) override {
    ++frame_;
    const auto [first, last] = events_.equal_range(frame_);
    for (auto event = first; event != last; ++event) event->second(machine);
    if (frame_ >= kLastFrame) throw pc::HostStop{};
  }

 private:
  static constexpr int kLastFrame = 70 * 120;
  std::multimap<int, Event> events_;
  int frame_ = 0;
};

class TourTest : public ::testing::Test {
 protected:
  static constexpr uint32_t kPlaneBytes = 0x10000;
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 350;

  TourTest() : pc_{pc::Profile::named("vga")} {
    pc_.setHost(&host_);
    folder_.addDemoFiles();
    pc_.dos().setCurrentDirectory(folder_.path());
    using video::VideoData;
    VideoData[video::kSlotDisplayCode] = video::kDisplayEga640;
    const std::pair<int, int16_t> settings[] = {
        {24, 90},     {47, 2},      {48, 3},      {71, 14},     {72, -22272}, {83, 6},
        {84, 5},      {86, 0},      {74, 0x0F00}, {75, 0x0F01}, {76, 0x0F00}, {77, 0x0F07},
        {78, 0x010F}, {79, 0x0400}, {80, 0x010E}, {73, -1}};
    for (const auto& [slot, value] : settings) VideoData[slot] = value;
    loadFonts();
    video::SetVideo();
    int16_t status = 0;
    input::MouseReset(status);
    BuildMenus(menuText_, menuState_);
  }
  ~TourTest() override { pc_.setHost(nullptr); }

  // Runs a call that waits for input; the host stops it should it outlive
  // the input. Returns false when the host had to stop it.
  template <class Call>
  bool playing(Call&& call) {
    try {
      call();
    } catch (const pc::HostStop&) {
      return false;
    }
    return true;
  }

  // The whole 64 KB of all four planes, one cell of four plane bytes each.
  std::vector<uint32_t> planes() {
    const auto& memory = pc_.video().impl().planar;
    std::vector<uint32_t> cells(kPlaneBytes);
    for (uint32_t offset = 0; offset < kPlaneBytes; ++offset) {
      cells[offset] = memory.cell(static_cast<uint16_t>(offset));
    }
    return cells;
  }
  // Fills all of the planes with a pattern that differs in every bit.
  void fillPlanes(uint32_t seed) {
    auto& memory = pc_.video().impl().planar;
    uint32_t value = seed;
    for (uint32_t offset = 0; offset < kPlaneBytes; ++offset) {
      value = value * 1664525u + 1013904223u;
      memory.setCell(static_cast<uint16_t>(offset), value);
    }
  }
  // The colour of a pixel of page 0.
  int colourAt(int x, int y) {
    const uint32_t cell = pc_.video().impl().planar.cell(static_cast<uint16_t>(y * 80 + x / 8));
    const int bit = 7 - x % 8;
    int colour = 0;
    for (int p = 0; p < 4; ++p) colour |= static_cast<int>(cell >> (8 * p + bit) & 1u) << p;
    return colour;
  }
  // Conventional memory above the BIOS data area (whose tick count moves
  // on), 500h to 9FFFFh, read through the bus.
  std::vector<uint8_t> programMemory() {
    constexpr uint32_t kFirst = 0x500;
    constexpr uint32_t kEnd = 0xA0000;
    std::vector<uint8_t> bytes(kEnd - kFirst);
    for (uint32_t a = kFirst; a < kEnd; ++a) {
      bytes[a - kFirst] = pc_.read(static_cast<uint16_t>(a >> 4), static_cast<uint16_t>(a & 0xF));
    }
    return bytes;
  }

  pc::Machine pc_;
  pc::Run run_{pc_};
  pc::RunScope scope_{run_};
  TourHost host_;
  TempFolder folder_;
  ui::MenuTextTable menuText_{15, 8};
  ui::MenuStateTable menuState_{15, 8};

 private:
  // One font of each kind in slot 1, loaded when the data files are built.
  void loadFonts() {
    using video::VideoData;
    VideoData[33] = 1;
    text::DimGfnTables(95, 1);
    text::SelectGfnFont(1);
    if (std::filesystem::file_size(folder_.path() / "HELV12.GFN") > 100)
      text::LoadGfnFont("HELV12");
    VideoData[81] = 1;
    text::DimQfnTables(95, 1);
    text::SelectQfnFont(1);
    if (std::filesystem::file_size(folder_.path() / "HELV.QFN") > 100) text::LoadQfnFont("HELV");
  }
};

}  // namespace mq::demo::testing
