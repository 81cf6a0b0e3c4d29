// The idle bar: the Alt-tap keyboard mode, Alt hot keys and clicks.
#include <gtest/gtest.h>

#include <string>

#include "tests/ui/menu_fixture.hpp"
#include "ui/pulldnms.hpp"

namespace mq::ui {
namespace {

using pc::Key;
using testing::MenuTest;
using testing::SmallMenus;

class PollBarTest : public MenuTest {
 protected:
  PollBarTest() { DrawMenuBar(m_.text, m_.state); }

  // PollMenuBar edits the key it is given, so the key is kept in a member where a test can see
  // what was left of it. Called without a key, this is an idle poll.
  int16_t poll(std::string key = "") {
    key_ = std::move(key);
    return PollMenuBar(key_, m_.text, m_.state);
  }
  std::string extended(int scanCode) { return {'\0', static_cast<char>(scanCode)}; }
  // A tap takes two polls, one that sees Alt down and one that sees it up again.
  void tapAlt() {
    pc_.keyboard().setAlt(true);
    poll();
    pc_.keyboard().setAlt(false);
    poll();
  }
  // Whether the title whose highlighted form starts at `column` shows the
  // selection's background (colour 1; the bar's is 15).
  bool highlighted(int column) { return cellCount(1, column, 1) > 0; }

  // The highlighted form begins one column before the title, which is why the tests look at
  // columns 3, 9 and 16.
  SmallMenus m_;  // Game at column 4, Tools at 10, About at 17
  std::string key_;
};

TEST_F(PollBarTest, ATapOfAltHighlightsTheFirstTitleAndTheArrowsWrap) {
  tapAlt();
  EXPECT_TRUE(highlighted(3));
  struct Case {
    int scanCode;
    int selected;  // the column of its highlighted form
  };
  // The cases build on each other: Right (77) goes from column 3 to 9, to 16 and around to 3, then
  // Left (75) wraps back to 16.
  for (const Case& c : {Case{77, 9}, Case{77, 16}, Case{77, 3}, Case{75, 16}}) {
    EXPECT_EQ(poll(extended(c.scanCode)), -1);
    EXPECT_EQ(key_, "");
    EXPECT_TRUE(highlighted(c.selected)) << c.selected;
    for (int column : {3, 9, 16}) {
      if (column != c.selected) {
        EXPECT_FALSE(highlighted(column)) << column;
      }
    }
  }
  EXPECT_EQ(poll("\r"), 2);
  EXPECT_EQ(key_, "");
  EXPECT_FALSE(highlighted(16));  // the plain bar, for PullMenu to save
}

// Opening a menu must also end the mode; otherwise the tap in the second round would switch it off
// instead of on.
TEST_F(PollBarTest, DownOrUpOpenTheSelection) {
  for (int scanCode : {72, 80}) {
    tapAlt();
    EXPECT_EQ(poll(extended(scanCode)), 0) << scanCode;
  }
}

TEST_F(PollBarTest, ASecondTapEndsTheMode) {
  tapAlt();
  tapAlt();
  EXPECT_FALSE(highlighted(3));
  // In the mode this letter would open Tools, so getting it back untouched shows that the mode is
  // over.
  EXPECT_EQ(poll("t"), -1);
  EXPECT_EQ(key_, "t");  // not the mode's any more
}

TEST_F(PollBarTest, TitleLettersInTheModeOpenTheirMenuInEitherCase) {
  for (const std::string letter : {"t", "T"}) {
    tapAlt();
    EXPECT_EQ(poll(letter), 1) << letter;
    EXPECT_EQ(key_, "");
  }
}

TEST_F(PollBarTest, OtherKeysEndTheModeAndEscapeAndLettersStayInTheKey) {
  struct Case {
    std::string key, left;
  };
  // A letter that belongs to no title is handed back in upper case, "z" as "Z", while Escape and
  // extended keys come back unchanged.
  for (const Case& c : {Case{"z", "Z"}, Case{"\x1b", "\x1b"}, Case{extended(83), extended(83)},
                        Case{extended(59), extended(59)}}) {
    tapAlt();
    EXPECT_EQ(poll(c.key), -1);
    EXPECT_EQ(key_, c.left);
    EXPECT_FALSE(highlighted(3));
    EXPECT_EQ(poll("t"), -1);  // the mode is over
  }
}

// Two things spoil a tap: a key polled while Alt is down, and a key still waiting in the keyboard
// buffer when Alt is let go.
TEST_F(PollBarTest, AltReleasedAfterAKeyOrWithKeysWaitingStartsNothing) {
  pc_.keyboard().setAlt(true);
  poll();
  poll("x");
  pc_.keyboard().setAlt(false);
  poll();
  EXPECT_FALSE(highlighted(3));

  pc_.keyboard().setAlt(true);
  poll();
  pc_.keyboard().type('x');
  pc_.keyboard().setAlt(false);
  poll();
  EXPECT_FALSE(highlighted(3));
}

// Alt+Q chooses Quit, item 4, while Alt is still down when PullMenu returns. The bar then sees Alt
// held and released with no key between, which must not count as a tap.
TEST_F(PollBarTest, LettingGoOfAltAfterAnAltChoiceIsNoTap) {
  int16_t menu = 0, item = 0, action = 0;
  std::string key;
  pc_.keyboard().setAlt(true);
  host_.add([](pc::Machine& m) { m.keyboard().press(Key::Q); });
  playing([&] { PullMenu(m_.text, m_.state, menu, item, key, action); });
  ASSERT_EQ(key, "\r");
  ASSERT_EQ(item, 4);
  poll();
  pc_.keyboard().setAlt(false);
  poll();
  EXPECT_FALSE(highlighted(3));
}

TEST_F(PollBarTest, AButtonHeldOnATitleAsksForItOnTheBarsTopEightLinesOnly) {
  struct Case {
    int x, y;
    int16_t menu;
  };
  for (const Case& c : {Case{8 * 9 + 2, 0, 1}, Case{8 * 9 + 2, 7, 1}, Case{8 * 9 + 2, 8, -1},
                        Case{8 * 9 + 2, 13, -1}, Case{8 * 16, 5, 2}, Case{8 * 30, 5, -1}}) {
    pc_.mouse().moveTo(c.x, c.y);
    pc_.mouse().setButton(0, true);
    EXPECT_EQ(poll(), c.menu) << c.x << "," << c.y;
    // The release is polled too, so the next case begins with the button up.
    pc_.mouse().setButton(0, false);
    poll();
  }
}

}  // namespace
}  // namespace mq::ui
