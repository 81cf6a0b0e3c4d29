// Canvas, EGA default colours, value noise and Bayer dithering for the
// picture generators. The noise hashes integer lattice points, so the
// pictures depend on no random-number library.
#include "tools/pcx/picture_shading.hpp"

#include <algorithm>
#include <cmath>

namespace mq::tools {
namespace {

// Noise is built up in layers: integer lattice points are hashed to fractions, valueNoise blends
// the four around a point, and fractalNoise sums octaves of that. Shading turns a fraction back
// into a palette index by weighing the remainder between two ramp steps against a per-pixel
// threshold. Canvas drops writes outside its bounds, so shapes may overhang the edges.
uint32_t mix(uint32_t h) {
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

double smooth(double t) { return t * t * (3.0 - 2.0 * t); }

}  // namespace

Canvas::Canvas(std::vector<Rgb> palette) {
  image.width = kPictureWidth;
  image.height = kPictureHeight;
  image.pixels.assign(static_cast<size_t>(kPictureWidth) * kPictureHeight, 0);
  image.palette = std::move(palette);
}

void Canvas::set(int x, int y, uint8_t index) {
  if (!inside(x, y)) return;
  image.pixels[static_cast<size_t>(y) * static_cast<size_t>(image.width) + static_cast<size_t>(x)] =
      index;
}

std::vector<Rgb> egaDefaultColours() {
  return {{0, 0, 0},     {0, 0, 170},    {0, 170, 0},    {0, 170, 170},
          {170, 0, 0},   {170, 0, 170},  {170, 85, 0},   {170, 170, 170},
          {85, 85, 85},  {85, 85, 255},  {85, 255, 85},  {85, 255, 255},
          {255, 85, 85}, {255, 85, 255}, {255, 255, 85}, {255, 255, 255}};
}

double bayerThreshold(int x, int y) {
  static constexpr int kBayer[4][4] = {
      {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  // The mask tiles the matrix and also works for negative coordinates. The added half keeps
  // thresholds between 1/32 and 31/32, so a shade exactly on a step never takes the next colour.
  return (kBayer[y & 3][x & 3] + 0.5) / 16.0;
}

uint8_t ditherRamp(const std::vector<uint8_t>& ramp, double t, int x, int y) {
  // The ramp must not be empty. With four entries and t = 0.5 the position is 1.5, so 8 of every
  // 16 pixels take entry 2 and the rest entry 1.
  const double position = std::clamp(t, 0.0, 1.0) * static_cast<double>(ramp.size() - 1);
  const auto low = static_cast<size_t>(position);
  if (low + 1 >= ramp.size()) return ramp.back();
  return position - static_cast<double>(low) > bayerThreshold(x, y) ? ramp[low + 1] : ramp[low];
}

double hashUnit(int x, int y, uint32_t seed) {
  const uint32_t h = mix(static_cast<uint32_t>(x) * 0x9E3779B1u ^
                         mix(static_cast<uint32_t>(y) * 0x85EBCA77u ^ seed));
  return static_cast<double>(h >> 8) / 16777216.0;
}

double valueNoise(double x, double y, uint32_t seed) {
  const double fx = std::floor(x), fy = std::floor(y);
  // Rounding down, not towards zero, keeps cells even across the origin: -0.25 lies in cell -1 at
  // 0.75.
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  const double tx = smooth(x - fx), ty = smooth(y - fy);
  const double top = hashUnit(ix, iy, seed) * (1 - tx) + hashUnit(ix + 1, iy, seed) * tx;
  const double bottom = hashUnit(ix, iy + 1, seed) * (1 - tx) + hashUnit(ix + 1, iy + 1, seed) * tx;
  return top * (1 - ty) + bottom * ty;
}

double fractalNoise(double x, double y, int octaves, uint32_t seed) {
  double sum = 0, weight = 1, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += valueNoise(x, y, seed + static_cast<uint32_t>(i) * 101u) * weight;
    total += weight;
    x *= 2;
    y *= 2;
    weight /= 2;
  }
  // Three octaves weigh 1.75 in all, and dividing by that keeps the result in range; octaves must
  // be at least 1.
  return sum / total;
}

}  // namespace mq::tools
