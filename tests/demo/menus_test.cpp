// The mock-up menus through the menu engine: the bar's layout, the Alt hot
// keys, the Debug box, and the hot keys and disabled items of File and Edit.
#include <gtest/gtest.h>

#include <string>

#include "demo/tours.hpp"
#include "tests/ui/menu_fixture.hpp"
#include "ui/pulldnms.hpp"

namespace mq::demo {
namespace {

using pc::Key;

// Each test starts with freshly built menus and drives PullMenu one call at a time. menu_, item_,
// key_ and action_ carry the state from one call to the next, so open() has to come before step()
// or type().
class DemoMenusTest : public ui::testing::MenuTest {
 protected:
  DemoMenusTest() { BuildMenus(text_, state_); }

  void open(int16_t menu) {
    menu_ = menu;
    action_ = 1;
    PullMenu(text_, state_, menu_, item_, key_, action_);
  }
  void step(Key key) {
    pc_.keyboard().press(key);
    PullMenu(text_, state_, menu_, item_, key_, action_);
  }
  void type(char c) {
    pc_.keyboard().type(c);
    PullMenu(text_, state_, menu_, item_, key_, action_);
  }

  ui::MenuTextTable text_{15, 8};
  ui::MenuStateTable state_{15, 8};
  int16_t menu_ = 0, item_ = 0, action_ = 0;
  std::string key_;
};

TEST_F(DemoMenusTest, TheTitlesStandAtTheirColumnsWithTheirAltKeys) {
  ui::DrawMenuBar(text_, state_);
  const int columns[] = {4, 10, 16, 22, 30, 35, 42, 49, 75};
  const int scanCodes[] = {33, 18, 47, 31, 19, 32, 46, 24, 35};  // F E V S R D C O H
  for (int16_t t = 0; t < 9; ++t) {
    EXPECT_GT(cellCount(1, columns[t], 0), 0) << text_(0, t);
    EXPECT_EQ(cellCount(1, columns[t] - 1, 0), 0) << text_(0, t);
    // An Alt key arrives as two characters, a zero and the scan code: Alt+F is 0, 33 and must give
    // menu 0.
    std::string key{'\0', static_cast<char>(scanCodes[t])};
    EXPECT_EQ(ui::PollMenuBar(key, text_, state_), t) << text_(0, t);
  }
}

TEST_F(DemoMenusTest, TheDebugBoxIsThirtyOneColumnsFromColumnThirtyFourOverRowsTwoToFourteen) {
  open(5);
  EXPECT_GT(cellCount(2, 34, 1, 1), 0);  // item 1, highlighted
  // Columns 34 to 64, both included, make the 31.
  EXPECT_GT(cellCount(2, 64, 1, 1), 0);
  for (int row : {3, 5, 14}) {
    EXPECT_GT(cellCount(row, 34, 15, 1), 0) << row;
    EXPECT_GT(cellCount(row, 64, 15, 1), 0) << row;
    EXPECT_EQ(cellCount(row, 33, 15, 1), 0) << row;
    EXPECT_EQ(cellCount(row, 66, 0, 1), kCharHeight * 8) << row;
  }
  EXPECT_EQ(cellCount(16, 40, 0), kCharHeight * 8);
}

TEST_F(DemoMenusTest, InFileSSkipsTheDisabledSaveWhileAAndVChoose) {
  struct Case {
    char typed;
    int16_t item;
    std::string key;
  };
  // A letter that chooses nothing comes back as typed with the item still 1; one that chooses
  // moves to its item and comes back as Enter, so 'a' gives item 5 and "\r".
  for (const Case& c : {Case{'s', 1, "s"}, Case{'S', 1, "S"}, Case{'a', 5, "\r"},
                        Case{'v', 6, "\r"}, Case{'x', 15, "\r"}}) {
    open(0);
    type(c.typed);
    EXPECT_EQ(item_, c.item) << c.typed;
    EXPECT_EQ(key_, c.key) << c.typed;
    // Action 5 takes the menu down, so that the next case opens it afresh.
    action_ = 5;
    PullMenu(text_, state_, menu_, item_, key_, action_);
  }
}

TEST_F(DemoMenusTest, EditOpensOnItsDisabledFirstItemWhichNeitherEnterNorItsLetterChoose) {
  open(1);
  EXPECT_EQ(item_, 1);
  step(Key::Enter);
  EXPECT_EQ(key_, "");
  type('u');
  EXPECT_EQ(item_, 1);
  // A choice would have left 4 here, as in the Help test.
  EXPECT_EQ(action_, 3);
}

TEST_F(DemoMenusTest, HelpHasNoBoxAndIsChosenWithItemOne) {
  open(8);
  EXPECT_EQ(cellCount(3, 75, 0), kCharHeight * 8);
  step(Key::Enter);
  EXPECT_EQ(key_, "\r");
  EXPECT_EQ(item_, 1);
  EXPECT_EQ(action_, 4);
}

TEST_F(DemoMenusTest, EveryMenuOpensAndClosesLeavingTheScreenAsItWas) {
  // On an empty screen a box that was merely blanked could pass for one restored.
  paintPicture();
  const auto before = screen();
  open(0);
  // There are nine menus, so nine steps go from 0 up to 8 and wrap round to 0.
  for (int i = 0; i < 9; ++i) step(Key::Right);
  EXPECT_EQ(menu_, 0);
  action_ = 5;
  PullMenu(text_, state_, menu_, item_, key_, action_);
  EXPECT_EQ(screen(), before);
}

}  // namespace
}  // namespace mq::demo
