// RVLOGO: the maker's logo, drawn with BASIC's own graphics statements on
// BASIC's active page: a column of grey blinds, an orange sun rising beside
// them, and a blue leaf across the sun outlined in the caller's colour.
//
// The figure is laid out in units of the 640 x 350 screen at scale 1 (x
// 0 to 122, y 0 to 96 plus one stripe). Other screens get a height and a
// horizontal proportion of their own, and every circle takes the aspect
// that keeps it round in those units, so the logo keeps its shape.
#include <algorithm>
#include <string>

#include "basic/basic.hpp"
#include "demo/tours.hpp"
#include "video/setvideo.hpp"
#include "video/video_data.hpp"

namespace mq::demo {
namespace {

using video::VideoData;

// Height in rows and width of one unit in pixels, at scale 1.
struct Proportions {
  float height;
  float unitWidth;
};
constexpr Proportions kEgaProportions = {96.0f, 1.0f};
constexpr Proportions kSquarePixelProportions = {92.0f, 0.70f};
// The height of a circle over its width on the 640 x 350 screen.
constexpr float kEgaAspect = 0.7292f;
constexpr float kLayoutHeight = 96.0f;

constexpr int kStripeColour = 7;
constexpr int kSunColour = 4;
constexpr int kLeafColour = 1;
constexpr float kStripeSpacing = 5.0f;
constexpr float kStripesRight = 70.0f;

constexpr float kSunX = 78.0f;
constexpr float kSunY = 48.0f;
constexpr float kSunRadius = 44.0f;

// The leaf: the top of a circle whose centre lies below the sun's and the
// bottom of one above it. Each arc runs past the points where the two
// meet, so they cross and the leaf is closed whatever the rounding.
constexpr float kLeafRadius = 50.0f;
constexpr float kLeafOffset = 25.0f;
constexpr float kUpperArcStart = 0.6109f;  // 35 degrees
constexpr float kUpperArcEnd = 2.5307f;    // 145 degrees
constexpr float kLowerArcStart = 3.7525f;  // 215 degrees
constexpr float kLowerArcEnd = 5.6723f;    // 325 degrees

// Tile rows of the 16-colour PAINT, one byte per plane (blue, green, red,
// intensity): yellow, yellow and light red mixed, light red, mixed again.
std::string sunTile() {
  const int rows[4][4] = {{0x00, 0xFF, 0xFF, 0xFF},
                          {0x00, 0x55, 0xFF, 0xFF},
                          {0x00, 0x00, 0xFF, 0xFF},
                          {0x00, 0xAA, 0xFF, 0xFF}};
  std::string tile;
  for (const auto& row : rows) {
    for (int byte : row) tile += basic::Chr(byte);
  }
  return tile;
}

// Where a point of the layout lands for one call.
struct Placement {
  float x;
  float y;
  float scale;
  Proportions p;
  float px(float u) const { return x + u * p.unitWidth * scale; }
  float py(float v) const { return y + v * p.height / kLayoutHeight * scale; }
  float radius(float u) const { return u * p.unitWidth * scale; }
  float aspect() const { return kEgaAspect * p.height / kLayoutHeight / p.unitWidth; }
};

void drawStripes(const Placement& at) {
  const int top = basic::Cint(at.y);
  const int bottom = basic::Cint(at.y + at.p.height * at.scale);
  // Below scale 0.1 the spacing rounds to 0; one row keeps the loop moving.
  const int step = std::max(1, static_cast<int>(basic::Cint(kStripeSpacing * at.scale)));
  for (int y = top; y <= bottom; y += step) {
    const float row = static_cast<float>(y);
    basic::Line(basic::Coord(at.x, row), basic::Coord(at.px(kStripesRight), row + at.scale - 1),
                kStripeColour, basic::LineShape::FilledBox);
  }
}

void drawSun(const Placement& at) {
  const basic::Coord centre{at.px(kSunX), at.py(kSunY)};
  basic::Circle(centre, at.radius(kSunRadius), kSunColour, {}, {}, at.aspect());
  basic::Paint(centre, sunTile(), kSunColour);
}

void drawLeaf(const Placement& at, int colour) {
  const float x = at.px(kSunX);
  basic::Circle({x, at.py(kSunY + kLeafOffset)}, at.radius(kLeafRadius), colour, kUpperArcStart,
                kUpperArcEnd, at.aspect());
  basic::Circle({x, at.py(kSunY - kLeafOffset)}, at.radius(kLeafRadius), colour, kLowerArcStart,
                kLowerArcEnd, at.aspect());
  basic::Paint({x, at.py(kSunY)}, kLeafColour, colour);
}

}  // namespace

void DrawLogo(int16_t& x, int16_t& y, float& scale, int16_t& colour) {
  const Proportions p = VideoData[video::kSlotDisplayCode] == video::kDisplayEga640
                            ? kEgaProportions
                            : kSquarePixelProportions;
  const Placement at{static_cast<float>(x), static_cast<float>(y), scale, p};
  drawStripes(at);
  drawSun(at);
  drawLeaf(at, colour);
}

}  // namespace mq::demo
