// The title screen's buttons, their tracking under the pointer, the tours'
// wait for a key or a click, and the title's colour ramps and waits, on the
// EGA 640 x 350 screen with a bitmap font of known widths.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "basic/basic.hpp"
#include "demo/tours.hpp"
#include "input/input.hpp"
#include "pc/program_exit.hpp"
#include "pc/run.hpp"
#include "text/drawtext.hpp"
#include "text/outltext.hpp"
#include "video/pages.hpp"
#include "video/palette.hpp"
#include "video/setvideo.hpp"
#include "video/video_data.hpp"

namespace mq::demo {
namespace {

using video::VideoData;

constexpr int kBackground = 1;
constexpr int kFace = 7;
constexpr int kLight = 15;
constexpr int kDark = 8;
constexpr int kFrame = 0;
constexpr auto kTicksPerDay = static_cast<int32_t>(pc::Clock::kTicksPerDay);

// Stops a run that has gone on for a minute of emulated time: a wait that
// missed its end.
class MinuteLimit : public pc::Host {
 public:
  void onFrame(pc::Machine&) override {
    if (++frames_ > 70 * 60) throw pc::HostStop{};
  }

 private:
  int frames_ = 0;
};

// A fresh VGA machine in the demonstration's mode and defaults, with a
// bitmap font whose every character is `width` pixels wide and draws one
// pixel at its origin, and an empty outline font.
class TitleTest : public ::testing::Test {
 protected:
  explicit TitleTest(const char* profile = "vga")
      : machine_{pc::Profile::named(profile)}, run_{machine_}, scope_{run_} {
    VideoData[23] = 0;
    VideoData[24] = 90;
    VideoData[31] = video::kDisplayEga640;
    VideoData[33] = 1;
    VideoData[81] = 1;
    text::DimGfnTables(95, 1);
    text::SelectGfnFont(1);
    text::DimQfnTables(95, 1);
    text::SelectQfnFont(1);
    setCharacterWidth(4, 0);
    video::SetVideo();
    video::SelectPagesVE(1, 0);
    int16_t present = 0;
    input::MouseReset(present);
    labels_ = {"", "1", "2", "3", "ESC=Quit"};
    buttons_[1] = {0, 180, 215, -1};
    buttons_[2] = {0, 180, 265, -1};
    buttons_[3] = {0, 180, 315, -1};
    buttons_[4] = {0, 540, 315, -1};
  }

  // Every printable character `width` pixels wide, plus `spacing` per character.
  static void setCharacterWidth(int width, int spacing) {
    VideoData[48] = static_cast<int16_t>(spacing);
    const int font = VideoData[34];
    for (int k = 1; k <= 95; ++k) {
      text::GfnWidth(k, font) = static_cast<int16_t>(width);
      text::GfnGlyph(k, font) = std::string(2, '\0');
    }
  }

  static void paintBackground() {
    basic::Cls();
    basic::Line({0, 0}, {639, 349}, kBackground, basic::LineShape::FilledBox);
  }

  std::vector<int16_t> raisedFlags() const {
    std::vector<int16_t> flags;
    for (int k = 1; k <= kButtonCount; ++k) flags.push_back(buttons_[k][kButtonRaised]);
    return flags;
  }

  void showTitle(int16_t useDelays, int16_t firstShow, int16_t adapterCode) {
    TitleScreen(useDelays, buttons_, labels_, firstShow, adapterCode);
    EXPECT_EQ(firstShow, 0);
  }

  static std::vector<int16_t> dac(int16_t reg) {
    int16_t r = 0, g = 0, b = 0;
    video::GetDacVE(reg, r, g, b);
    return {r, g, b};
  }

  pc::Machine machine_;
  pc::Run run_;
  pc::RunScope scope_;
  ButtonTable buttons_{};
  ButtonLabelTable labels_;
};

// A label L pixels wide makes a face of W = (L \ 10) * 10 + 20 by 20 with
// its corner at (x, y); the raised button has light top and left edges, dark
// bottom and right ones and a black frame; the pressed one a dark top and
// left, a double frame, and its label two pixels right and down.
TEST_F(TitleTest, ButtonFaceWidthFollowsTheLabelWidth) {
  struct Case {
    int characterWidth;
    int spacing;
    const char* label;
    int faceWidth;
  };
  const Case cases[] = {
      {4, 0, "", 20}, {9, 0, "1", 20}, {7, 3, "1", 30}, {4, 3, "ESC=Quit", 70}, {20, 0, "3", 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("label \"") + c.label + "\", character width " +
                 std::to_string(c.characterWidth));
    setCharacterWidth(c.characterWidth, c.spacing);
    const int labelWidth = text::GfnTextWidth(c.label);
    const int w = c.faceWidth;
    int16_t x = 200;
    int16_t y = 100;
    std::string label = c.label;

    paintBackground();
    int16_t raised = -1;
    DrawButton(x, y, label, raised);
    EXPECT_EQ(basic::Point(x + w, y + 20), kFace);
    EXPECT_EQ(basic::Point(x - 1, y - 1), kLight);
    EXPECT_EQ(basic::Point(x - 2, y + 22), kLight);
    EXPECT_EQ(basic::Point(x, y + 21), kDark);
    EXPECT_EQ(basic::Point(x + w + 2, y - 1), kDark);
    EXPECT_EQ(basic::Point(x + w + 3, y + 10), kFrame);
    EXPECT_EQ(basic::Point(x + w + 4, y + 10), kBackground);
    if (!label.empty()) {
      EXPECT_EQ(basic::Point(x - labelWidth / 2 + w / 2, y + 5), 0);
    }

    paintBackground();
    int16_t pressed = 0;
    DrawButton(x, y, label, pressed);
    EXPECT_EQ(basic::Point(x + w + 1, y + 21), kFace);
    EXPECT_EQ(basic::Point(x + w + 2, y + 10), kFrame);
    EXPECT_EQ(basic::Point(x - 1, y + 10), kDark);
    EXPECT_EQ(basic::Point(x + w + 1, y - 1), kDark);
    EXPECT_EQ(basic::Point(x + w + 4, y + 10), kBackground);
    if (!label.empty()) {
      EXPECT_EQ(basic::Point(w / 2 - labelWidth / 2 + x + 2, y + 7), 0);
      EXPECT_EQ(basic::Point(x - labelWidth / 2 + w / 2, y + 5), kFace);
    }
    EXPECT_EQ(x, 200);
    EXPECT_EQ(label, c.label);
  }
}

// With the left button held the button under the pointer shows pressed and
// the others raised; the face's edges count as under it.
TEST_F(TitleTest, TrackButtonsPressesTheButtonUnderThePointer) {
  setCharacterWidth(7, 3);  // "1": L = 10, W = 30
  struct Step {
    int16_t x, y;
    std::vector<int16_t> flags;
  };
  const Step steps[] = {
      {185, 270, {-1, 0, -1, -1}},  {185, 320, {-1, -1, 0, -1}},  {100, 100, {-1, -1, -1, -1}},
      {210, 235, {0, -1, -1, -1}},  {211, 235, {-1, -1, -1, -1}}, {180, 215, {0, -1, -1, -1}},
      {179, 215, {-1, -1, -1, -1}}, {180, 236, {-1, -1, -1, -1}}, {560, 330, {-1, -1, -1, 0}},
  };
  basic::Cls();
  for (int k = 1; k <= kButtonCount; ++k) {
    DrawButton(buttons_[k][kButtonX], buttons_[k][kButtonY], labels_[k],
               buttons_[k][kButtonRaised]);
  }
  for (const Step& s : steps) {
    SCOPED_TRACE("pointer at " + std::to_string(s.x) + ", " + std::to_string(s.y));
    int16_t x = s.x;
    int16_t y = s.y;
    TrackButtons(buttons_, labels_, x, y);
    EXPECT_EQ(raisedFlags(), s.flags);
    // The look follows the flag: a pressed button's left edge is dark.
    for (int k = 1; k <= kButtonCount; ++k) {
      const int left = buttons_[k][kButtonX] - 1;
      const int top = buttons_[k][kButtonY] + 10;
      EXPECT_EQ(basic::Point(left, top), buttons_[k][kButtonRaised] != 0 ? kLight : kDark);
    }
  }
}

TEST_F(TitleTest, WaitKeyOrClickEndsOnAKeyAndReadsIt) {
  machine_.keyboard().type('x');
  machine_.keyboard().type('y');
  WaitKeyOrClick();
  EXPECT_EQ(input::KeysWaiting(), 1);
  EXPECT_EQ(basic::Inkey(), "y");
}

TEST_F(TitleTest, WaitKeyOrClickEndsWhileAMouseButtonIsDown) {
  for (const int button : {0, 1, 2}) {
    machine_.mouse().setButton(button, true);
    WaitKeyOrClick();
    machine_.mouse().setButton(button, false);
  }
  machine_.keyboard().type('k');
  WaitKeyOrClick();
  EXPECT_EQ(input::KeysWaiting(), 0);
}

// The first visit on a VGA card runs DAC register 9 through three ramps of
// 54 steps, one tick each: it ends at red 0, green 10, blue 63, and ends
// also when midnight falls inside it.
TEST_F(TitleTest, FirstVgaTitleRampsTheBlueAcrossMidnight) {
  machine_.setTimeOfDay(86400.0 - 3.0);
  const int32_t start = input::BiosTicks();
  MinuteLimit limit;
  machine_.setHost(&limit);
  EXPECT_NO_THROW(showTitle(-1, -1, video::kDisplayVga640));
  machine_.setHost(nullptr);
  const int32_t now = input::BiosTicks();
  EXPECT_LT(now, start);
  EXPECT_GE(now + kTicksPerDay - start, 162);
  EXPECT_EQ(dac(9), (std::vector<int16_t>{0, 10, 63}));
  EXPECT_EQ(raisedFlags(), (std::vector<int16_t>{-1, -1, -1, -1}));
}

TEST_F(TitleTest, RampsRunWithoutWaitingWhenDelaysAreOff) {
  const int32_t start = input::BiosTicks();
  showTitle(0, -1, video::kDisplayVga640);
  EXPECT_LT(input::BiosTicks() - start, 54);
  EXPECT_EQ(dac(9), (std::vector<int16_t>{0, 10, 63}));
}

// On an EGA card, and on later visits, register 9 keeps its colour; every
// button comes back raised whatever its state was.
TEST_F(TitleTest, NoRampsOnEgaOrOnLaterVisits) {
  const std::vector<int16_t> before = dac(9);
  showTitle(-1, -1, video::kDisplayEga640);
  EXPECT_EQ(dac(9), before);
  video::SetDacVE(9, 1, 2, 3);
  buttons_[2][kButtonRaised] = 0;
  showTitle(-1, 0, video::kDisplayVga640);
  EXPECT_EQ(dac(9), (std::vector<int16_t>{1, 2, 3}));
  EXPECT_EQ(raisedFlags(), (std::vector<int16_t>{-1, -1, -1, -1}));
}

// Page 0 of the 640 x 350 screen, plane by plane, read through the
// graphics controller's read map.
std::vector<uint8_t> pageZero(pc::Machine& machine) {
  constexpr uint16_t kGraphicsIndex = 0x3CE;
  constexpr uint16_t kReadMap = 0x04;
  constexpr uint16_t kPageBytes = 80 * 350;
  std::vector<uint8_t> bytes;
  for (uint16_t plane = 0; plane < 4; ++plane) {
    machine.outw(kGraphicsIndex, static_cast<uint16_t>(plane << 8 | kReadMap));
    for (uint16_t offset = 0; offset < kPageBytes; ++offset) {
      bytes.push_back(machine.read(0xA000, offset));
    }
  }
  machine.outw(kGraphicsIndex, kReadMap);
  return bytes;
}

// With the demonstration's own fonts: the five passes of the first visit's
// dissolve bring every pixel of the name onto page 0, so that it ends as a
// later visit's straight copy does.
TEST_F(TitleTest, TheDissolveLeavesWhatALaterVisitCopies) {
  machine_.dos().setCurrentDirectory(std::filesystem::path(MQ_SOURCE_DIR) / "data");
  VideoData[48] = 3;
  text::LoadGfnFont("HELV12");
  text::LoadQfnFont("HELV");
  showTitle(0, -1, video::kDisplayEga640);
  const std::vector<uint8_t> dissolved = pageZero(machine_);
  showTitle(0, 0, video::kDisplayEga640);
  const std::vector<uint8_t> copied = pageZero(machine_);
  EXPECT_TRUE(dissolved == copied);
  // The name stands in the dissolve area (x 160 to 479, y 64 to 199).
  int lit = 0;
  for (int y = 64; y <= 199; ++y) {
    for (int x = 160; x <= 479; ++x) lit += basic::Point(x, y) == 14 ? 1 : 0;
  }
  EXPECT_GT(lit, 1000);
}

}  // namespace
}  // namespace mq::demo
