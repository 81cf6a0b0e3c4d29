// hercules: the Hercules card's 720 x 348 graphics screen: text in the
// toolkit's own font, pixels, lines and a circle, then back to text mode on
// a key. Run it with --adapter hercules.
#include <cstdint>
#include <mq/host/program_runner.hpp>
#include <mq/toolkit.hpp>

using namespace mq;

namespace {

constexpr int kLitOnDark = 1;
constexpr int kDarkOnLit = 256;
constexpr int16_t kLit = 1;

void line(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  int16_t colour = kLit;
  draw::LineBas(x1, y1, x2, y2, colour);
}

void program() {
  if ((static_cast<uint16_t>(video::DetectAdapter()) & video::kAdapterHercules) == 0) {
    basic::Print("hercules needs a Hercules card: try --adapter hercules.");
    basic::End();
  }
  video::SetHercGraphics();
  text::GPrintHerc(1, 30, "The Hercules graphics screen", kLitOnDark);
  for (int16_t x = 40; x < 680; x += 4) draw::DrawPointHerc(x, 40, kLit);
  line(40, 60, 680, 300);
  line(680, 60, 40, 300);
  int16_t x = 360, y = 180, radius = 100, colour = kLit, noAspect = 0;
  draw::CircleBas(x, y, radius, colour, noAspect, noAspect);
  text::GPrintHerc(25, 32, " Press any key ", kDarkOnLit);
  while (basic::Inkey().empty()) {
  }
  int16_t clear = 0;
  video::SetTextMode(clear);
  basic::Print("Back in text mode.");
}

}  // namespace

int main(int argc, char** argv) {
  return host::runProgram(argc, argv, {"hercules", "1.0", "The Hercules graphics screen."},
                          program);
}
