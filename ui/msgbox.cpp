// MSGBOX: wrapping, saving the screen under the box, drawing the frame, the
// text and the shadow, and restoring the screen. Uses the block, box, text
// and shading routines.
#include "ui/msgbox.hpp"

#include <algorithm>

#include "basic/text.hpp"
#include "input/input.hpp"
#include "pc/run.hpp"
#include "text/gprint.hpp"
#include "ui/screen_calls.hpp"
#include "video/video_data.hpp"

namespace mq::ui {
namespace {

// The line table holds 23 lines; a longer text is cut there.
constexpr size_t kMaxLines = 23;
// The box keeps its bottom margin row at row 24 at most.
constexpr int kLastBoxRow = 24;
constexpr int kMaxWidth = 75;  // width + 5 columns fit the 80
constexpr uint16_t kVideoSegment = 0xA000;
constexpr long kVideoWindowBytes = 0x10000;

struct MessageBoxState {
  int16_t BoxTop = 0;
  int16_t BoxLineCount = 0;
  int16_t BoxColumns = 0;
  int16_t BoxColumn = 0;
  uint16_t BoxSaveSegment = 0;
  int16_t BoxShown = 0;
};

void saveArea(const MessageBoxState& s, int direction) {
  const int h = video::VideoData[video::kSlotCharHeight];
  detail::saveBlock(s.BoxColumn, (s.BoxTop - 1) * h, s.BoxColumns + 1, (s.BoxLineCount + 3) * h,
                    s.BoxSaveSegment, direction);
}

// The most lines whose box, with its margins and shadow, fits the screen's
// 24 rows and whose saved copy fits the video window above the save segment.
int fittingLines(int lineCount, int width, uint16_t saveSegment, int h) {
  const long room = kVideoWindowBytes - 16L * (saveSegment - kVideoSegment);
  const long bytesPerRow = static_cast<long>(width + 5) * std::max(h, 1);
  const long savedRows = saveSegment < kVideoSegment ? 0 : room / bytesPerRow;
  return std::max(0, std::min<int>({lineCount, kLastBoxRow - 2, static_cast<int>(savedRows) - 3}));
}

void show(MessageBoxState& s, const std::string& text, int width) {
  const int h = video::VideoData[video::kSlotCharHeight];
  std::vector<std::string> lines = WrapMessage(text, width);
  const auto saveSegment = static_cast<uint16_t>(video::VideoData[video::kSlotSaveSegment] + 128);
  lines.resize(
      static_cast<size_t>(fittingLines(static_cast<int>(lines.size()), width, saveSegment, h)));
  const int n = static_cast<int>(lines.size());
  if (n == 0) return;
  s.BoxTop = static_cast<int16_t>(basic::Csrlin());
  if (s.BoxTop + n + 1 > kLastBoxRow)
    s.BoxTop = static_cast<int16_t>(std::max(1, kLastBoxRow - n - 1));
  s.BoxLineCount = static_cast<int16_t>(n);
  s.BoxColumns = static_cast<int16_t>(width + 4);
  s.BoxColumn = static_cast<int16_t>(40 - s.BoxColumns / 2);
  s.BoxSaveSegment = saveSegment;
  saveArea(s, 0);

  const int c = s.BoxColumn, t = s.BoxTop;
  const int frame = static_cast<uint16_t>(video::VideoData[video::kSlotBoxColours]);
  detail::filledBox(8 * c - 8, (t - 1) * h, 8 * (width + c) + 23, (n + t + 1) * h, frame >> 8);
  detail::box(8 * c - 7, (t - 1) * h + 1, 8 * (width + c) + 22, (n + t + 1) * h - 1, frame & 0xFF);
  for (int k = 1; k <= n; ++k) {
    text::GPrint0VE(t + k, c + 2, lines[static_cast<size_t>(k - 1)],
                    video::VideoData[video::kSlotTextColour]);
  }
  const int right = c + s.BoxColumns;
  detail::shadow(right, t * h, right, (t + n + 1) * h + 7);
  detail::shadow(c + 1, (t + n + 1) * h, right, (t + n + 1) * h + 7);
  s.BoxShown = 1;
}

}  // namespace

std::vector<std::string> WrapMessage(const std::string& text, int width) {
  std::vector<std::string> lines;
  const int length = static_cast<int>(text.size());
  auto at = [&](int position) { return text[static_cast<size_t>(position - 1)]; };
  int start = 1;
  while (lines.size() < kMaxLines) {
    while (start <= length && at(start) == ' ') ++start;
    int end = start + width;
    while (end <= length && at(end) != ' ' && start < end) --end;
    if (end == start && end <= length) {
      // No blank to break at: the word is broken at the width.
      end = start + width;
      lines.push_back(text.substr(static_cast<size_t>(start - 1), static_cast<size_t>(width)));
      start = end;
      if (end > length) break;
      continue;
    }
    lines.push_back(text.substr(static_cast<size_t>(start - 1), static_cast<size_t>(end - start)));
    start = end + 1;
    if (end >= length) break;
  }
  return lines;
}

void MessageBox(const std::string& text, const int16_t& width) {
  pc::machine().chargeRoutineCall();
  MessageBoxState& s = pc::currentRun().state<MessageBoxState>();
  if (text.empty()) {
    if (s.BoxShown == 0) return;
    input::MouseHide();
    saveArea(s, -1);
    s.BoxShown = 0;
    input::MouseShow();
    return;
  }
  input::MouseHide();
  show(s, text, std::clamp<int>(width, 1, kMaxWidth));
  input::MouseShow();
}

}  // namespace mq::ui
