// The message box: wrapping, geometry, the shadow and the exact restore.
#include "ui/msgbox.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basic/text.hpp"
#include "tests/ui/menu_fixture.hpp"

namespace mq::ui {
namespace {

using testing::MenuTest;

const std::string kSaaNote =
    "Included is an SAA compliant pull down menu system which runs in graphics mode and even has "
    "a shadow effect.";
const std::string kAbortNote =
    "Tests aborted by user.  Times shown below are for a pre-recorded test and reflect expected "
    "performance.";

// A line ends where the next word would pass the width: "which" ends at 56 characters, and " runs"
// would make 61 with only 60 allowed.
TEST(WrapMessage, BreaksAtTheLastBlankThatFitsAndDropsTheBlanksAtBreaks) {
  const auto saa = WrapMessage(kSaaNote, 60);
  ASSERT_EQ(saa.size(), 2u);
  EXPECT_EQ(saa[0].size(), 56u);
  EXPECT_EQ(saa[1].size(), 51u);
  EXPECT_TRUE(saa[0].ends_with("which"));
  // Blanks inside a line survive, here the two after the full stop; only those at a break go.
  EXPECT_EQ(WrapMessage(kAbortNote, 40)[0], "Tests aborted by user.  Times shown");
  // Leading blanks are dropped, but trailing ones stay when no break follows them.
  EXPECT_EQ(WrapMessage("  Press   ", 25), std::vector<std::string>{"Press   "});
  EXPECT_EQ(WrapMessage("one two", 3), (std::vector<std::string>{"one", "two"}));
}

// The 200 letters would make 40 pieces of 5, and the 40 words 40 lines, so both reach the limit of
// 23.
TEST(WrapMessage, BreaksAWordLongerThanTheWidthAndKeepsAtMostTwentyThreeLines) {
  EXPECT_EQ(WrapMessage("abcdefghij kl", 4),
            (std::vector<std::string>{"abcd", "efgh", "ij", "kl"}));
  EXPECT_EQ(WrapMessage(std::string(200, 'x'), 5).size(), 23u);
  std::string many;
  for (int i = 0; i < 40; ++i) many += "word ";
  EXPECT_EQ(WrapMessage(many, 4).size(), 23u);
}

class MessageBoxTest : public MenuTest {
 protected:
  void show(const std::string& text, int16_t width, int row) {
    basic::Locate(row, 1);
    MessageBox(text, width);
  }
  // A width of 0 turns the call into a removal, which puts back what the box covered.
  void remove() {
    const int16_t width = 0;
    MessageBox("", width);
  }
  // Whether a pixel of the frame's fill (15) or outline (1) colour lies
  // anywhere in the cell.
  bool boxed(int row, int column) {
    // Either colour is enough, because a cell at the edge shows the outline as well as the fill.
    return cellCount(row, column, 15) + cellCount(row, column, 1) > 0;
  }
};

// The text's 25 characters and a margin of two columns on each side make the 29 columns from 26 to
// 54, x = 200 to 431.
TEST_F(MessageBoxTest, ShowsCentredFromTheCursorRowAndPutsTheScreenBack) {
  paintPicture();
  const auto before = screen();
  show("Press Any Key To Continue", 25, 20);
  // Rows 20 to 22, columns 26 to 54: the fill at the corners, the outline
  // one pixel inside, the text at row 21 from column 28.
  const int top = 19 * kCharHeight, bottom = 22 * kCharHeight;
  EXPECT_EQ(colourAt(8 * 25, top), 15);
  // Row 22 ends at bottom - 1, so the frame reaches one scan line into row 23.
  EXPECT_EQ(colourAt(8 * 54 - 1, bottom), 15);
  EXPECT_EQ(colourAt(8 * 25 + 1, top + 1), 1);
  EXPECT_EQ(colourAt(8 * 54 - 2, bottom - 1), 1);
  EXPECT_EQ(cellCount(21, 27, 0), 0);  // the margin: no text colour
  EXPECT_GT(cellCount(21, 28, 0), 0);  // "P"
  // Two points on the box's top row must still show the picture: x = 199, the pixel just left of
  // the frame, and x = 448, to the right of it.
  const auto shown = screen();
  EXPECT_EQ(shown[static_cast<size_t>(top * 640 + 8 * 25 - 1)],
            before[static_cast<size_t>(top * 640 + 8 * 25 - 1)]);
  EXPECT_EQ(shown[static_cast<size_t>((top + 3) * 640 + 8 * 55 + 8)],
            before[static_cast<size_t>((top + 3) * 640 + 8 * 55 + 8)]);
  remove();
  EXPECT_EQ(screen(), before);
}

// The width asked for sets the frame, not the longest line: 60 + 4 gives 64 columns although the
// text fills only 56. Two lines with a row above and below take rows 5 to 8.
TEST_F(MessageBoxTest, TheTwoLineNoteSpansColumnsEightToSeventyOne) {
  show(kSaaNote, 60, 5);
  for (int row : {5, 6, 7, 8}) {
    EXPECT_TRUE(boxed(row, 8)) << row;
    EXPECT_TRUE(boxed(row, 71)) << row;
    EXPECT_FALSE(boxed(row, 7)) << row;
    EXPECT_FALSE(boxed(row, 73)) << row;
  }
  // The frame's last scan line falls in row 9, so the check for a clear row is made at row 10.
  EXPECT_FALSE(boxed(10, 40));
}

TEST_F(MessageBoxTest, TheShadowDarkensTheBackgroundRightOfAndBelowTheBox) {
  video::VideoData[57] = 3;
  // Planes 0 and 1 set with 2 and 3 clear give every pixel colour 3, so a darkened pixel shows up
  // as 0.
  for (int y = 0; y < 350; ++y) {
    for (int byte = 0; byte < 80; ++byte)
      setPlaneBytes(static_cast<uint16_t>(y * 80 + byte), {0xFF, 0xFF, 0, 0});
  }
  show("Press Any Key To Continue", 25, 20);
  // Column 55 from row 21, and the band below the box from column 27.
  EXPECT_EQ(colourAt(8 * 54 + 3, 20 * kCharHeight + 2), 0);
  EXPECT_EQ(colourAt(8 * 54 + 3, 19 * kCharHeight + 2), 3);
  EXPECT_EQ(colourAt(8 * 30, 22 * kCharHeight + 4), 0);
  EXPECT_EQ(colourAt(8 * 30, 22 * kCharHeight + 9), 3);
  EXPECT_EQ(colourAt(8 * 25 + 3, 22 * kCharHeight + 4), 3);
}

TEST_F(MessageBoxTest, RemovingWithNoBoxShownChangesNothing) {
  paintPicture();
  const auto before = screen();
  remove();
  EXPECT_EQ(screen(), before);
}

// One removal takes away only the newer box, so the screen must equal the one captured while the
// first box was showing.
TEST_F(MessageBoxTest, ANewBoxOverAnOldOneRestoresTheOldOneFirstOnRemoval) {
  paintPicture();
  const auto before = screen();
  show("First", 10, 10);
  const auto withFirst = screen();
  show("Second box", 20, 11);
  remove();
  EXPECT_EQ(screen(), withFirst);
}

// Two lines need four rows, which from row 24 would end at 27; the box goes to rows 21 to 24
// instead.
TEST_F(MessageBoxTest, ABoxThatWouldPassRowTwentyFourMovesUp) {
  show(kSaaNote, 60, 24);
  EXPECT_FALSE(boxed(20, 40));
  EXPECT_TRUE(boxed(21, 40));
  EXPECT_TRUE(boxed(24, 40));
  remove();
  // The second round runs over a picture, so a restore at the requested rows instead of the moved
  // ones would show.
  paintPicture();
  const auto before = screen();
  show(kSaaNote, 60, 24);
  remove();
  EXPECT_EQ(screen(), before);
}

// Fifteen words fit in 75 columns, so the 400 words need 27 lines and must be cut.
TEST_F(MessageBoxTest, AVeryLongTextIsCutToWhatTheScreenAndTheSaveAreaHold) {
  paintPicture();
  const auto before = screen();
  std::vector<uint8_t> pastTheWindow;
  // Segment B000h begins right after the 64 KB graphics window at A000h, so a save area that ran
  // over its end would change these bytes.
  for (uint16_t offset = 0; offset < 0x4000; ++offset)
    pastTheWindow.push_back(pc_.read(0xB000, offset));
  std::string text;
  for (int i = 0; i < 400; ++i) text += "word ";
  show(text, 75, 1);
  remove();
  EXPECT_EQ(screen(), before);
  for (uint16_t offset = 0; offset < 0x4000; ++offset) {
    ASSERT_EQ(pc_.read(0xB000, offset), pastTheWindow[offset]) << offset;
  }
}

}  // namespace
}  // namespace mq::ui
