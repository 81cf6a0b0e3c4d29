// Playing scripts against emulated time: when commands take effect, that
// no keystroke is lost to a full BIOS buffer, and snapshots.
#include "host/script_player.hpp"

#include <gtest/gtest.h>

#include "pc/program_exit.hpp"
#include "pc/run.hpp"
#include "run_support.hpp"

namespace mq::host {
namespace {

constexpr uint64_t kFrameNs = 1'000'000'000 / 70;

struct Arrival {
  uint64_t frame;
  char character;
};

class PlayerTest : public ::testing::Test {
 protected:
  pc::Machine machine{pc::Profile::named("vga")};
  pc::Run run{machine};
  pc::RunScope scope{run};

  // Runs a program under the script; true when the script stopped it.
  bool play(const std::string& text, const std::function<void()>& program,
            const std::filesystem::path& snapFolder = {}) {
    const Script script = parseScript(text);
    EXPECT_TRUE(script.errors.empty());
    ScriptPlayer player(script.commands, snapFolder);
    machine.setHost(&player);
    bool stopped = false;
    try {
      program();
    } catch (const pc::HostStop&) {
      stopped = true;
    }
    machine.setHost(nullptr);
    return stopped;
  }

  // Takes each key as it comes, noting the frame it was seen in.
  std::function<void()> collectKeys(std::vector<Arrival>& arrivals, size_t until = SIZE_MAX,
                                    double startSeconds = 0) {
    return [&arrivals, until, startSeconds, this] {
      while (machine.clock().seconds() < startSeconds) machine.charge(1000);
      while (arrivals.size() < until) {
        pc::Regs r;
        r.ax = 0x0100;
        machine.int86(0x16, r);
        if (r.carry) continue;
        r.ax = 0x0000;
        machine.int86(0x16, r);
        arrivals.push_back({machine.clock().frameNumber(), static_cast<char>(r.al())});
      }
    };
  }
};

TEST_F(PlayerTest, AWaitHoldsTheScriptThenEachKeystrokeTakesAFrame) {
  std::vector<Arrival> arrivals;
  EXPECT_TRUE(play("wait 1\ntype \"ab\"\nkey c\nkey enter", collectKeys(arrivals)));
  ASSERT_EQ(arrivals.size(), 4u);
  EXPECT_EQ(arrivals[0].character, 'a');
  EXPECT_EQ(arrivals[1].character, 'b');
  EXPECT_EQ(arrivals[2].character, 'c');
  EXPECT_EQ(arrivals[3].character, '\r');
  // The wait began at the first frame boundary.
  EXPECT_GE(arrivals[0].frame * kFrameNs, kFrameNs + 1'000'000'000 - kFrameNs);
  EXPECT_LE(arrivals[0].frame, 72u);
  for (size_t i = 1; i < arrivals.size(); ++i)
    EXPECT_EQ(arrivals[i].frame, arrivals[i - 1].frame + 1);
}

TEST_F(PlayerTest, KeysWaitForRoomInAFullBufferAndNoneIsLost) {
  const std::string text = "the quick brown fox jumps";
  std::vector<Arrival> arrivals;
  // The program reads nothing for two seconds, long after 15 keys filled the buffer.
  play("type \"" + text + "\"\nwait 100", collectKeys(arrivals, text.size(), 2.0));
  std::string received;
  for (const Arrival& a : arrivals) received.push_back(a.character);
  EXPECT_EQ(received, text);
}

TEST_F(PlayerTest, AProgramThatReadsNoKeysStillGetsToTheScriptsEnd) {
  // Twenty keys for a full buffer, then the end: the keys that found no room
  // are dropped after a while, as the BIOS drops them, and the script ends.
  EXPECT_TRUE(play("type \"twenty keys to spare!\"\nkey enter\nwait 1", [this] {
    for (;;) machine.charge(1000);
  }));
  EXPECT_EQ(machine.keyboard().waiting(), 15);
}

TEST_F(PlayerTest, ModifierPrefixesHoldOnlyForTheirKeystroke) {
  std::vector<uint16_t> words;
  std::vector<bool> altSeen;
  play("alt down\nkey x\nalt up\nkey alt+f\nkey f\nwait 0.1", [&] {
    for (;;) {
      pc::Regs r;
      r.ax = 0x0100;
      machine.int86(0x16, r);
      if (r.carry) continue;
      altSeen.push_back(
          (machine.peek(pc::Machine::physical(pc::kBiosDataSegment, pc::bda::kShiftFlags)) &
           pc::kShiftAlt) != 0);
      r.ax = 0x0000;
      machine.int86(0x16, r);
      words.push_back(r.ax);
    }
  });
  ASSERT_EQ(words.size(), 3u);
  EXPECT_EQ(words[0], *pc::biosKeyCode(pc::Key::X, {.alt = true}));
  EXPECT_EQ(words[1], *pc::biosKeyCode(pc::Key::F, {.alt = true}));
  EXPECT_EQ(words[2], *pc::biosKeyCode(pc::Key::F, {}));
  EXPECT_EQ(altSeen, (std::vector<bool>{true, false, false}));
}

TEST_F(PlayerTest, MouseCommandsReachTheDriverAFrameApart) {
  std::vector<std::pair<uint64_t, int>> moves;
  play("wait 0.5\nmouse move 104 56\nmouse move 200 64", [&] {
    int lastX = machine.mouse().x();
    for (;;) {
      machine.charge(1000);
      if (machine.mouse().x() != lastX) {
        lastX = machine.mouse().x();
        moves.emplace_back(machine.clock().frameNumber(), lastX);
      }
    }
  });
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[0].second, 104);
  EXPECT_EQ(moves[1].second, 200);
  EXPECT_EQ(moves[1].first, moves[0].first + 1);
  EXPECT_GE(moves[0].first, 35u);
}

TEST_F(PlayerTest, SnapWritesThePictureOfTheMoment) {
  const auto folder = testing::freshFolder("snap");
  std::vector<Arrival> none;
  play("wait 0.2\nsnap a.png\nsnap b.png", collectKeys(none), folder);
  const std::string a = testing::readFile(folder / "a.png");
  ASSERT_GT(a.size(), 8u);
  EXPECT_EQ(a.substr(1, 3), "PNG");
  EXPECT_EQ(testing::readFile(folder / "b.png"), a);
}

TEST_F(PlayerTest, ASnapThatCannotBeWrittenFailsTheRunWithItsLine) {
  std::vector<Arrival> none;
  try {
    play("wait 0.1\nsnap no/such/folder/a.png", collectKeys(none), testing::freshFolder("badsnap"));
    ADD_FAILURE() << "the snap was not reported";
  } catch (const ScriptFailure& e) {
    EXPECT_NE(std::string(e.what()).find("line 2: snap: cannot write"), std::string::npos)
        << e.what();
  }
}

}  // namespace
}  // namespace mq::host
