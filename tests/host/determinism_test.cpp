// Headless runs repeat: one script with the same options gives the same PNG
// files, byte for byte.
#include <gtest/gtest.h>

#include "pc/run.hpp"
#include "run_support.hpp"

namespace mq::host {
namespace {

constexpr uint16_t kSequencerIndex = 0x3C4;
constexpr uint8_t kMapMask = 0x02;
constexpr uint16_t kBytesPerRow = 80;
constexpr uint16_t kRows = 350;

// Draws bands in the colour of the last key typed, at a height that
// follows the BIOS tick count, in the EGA 640 x 350 mode.
void bandsProgram() {
  pc::Machine& m = pc::machine();
  pc::Regs mode;
  mode.ax = 0x0010;
  m.int86(0x10, mode);
  uint8_t colour = 1;
  for (;;) {
    pc::Regs key;
    key.ax = 0x0100;
    m.int86(0x16, key);
    if (!key.carry) {
      key.ax = 0x0000;
      m.int86(0x16, key);
      if (key.al() == 27) return;
      colour = static_cast<uint8_t>(key.al() & 0x0F);
    }
    const uint32_t ticks = m.readDword(pc::kBiosDataSegment, pc::bda::kTimerTicks);
    const auto row = static_cast<uint16_t>(ticks % (kRows - 8));
    m.outw(kSequencerIndex, static_cast<uint16_t>(kMapMask | (colour << 8)));
    for (uint16_t offset = 0; offset < 8 * kBytesPerRow; ++offset) {
      m.write(0xA000, static_cast<uint16_t>(row * kBytesPerRow + offset), 0xFF);
    }
  }
}

TEST(Determinism, TheSameScriptTwiceGivesTheSamePngBytes) {
  const auto folder = testing::freshFolder("determinism");
  const std::string script = testing::writeFile(folder / "tour.txt",
                                                "wait 0.7\n"
                                                "type \"b\"\n"
                                                "wait 1.3\n"
                                                "snap FIRST.png\n"
                                                "key 4\n"
                                                "mouse move 300 100\n"
                                                "wait 0.5\n"
                                                "snap SECOND.png\n"
                                                "key esc\n")
                                 .string();
  std::vector<std::string> runs[2];
  for (auto& run : runs) {
    const auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(folder);
    const auto r =
        testing::runWith({"--headless", "--script", script, "--time", "23:59:58"}, bandsProgram);
    std::filesystem::current_path(cwd);
    EXPECT_EQ(r.status, 0) << r.err;
    for (const char* name : {"FIRST.png", "SECOND.png"}) {
      run.push_back(testing::readFile(folder / name));
      std::filesystem::remove(folder / name);
    }
  }
  ASSERT_FALSE(runs[0][0].empty());
  ASSERT_FALSE(runs[0][1].empty());
  EXPECT_EQ(runs[0][0], runs[1][0]);
  EXPECT_EQ(runs[0][1], runs[1][1]);
  // The pictures are the program's: the key between them changed the colour.
  EXPECT_NE(runs[0][0], runs[0][1]);
}

}  // namespace
}  // namespace mq::host
