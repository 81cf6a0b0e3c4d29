// SetVideo: the screen mode and the geometry slots for every display code,
// the aspect rounding, the slots left alone, and the mouse reset.
#include "video/setvideo.hpp"

#include <gtest/gtest.h>

#include "input/input.hpp"
#include "pc/memory_map.hpp"
#include "pc/program_exit.hpp"
#include "tests/video/machine_run.hpp"
#include "video/video_data.hpp"

namespace {

using namespace mq::video;
using mq::video::testing::MachineRun;
namespace pc = mq::pc;

// The sentinel goes into the highest-colour slot before each call. A row that expects 77
// afterwards proves SetVideo did not write the slot, while the rows with 1 or 3 prove it did.
constexpr int16_t kUntouched = 77;

TEST(SetVideo, PublishesTheGeometryOfEveryDisplayCode) {
  const struct {
    const char* profile;
    // The aspect column is height * 4000 / (width * 3) with the fraction dropped, the pixel shape
    // on a 4:3 screen in thousandths. For 640 x 350 that is 1400000 / 1920 = 729.17, stored as
    // 729.
    int16_t code, codeAfter, width, height, aspect, colours, highest, charHeight;
    uint8_t biosMode;
  } cases[] = {
      {"ega-mono", 1, 5, 640, 350, 729, 16, kUntouched, 14, 0x0F},
      {"hercules", 2, 2, 720, 350, 648, 2, 1, 14, 0x07},
      {"vga", 4, 4, 320, 200, 833, 4, 3, 8, 0x04},
      {"vga", 5, 5, 640, 350, 729, 16, kUntouched, 14, 0x10},
      {"ega", 5, 5, 640, 350, 729, 16, kUntouched, 14, 0x10},
      {"vga", 6, 6, 640, 200, 416, 2, 1, 8, 0x06},  // 416.67 rounds down
      {"vga-mono", 7, 8, 640, 480, 1000, 16, kUntouched, 16, 0x11},
      {"vga", 8, 8, 640, 480, 1000, 16, kUntouched, 16, 0x12},
      {"vga", 9, 9, 320, 200, 833, 255, kUntouched, 8, 0x13},  // 255, not 256
  };
  for (const auto& c : cases) {
    MachineRun m{c.profile};
    // Both slots are planted after the machine is built and before the call. codeAfter differs
    // from code in two rows, 1 to 5 and 7 to 8, where SetVideo replaces the code it was given.
    VideoData[kSlotDisplayCode] = c.code;
    VideoData[kSlotHighestColour] = kUntouched;
    SetVideo();
    const std::string label = std::string(c.profile) + " code " + std::to_string(c.code);
    EXPECT_EQ(VideoData[kSlotDisplayCode], c.codeAfter) << label;
    EXPECT_EQ(VideoData[kSlotScreenWidth], c.width) << label;
    EXPECT_EQ(VideoData[kSlotScreenHeight], c.height) << label;
    EXPECT_EQ(VideoData[kSlotAspect], c.aspect) << label;
    EXPECT_EQ(VideoData[kSlotColours], c.colours) << label;
    EXPECT_EQ(VideoData[kSlotHighestColour], c.highest) << label;
    EXPECT_EQ(VideoData[kSlotCharHeight], c.charHeight) << label;
    // The Hercules mode is the driver's own; the BIOS keeps mode 7 for it.
    EXPECT_EQ(m.machine.peek(pc::Machine::physical(pc::kBiosDataSegment, pc::bda::kVideoMode)),
              c.biosMode)
        << label;
  }
}

TEST(SetVideo, NoGraphicsAdapterEndsTheProgramWithItsMessage) {
  MachineRun m;
  VideoData[kSlotDisplayCode] = kDisplayNone;
  try {
    SetVideo();
    // FAIL records the failure and leaves the test at once, so the screen check below runs only
    // after the exit was caught.
    FAIL() << "SetVideo returned";
  } catch (const pc::ProgramExit& exit) {
    EXPECT_EQ(exit.status, 0);
  }
  EXPECT_EQ(m.machine.textScreen(), "Graphics adapter required.");
}

TEST(SetVideo, ResetsTheMouseOnlyWhenSlot73SaysOneIsThere) {
  const struct {
    bool driver;
    int16_t slotBefore, slotAfter;
    uint8_t present;
  } cases[] = {{true, 0, 0, 0}, {true, -1, -1, 0xFF}, {false, -1, 0, 0}};
  // The driver and the slot vary separately. With a driver but slot 0 the mouse stays unreported;
  // with -1 and no driver the slot falls back to 0.
  for (const auto& c : cases) {
    MachineRun m{pc::Profile::named("vga").withMouse(c.driver)};
    VideoData[kSlotDisplayCode] = kDisplayEga640;
    VideoData[kSlotMousePresent] = c.slotBefore;
    SetVideo();
    EXPECT_EQ(VideoData[kSlotMousePresent], c.slotAfter) << c.driver << " " << c.slotBefore;
    EXPECT_EQ(mq::input::inputState().MousePresent, c.present) << c.driver << " " << c.slotBefore;
  }
}

}  // namespace
