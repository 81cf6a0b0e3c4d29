// What the tour's animations and screens share: the skip test made after
// every step, and the notes centred on the screen in the bitmap font.
#include <string>

#include "basic/basic.hpp"
#include "demo/primtour.hpp"
#include "input/input.hpp"
#include "text/drawtext.hpp"

namespace mq::demo {
namespace {

constexpr int kScreenCentreX = 320;
constexpr int kNoteColour = 15;

}  // namespace

bool SkipRequested() {
  std::string key = basic::Inkey();
  int16_t x = 0;
  int16_t y = 0;
  int16_t buttons = 0;
  input::MousePosition(x, y, buttons);
  // A held button counts as a key, so a click skips as a keystroke does.
  if (buttons != 0) key = " ";
  return !key.empty();
}

void DrawCentredText(int y, std::string_view text) {
  const int width = text::GfnTextWidth(text);
  text::DrawGfnText(kScreenCentreX - width / 2, y, text, 0, kNoteColour, 1.0);
}

}  // namespace mq::demo
