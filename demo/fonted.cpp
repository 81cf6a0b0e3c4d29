// The font editor's screen, as a still picture: the character "A" enlarged
// on a grid of 64 x 64 editing points, four preview boxes and a turned one
// showing it filled and outlined at the sizes and angle a font is used at,
// and the editor's menu bar with the cursor position.
#include <cmath>

#include "basic/basic.hpp"
#include "demo/primtour.hpp"
#include "draw/draw.hpp"
#include "text/drawtext.hpp"
#include "text/gprint.hpp"
#include "text/outltext.hpp"
#include "video/video_data.hpp"

namespace mq::demo {
namespace {

using video::VideoData;

constexpr int kGridPoints = 64;
constexpr int kGridColour = 7;
constexpr const char* kEdited = "A";
// The editor's menu and cursor-position bar, all 80 columns.
constexpr const char* kEditorBar =
    " File  Edit  Draw  F1=Help              (  0,   0)                              ";

struct Box {
  int x1, y1, x2, y2;
};

void fillBox(const Box& b, int colour) {
  basic::Line(basic::Coord(b.x1, b.y1), basic::Coord(b.x2, b.y2), colour,
              basic::LineShape::FilledBox);
}
void frameBox(const Box& b, int colour) {
  basic::Line(basic::Coord(b.x1, b.y1), basic::Coord(b.x2, b.y2), colour, basic::LineShape::Box);
}

constexpr Box kEditArea = {1, 21, 257, 277};
constexpr Box kEditFrame = {0, 20, 258, 278};
constexpr Box kPreviews[] = {
    {299, 19, 366, 86}, {379, 19, 414, 54}, {379, 69, 398, 88}, {299, 99, 430, 230}};

// The black square, turned by about 30 degrees, behind the turned preview.
void drawTurnedFrame() {
  const float a = 0.5238095f;
  const float c = std::cos(a);
  const float s = std::sin(a);
  int16_t x0 = 440;
  int16_t y0 = 78;
  int16_t x1 = basic::Cint(c * 136 + 440);
  int16_t y1 = basic::Cint(s * -95.2f + 78);
  int16_t x2 = basic::Cint(s * 95.2f + 440);
  int16_t y2 = basic::Cint(c * 136 + 78);
  int16_t x3 = basic::Cint((c * 68 + s * 47.6f) * 2 + 440);
  int16_t y3 = basic::Cint((c * 68 - s * 47.6f) * 2 + 78);
  int16_t black = 0;
  draw::FillPoly(x0, y0, x1, y1, x2, y2, x3, y3, black);
}

// One preview of the edited character in the outline font.
struct Preview {
  int x, y, angle, num, den;
};
constexpr Preview kOutlinePreviews[] = {{301, 21, 0, 1, 1},
                                        {381, 71, 0, 1, 4},
                                        {381, 21, 0, 1, 2},
                                        {301, 101, 0, 2, 1},
                                        {442, 80, 30, 2, 1}};

void drawPreviews(int colour) {
  for (const Preview& p : kOutlinePreviews) {
    text::DrawQfnText(p.x, p.y, kEdited, p.angle, colour, p.num, p.den);
  }
}

void drawEditingGrid() {
  for (int i = 1; i <= kGridPoints; ++i) {
    for (int j = 1; j <= kGridPoints; ++j) {
      draw::DrawPointVE(static_cast<int16_t>(4 * i - 1), static_cast<int16_t>(4 * j + 19),
                        kGridColour);
    }
  }
}

}  // namespace

void FontEditorScreen() {
  basic::Cls();
  fillBox(kEditArea, 1);
  frameBox(kEditFrame, 2);
  text::SelectGfnFont(1);
  for (const Box& b : kPreviews) {
    fillBox(b, 0);
    frameBox(b, 15);
  }
  drawTurnedFrame();
  text::GPrint0VE(1, 1, kEditorBar, VideoData[video::kSlotBarColour]);
  fillBox(kEditArea, 0);
  text::DrawGfnText(1, 21, kEdited, 0, 4, 15);
  drawEditingGrid();
  text::GPrint0VE(19, 40, std::string("Character: [") + kEdited + "]", 7);
  // Filled first, then the outlines on top, the large one in the edit area too.
  VideoData[video::kSlotQfnOutlineOnly] = 0;
  drawPreviews(7);
  VideoData[video::kSlotQfnOutlineOnly] = -1;
  text::DrawQfnText(2, 22, kEdited, 0, 15, 4, 1);
  drawPreviews(15);
  VideoData[video::kSlotQfnOutlineOnly] = 0;
}

}  // namespace mq::demo
