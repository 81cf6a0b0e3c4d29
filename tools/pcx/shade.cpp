// SHADE.PCX: the title screen's picture. Its top 152 rows are what the title
// screen shows, behind its buttons and tour lines: a wide, quiet field of
// colour 9 (pure bright blue, which the EGA palette path turns into the EGA
// value 09h, so the title screen's DAC ramps light it), shaded towards its
// edges, with a red sphere at the left away from the text. Below it, spheres
// stand on a chequered floor that fades into the distance.
#include <algorithm>
#include <cmath>

#include "tools/pcx/picture_shading.hpp"
#include "tools/pcx/pictures.hpp"

namespace mq::tools {
namespace {

// The default EGA colours, so that the title screen's texts and the tours
// that follow keep their colours under this picture's palette, except entry
// 9: pure bright blue instead of light blue.
enum Colour : uint8_t {
  kBlack,
  kBlue,
  kGreen,
  kCyan,
  kRed,
  kMagenta,
  kBrown,
  kGrey,
  kDarkGrey,
  kBrightBlue,  // index 9: the colour the title screen cycles
  kLightGreen,
  kLightCyan,
  kLightRed,
  kLightMagenta,
  kYellow,
  kWhite
};

std::vector<Rgb> shadeColours() {
  return {{0, 0, 0},     {0, 0, 170},    {0, 170, 0},    {0, 170, 170},
          {170, 0, 0},   {170, 0, 170},  {170, 85, 0},   {170, 170, 170},
          {85, 85, 85},  {0, 0, 255},    {85, 255, 85},  {85, 255, 255},
          {255, 85, 85}, {255, 85, 255}, {255, 255, 85}, {255, 255, 255}};
}

constexpr int kTitleRows = 152;
constexpr int kHorizon = 176;

struct Sphere {
  int cx, cy, radius;
  std::vector<uint8_t> ramp;  // dark to light
};

// Diffuse light from the upper left and a highlight, dithered along the ramp.
void drawSphere(Canvas& c, const Sphere& s) {
  const double lx = -0.5, ly = -0.6, lz = 0.62;
  for (int y = s.cy - s.radius; y <= s.cy + s.radius; ++y) {
    for (int x = s.cx - s.radius; x <= s.cx + s.radius; ++x) {
      const double nx = double(x - s.cx) / s.radius, ny = double(y - s.cy) / s.radius;
      const double r2 = nx * nx + ny * ny;
      if (r2 > 1.0) continue;
      const double nz = std::sqrt(1.0 - r2);
      const double diffuse = std::max(0.0, nx * lx + ny * ly + nz * lz);
      const double highlight = std::pow(std::max(0.0, 2 * diffuse * nz - lz), 24);
      c.set(x, y, ditherRamp(s.ramp, 0.08 + 0.8 * diffuse + highlight, x, y));
    }
  }
}

// The field of colour 9: pure over a wide core, dithered through blue
// towards the picture's edges.
void drawTitleField(Canvas& c) {
  static const std::vector<uint8_t> kRamp = {kBlack, kBlue, kBrightBlue};
  for (int y = 0; y < kTitleRows; ++y) {
    for (int x = 0; x < kPictureWidth; ++x) {
      const double dx = (x - 400.0) / 330.0, dy = (y - 78.0) / 105.0;
      const double t = 1.75 - std::sqrt(dx * dx + dy * dy) * 1.5;
      c.set(x, y, ditherRamp(kRamp, t, x, y));
    }
  }
}

// A chequered floor in perspective, darkening towards the horizon, with a
// band between the field and the horizon that shades from blue to black.
void drawFloor(Canvas& c) {
  for (int y = kTitleRows; y < kHorizon; ++y) {
    const double t = 1.0 - double(y - kTitleRows) / (kHorizon - kTitleRows);
    for (int x = 0; x < kPictureWidth; ++x) c.set(x, y, ditherRamp({kBlack, kBlue}, t, x, y));
  }
  for (int y = kHorizon; y < kPictureHeight; ++y) {
    const double depth = 1.0 / (y - kHorizon + 6.0);
    const double near = double(y - kHorizon) / (kPictureHeight - kHorizon);
    const int row = static_cast<int>(std::floor(depth * 1400.0));
    for (int x = 0; x < kPictureWidth; ++x) {
      const int column = static_cast<int>(std::floor((x - 320.0) * depth * 2.2));
      const bool light = (row + column) % 2 == 0;
      const double t = 0.1 + near * (light ? 0.9 : 0.45);
      c.set(x, y, ditherRamp({kBlack, kDarkGrey, kGrey}, t, x, y));
    }
  }
}

// The shadow of a sphere on the floor: an ellipse a little to its right.
void drawShadow(Canvas& c, const Sphere& s) {
  const int cx = s.cx + s.radius / 3, cy = s.cy + s.radius - 4;
  const int rx = s.radius, ry = s.radius / 4;
  for (int y = cy - ry; y <= cy + ry; ++y) {
    for (int x = cx - rx; x <= cx + rx; ++x) {
      const double dx = double(x - cx) / rx, dy = double(y - cy) / ry;
      if (dx * dx + dy * dy <= 1.0 && c.inside(x, y) && y >= kHorizon) c.set(x, y, kBlack);
    }
  }
}

}  // namespace

IndexedImage shadePicture() {
  Canvas c(shadeColours());
  drawTitleField(c);
  drawFloor(c);
  drawSphere(c, {86, 78, 60, {kBlack, kRed, kLightRed, kWhite}});
  const Sphere floorSpheres[] = {
      {150, 282, 46, {kBlack, kGreen, kLightGreen, kWhite}},
      {330, 250, 62, {kBlack, kBlue, kBrightBlue, kWhite}},
      {520, 272, 54, {kBlack, kBrown, kYellow, kWhite}},
  };
  for (const Sphere& s : floorSpheres) drawShadow(c, s);
  for (const Sphere& s : floorSpheres) drawSphere(c, s);
  return c.image;
}

}  // namespace mq::tools
