// The drop-down engine: keys, the mouse, Alt, and the screen under the bar
// and the boxes, in modal runs (input played by the host) and polled runs
// (input placed before each call).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/menu_fixture.hpp"
#include "ui/pulldnms.hpp"

namespace mq::ui {
namespace {

using pc::Key;
using testing::MenuTest;
using testing::SmallMenus;

const std::string kEnter = "\r", kEscape = "\x1b", kAlt = std::string(1, '\0');

class PullMenuTest : public MenuTest {
 protected:
  struct Outcome {
    int16_t menu, item;
    std::string key;
    int16_t action;
  };
  Outcome modal(int16_t menu) {
    int16_t item = 0, action = 0;
    std::string key;
    playing([&] { PullMenu(m_.text, m_.state, menu, item, key, action); });
    return {menu, item, key, action};
  }
  // One polled step with `key` waiting.
  void step(Key key) {
    pc_.keyboard().press(key);
    PullMenu(m_.text, m_.state, menu_, item_, key_, action_);
  }
  void startPolled(int16_t menu) {
    menu_ = menu;
    action_ = 1;
    PullMenu(m_.text, m_.state, menu_, item_, key_, action_);
  }

  SmallMenus m_;
  int16_t menu_ = 0, item_ = 0, action_ = 0;
  std::string key_;
};

TEST_F(PullMenuTest, UpAndDownWrapAndSkipSeparators) {
  // Game: New, Open..., -, Quit.
  struct Case {
    std::vector<Key> keys;
    int16_t item;
  };
  const std::vector<Case> cases = {
      {{}, 1},
      {{Key::Down}, 2},
      {{Key::Down, Key::Down}, 4},
      {{Key::Down, Key::Down, Key::Down}, 1},
      {{Key::Up}, 4},
      {{Key::Up, Key::Up}, 2},
      {{Key::End, Key::Home}, 1},
  };
  for (const Case& c : cases) {
    startPolled(0);
    for (Key k : c.keys) step(k);
    EXPECT_EQ(item_, c.item) << c.keys.size() << " keys";
    EXPECT_EQ(action_, 3);
    action_ = 5;
    PullMenu(m_.text, m_.state, menu_, item_, key_, action_);
  }
}

TEST_F(PullMenuTest, ASeparatorEndingTheTableIsNeverHighlighted) {
  // Game: New, Open..., -, Quit, -.
  m_.text(5, 0) = "-";
  struct Case {
    std::vector<Key> keys;
    int16_t item;
  };
  const std::vector<Case> cases = {
      {{Key::Up}, 4},
      {{Key::End}, 4},
      {{Key::Down, Key::Down, Key::Down}, 1},
      {{Key::Up, Key::Up}, 2},
  };
  for (const Case& c : cases) {
    startPolled(0);
    for (Key k : c.keys) step(k);
    EXPECT_EQ(item_, c.item) << c.keys.size() << " keys";
    action_ = 5;
    PullMenu(m_.text, m_.state, menu_, item_, key_, action_);
  }
}

TEST_F(PullMenuTest, AModalRunChoosesWithEnterAndPutsTheScreenBack) {
  paintPicture();
  const auto before = screen();
  press(Key::Down);
  press(Key::Enter);
  const Outcome o = modal(0);
  EXPECT_EQ(o.key, kEnter);
  EXPECT_EQ(o.menu, 0);
  EXPECT_EQ(o.item, 2);
  EXPECT_EQ(o.action, 0);
  EXPECT_EQ(screen(), before);
}

TEST_F(PullMenuTest, EscapeCancels) {
  press(Key::Escape);
  EXPECT_EQ(modal(1).key, kEscape);
}

TEST_F(PullMenuTest, LeftAndRightWrapAndPutBackTheOldBoxFirst) {
  paintPicture();
  const auto before = screen();
  startPolled(0);
  step(Key::Left);
  EXPECT_EQ(menu_, 2);
  step(Key::Right);
  EXPECT_EQ(menu_, 0);
  step(Key::Right);
  EXPECT_EQ(menu_, 1);
  EXPECT_EQ(item_, 1);
  // Tools: title at column 10, box from column 9, 5 wide, 3 items. Outside
  // the bar and the new box with its shadow, the screen is the picture.
  const auto now = screen();
  const int left = 8 * (9 - 2), right = 8 * (9 + 5 + 5), bottom = 5 * kCharHeight;
  int differences = 0;
  for (int y = kCharHeight; y < 350; ++y) {
    for (int x = 0; x < 640; ++x) {
      const bool inNewBox = x >= left && x < right && y < bottom;
      const size_t i = static_cast<size_t>(y * 640 + x);
      if (!inNewBox && now[i] != before[i]) ++differences;
    }
  }
  EXPECT_EQ(differences, 0);
  action_ = 5;
  PullMenu(m_.text, m_.state, menu_, item_, key_, action_);
  EXPECT_EQ(action_, 5);
  EXPECT_EQ(screen(), before);
}

TEST_F(PullMenuTest, HotKeysSearchBelowTheHighlightFoldCaseAndSkipDisabledItems) {
  // Tools: Paint, Erase (disabled), Zoom (hot key "o").
  struct Case {
    char typed;
    int16_t item;
    std::string key;
    int16_t action;
  };
  for (const Case& c : {Case{'o', 3, kEnter, 4}, Case{'O', 3, kEnter, 4}, Case{'e', 1, "e", 3},
                        Case{'p', 1, kEnter, 4}, Case{'-', 1, "-", 3}}) {
    startPolled(1);
    pc_.keyboard().type(c.typed);
    PullMenu(m_.text, m_.state, menu_, item_, key_, action_);
    EXPECT_EQ(item_, c.item) << c.typed;
    EXPECT_EQ(key_, c.key) << c.typed;
    EXPECT_EQ(action_, c.action) << c.typed;
    action_ = 5;
    PullMenu(m_.text, m_.state, menu_, item_, key_, action_);
  }
}

TEST_F(PullMenuTest, EnterOnADisabledItemEmptiesTheKeyAndGoesOn) {
  startPolled(1);
  step(Key::Down);
  ASSERT_EQ(item_, 2);
  step(Key::Enter);
  EXPECT_EQ(key_, "");
  EXPECT_EQ(action_, 3);
  step(Key::Escape);
  EXPECT_EQ(key_, kEscape);
  EXPECT_EQ(action_, 4);
}

TEST_F(PullMenuTest, AHighlightedDisabledItemIsShadedInTheSelectionsBackground) {
  startPolled(1);
  step(Key::Down);
  // Erase's cells (row 3, columns 11 to 15, one scan line down) keep their
  // text colour only on the checkered pixels the shade leaves alone.
  const int first = 2 * kCharHeight + 1;
  int kept = 0, misplaced = 0;
  for (int y = first; y < first + kCharHeight; ++y) {
    for (int x = 8 * 10; x < 8 * 15; ++x) {
      if (colourAt(x, y) != 15) continue;
      ++kept;
      misplaced += (x + y - first) % 2 != 0;
    }
  }
  EXPECT_GT(kept, 10);
  EXPECT_EQ(misplaced, 0);
}

TEST_F(PullMenuTest, ANewAltPressLeavesWhileAHeldAltDoesNot) {
  paintPicture();
  const auto before = screen();
  pc_.keyboard().setAlt(true);  // held since before the call
  pause();
  pause();
  alt(false);
  pause();
  alt(true);
  const Outcome o = modal(0);
  EXPECT_EQ(o.key, kAlt);
  EXPECT_TRUE(host_.done());  // it ran until the new press
  EXPECT_EQ(screen(), before);
}

TEST_F(PullMenuTest, AltWithALetterChoosesLikeTheLetter) {
  startPolled(0);
  pc_.keyboard().setAlt(true);
  step(Key::Q);
  EXPECT_EQ(item_, 4);
  EXPECT_EQ(key_, kEnter);
  pc_.keyboard().setAlt(false);
}

TEST_F(PullMenuTest, AnAltCombinationWithoutALetterIsIgnored) {
  startPolled(0);
  pc_.keyboard().setAlt(true);
  step(Key::F5);
  pc_.keyboard().setAlt(false);
  EXPECT_EQ(item_, 1);
  EXPECT_EQ(action_, 3);
}

TEST_F(PullMenuTest, DraggingFromTheBarDownTheBoxChoosesWhereTheButtonIsLetGo) {
  mouseTo(1, 10);  // the Tools title
  button(0, true);
  mouseTo(3, 12);  // Erase, disabled: highlighted but not chosen
  mouseTo(4, 12);  // Zoom
  button(0, false);
  const Outcome o = modal(0);
  EXPECT_EQ(o.key, kEnter);
  EXPECT_EQ(o.menu, 1);
  EXPECT_EQ(o.item, 3);
}

TEST_F(PullMenuTest, ReleasingOnADisabledItemChoosesNothing) {
  mouseTo(3, 12);
  button(0, true);
  button(0, false);
  pause();
  press(Key::Escape);
  const Outcome o = modal(1);
  EXPECT_EQ(o.key, kEscape);
  EXPECT_TRUE(host_.done());
}

TEST_F(PullMenuTest, ReleasesOnASeparatorOrOnTheBarKeepTheMenuOpen) {
  struct Case {
    int row, column;
  };
  for (const Case& c : {Case{4, 5}, Case{1, 5}}) {  // Game's separator, its title
    mouseTo(c.row, c.column);
    button(0, true);
    button(0, false);
    pause();
    press(Key::Escape);
    const Outcome o = modal(0);
    EXPECT_EQ(o.key, kEscape) << c.row;
    EXPECT_EQ(o.item, 1) << c.row;
    EXPECT_TRUE(host_.done()) << c.row;  // the Escape, not the release, ended it
  }
}

TEST_F(PullMenuTest, AReleaseElsewhereCancels) {
  mouseTo(12, 40);
  button(0, true);
  button(0, false);
  EXPECT_EQ(modal(0).key, kEscape);
}

TEST_F(PullMenuTest, TheRightButtonCancelsAtOnce) {
  mouseTo(12, 40);
  button(1, true);
  button(1, false);
  EXPECT_EQ(modal(0).key, kEscape);
}

TEST_F(PullMenuTest, AMenuWithoutItemsHighlightsItsTitleAndIsChosenWithItemOne) {
  paintPicture();
  const auto before = screen();
  startPolled(2);
  // No box: below the bar the screen is the picture.
  const auto now = screen();
  EXPECT_TRUE(
      std::equal(now.begin() + 640 * kCharHeight, now.end(), before.begin() + 640 * kCharHeight));
  step(Key::Enter);
  EXPECT_EQ(key_, kEnter);
  EXPECT_EQ(item_, 1);
  EXPECT_EQ(action_, 4);
}

TEST_F(PullMenuTest, ABoxNearTheRightEdgeStaysInsideTheEightyColumns) {
  MenuTextTable text(2, 1);
  MenuStateTable state(2, 1);
  text(0, 0) = "File";
  text(0, 1) = "Help";
  state(0, 1) = 64;  // Help at column 74
  text(1, 1) = "A rather long item text";
  text(2, 1) = "About";
  paintPicture();
  const auto before = screen();
  int16_t menu = 1, item = 0, action = 1;
  std::string key;
  PullMenu(text, state, menu, item, key, action);
  // A box that ran past column 80 would wrap onto the left of the next
  // scan lines: the left columns stay as they were.
  const auto now = screen();
  for (int y = kCharHeight; y < 350; ++y) {
    for (int x = 0; x < 8 * 40; ++x) {
      ASSERT_EQ(now[static_cast<size_t>(y * 640 + x)], before[static_cast<size_t>(y * 640 + x)])
          << x << "," << y;
    }
  }
  // The box moved left: its fill reaches column 79.
  EXPECT_EQ(now[static_cast<size_t>((2 * kCharHeight + 5) * 640 + 630)], 15);
}

TEST_F(PullMenuTest, SavingABoxAdvancesTheFreeVideoMemorySlot) {
  startPolled(0);
  // Game: box at column 3, 7 wide, 4 items: (14 x 70 + 16) \ 16 + A800h + 256.
  EXPECT_EQ(static_cast<uint16_t>(video::VideoData[72]), (14 * 70 + 16) / 16 + 0xA800 + 256);
}

}  // namespace
}  // namespace mq::ui
