// The menu tables: bounds, state entries and the bar's Alt codes.
#include <gtest/gtest.h>

#include "basic/errors.hpp"
#include "tests/ui/menu_fixture.hpp"
#include "ui/pulldnms.hpp"

namespace mq::ui {
namespace {

using testing::MenuTest;
using testing::SmallMenus;

// An entry holds the state in its low byte and the hot key in its high byte. 1280 is 5 * 256 with
// state 0, so a value of -1 gives 1280 + 1 = 1281; 513 is 2 * 256 + 1, so a value of 0 gives 512.
TEST_F(MenuTest, SetItemStateKeepsTheHotKeyAndTakesTheAbsoluteValue) {
  struct Case {
    int16_t entry, value, expected;
  };
  for (const Case& c :
       {Case{1280, -1, 1281}, Case{1281, 0, 1280}, Case{513, 0, 512}, Case{0, 17, 17}}) {
    int16_t entry = c.entry, value = c.value;
    SetItemState(entry, value);
    EXPECT_EQ(entry, c.expected) << c.entry << " with " << c.value;
    EXPECT_EQ(value, c.value);
  }
}

// The bounds given to the table are the highest valid subscripts, not sizes: (15, 8) is its last
// element and 16 the first row outside.
TEST_F(MenuTest, ASubscriptOutsideTheTableIsTheRunTimesError) {
  MenuTextTable text(15, 8);
  EXPECT_NO_THROW(text(15, 8));
  try {
    text(16, 0);
    FAIL() << "no error";
  } catch (const basic::BasicError& e) {
    EXPECT_EQ(e.code, basic::kErrSubscriptOutOfRange);
  }
  EXPECT_THROW(text(0, -1), basic::BasicError);
}

TEST_F(MenuTest, AltWithATitlesLetterOrDigitAsksForItsMenu) {
  SmallMenus m;
  m.text(0, 2) = "2nd";  // a digit: Alt+2 gives extended code 121
  DrawMenuBar(m.text, m.state);
  struct Case {
    int scanCode;
    int16_t menu;
  };
  // G is scan code 34, T 20; 121 is Alt+2; 31 (S) is no title's letter.
  for (const Case& c : {Case{34, 0}, Case{20, 1}, Case{121, 2}, Case{31, -1}}) {
    // An extended key is two characters, a zero and then the scan code.
    std::string key{'\0', static_cast<char>(c.scanCode)};
    EXPECT_EQ(PollMenuBar(key, m.text, m.state), c.menu) << c.scanCode;
  }
}

TEST_F(MenuTest, ATitleWhoseHotKeyIsNoLetterIsReachedByTheMouseOnly) {
  SmallMenus m;
  m.text(0, 2) = "$ave";  // at column 17
  DrawMenuBar(m.text, m.state);
  std::string altS{'\0', 31};
  EXPECT_EQ(PollMenuBar(altS, m.text, m.state), -1);
  // A column is 8 pixels wide, so x = 136 is in column 18, the title's second character.
  pc_.mouse().moveTo(8 * 17, 3);
  pc_.mouse().setButton(0, true);
  std::string none;
  EXPECT_EQ(PollMenuBar(none, m.text, m.state), 2);
}

}  // namespace
}  // namespace mq::ui
