// shapes: lines, boxes and circles on the EGA/VGA 640 x 350 16-colour
// screen, and a rubber band drawn with XOR under the mouse: press the left
// button, drag, and let go to keep the box; Esc ends.
#include <cstdint>
#include <mq/host/program_runner.hpp>
#include <mq/toolkit.hpp>

using namespace mq;

namespace {

constexpr int16_t kXor = 0x1800;  // the high byte of a colour: the controller's function
constexpr int16_t kLeftButton = 1;
constexpr int16_t kWhite = 15;

void drawScenery() {
  draw::FilledBoxVE(0, 0, 639, 349, 1);
  for (int16_t i = 0; i < 16; ++i) {
    draw::LineVE(0, static_cast<int16_t>(20 * i), 639, static_cast<int16_t>(349 - 20 * i), i);
  }
  draw::BoxVE(20, 20, 619, 329, kWhite);
  for (int16_t r = 20; r <= 120; r += 20) draw::CircleVE(320, 175, r, 14, 0, 0);
}

// The band is a box drawn with XOR: the same box drawn again restores what
// was under it. The pointer is hidden while anything is drawn.
void band(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  input::MouseHide();
  draw::BoxVE(x1, y1, x2, y2, kXor | kWhite);
  input::MouseShow();
}

void program() {
  int16_t mouse = 0;
  input::MouseReset(mouse);
  video::VideoData[video::kSlotDisplayCode] = video::kDisplayEga640;
  video::VideoData[video::kSlotMousePresent] = mouse;
  video::SetVideo();
  drawScenery();
  input::MouseShow();

  bool dragging = false;
  int16_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  while (basic::Inkey() != "\x1b") {
    int16_t x = 0, y = 0, buttons = 0;
    input::MousePosition(x, y, buttons);
    const bool down = (buttons & kLeftButton) != 0;
    if (down && !dragging) {
      x0 = x1 = x;
      y0 = y1 = y;
      band(x0, y0, x1, y1);
    } else if (down && (x != x1 || y != y1)) {
      band(x0, y0, x1, y1);
      x1 = x;
      y1 = y;
      band(x0, y0, x1, y1);
    } else if (!down && dragging) {
      band(x0, y0, x1, y1);
      input::MouseHide();
      draw::BoxVE(x0, y0, x1, y1, 12);
      input::MouseShow();
    }
    dragging = down;
  }
}

}  // namespace

int main(int argc, char** argv) {
  return host::runProgram(argc, argv, {"shapes", "1.0", "Lines, circles and an XOR rubber band."},
                          program);
}
