// MOUNTAIN.PCX: a mountain landscape with detail over its whole area, for
// the tour that pans a quarter-screen window along its edges. Drawn back to
// front: sky with clouds and sun, a far range in haze, a near range of rock
// and snow lit from the sun's side, forest, a lake that mirrors the scene,
// and a meadow with a path, boulders and flowers. Every colour is one of the
// 64 EGA colours, so the palette path and the DAC path show the same.
#include <algorithm>
#include <array>
#include <cmath>

#include "tools/pcx/picture_shading.hpp"
#include "tools/pcx/pictures.hpp"

namespace mq::tools {
namespace {

enum Colour : uint8_t {
  kBlack,
  kNight,
  kDeepSky,
  kSky,
  kHorizon,
  kSnow,
  kSnowShadow,
  kRockLight,
  kRockDark,
  kFarRange,
  kForestDark,
  kForest,
  kMeadow,
  kMeadowLight,
  kSun,
  kEarth
};

std::vector<Rgb> mountainColours() {
  return {{0, 0, 0},       {0, 0, 85},      {0, 85, 170},    {85, 170, 255},
          {170, 255, 255}, {255, 255, 255}, {170, 170, 255}, {170, 170, 170},
          {85, 85, 85},    {85, 85, 170},   {0, 85, 0},      {0, 170, 0},
          {85, 170, 0},    {170, 255, 85},  {255, 255, 85},  {170, 85, 0}};
}

constexpr int kSunX = 540;
constexpr int kSunY = 62;
constexpr int kSunRadius = 20;
constexpr int kWaterline = 292;
constexpr uint32_t kSeed = 0x4D4F554E;  // "MOUN"

double farRidge(int x) { return 168.0 - 70.0 * fractalNoise(x / 140.0, 0.5, 5, kSeed + 1); }

// The near range: five peaks spread over the width, roughened by noise.
double nearRidge(int x) {
  struct Peak {
    double centre, height, slope;
  };
  static constexpr std::array<Peak, 5> kPeaks = {
      {{55, 150, 0.9}, {190, 178, 1.1}, {330, 205, 0.95}, {465, 165, 0.85}, {600, 140, 1.0}}};
  double top = 0;
  for (const Peak& p : kPeaks) top = std::max(top, p.height - std::abs(x - p.centre) * p.slope);
  return 262.0 - top + (fractalNoise(x / 22.0, 3.7, 4, kSeed + 2) - 0.5) * 34.0;
}

double forestEdge(int x) { return 262.0 + (fractalNoise(x / 40.0, 9.1, 3, kSeed + 3) - 0.5) * 18; }

void drawSky(Canvas& c) {
  static const std::vector<uint8_t> kRamp = {kNight, kDeepSky, kSky, kHorizon};
  for (int y = 0; y < kWaterline; ++y) {
    for (int x = 0; x < kPictureWidth; ++x) {
      const double sunDistance = std::hypot(x - kSunX, y - kSunY);
      const double glow = std::max(0.0, 1.0 - sunDistance / 160.0) * 0.25;
      uint8_t colour = ditherRamp(kRamp, 0.2 + y / 230.0 + glow, x, y);
      // Clouds thin out towards the horizon and leave the sun's disc clear.
      const double cloud =
          fractalNoise(x / 95.0, y / 22.0, 5, kSeed + 4) - std::abs(y - 95.0) / 260.0;
      if (cloud > 0.58)
        colour = kSnow;
      else if (cloud > 0.53)
        colour = bayerThreshold(x, y) < 0.5 ? uint8_t{kSnowShadow} : colour;
      if (sunDistance < kSunRadius)
        colour = kSun;
      else if (sunDistance < kSunRadius + 6 && bayerThreshold(x, y) < 0.5)
        colour = kSun;
      c.set(x, y, colour);
    }
  }
}

void drawFarRange(Canvas& c) {
  for (int x = 0; x < kPictureWidth; ++x) {
    const int top = static_cast<int>(farRidge(x));
    for (int y = top; y < kWaterline; ++y) {
      const bool capped = top < 122 && y < top + 6 + static_cast<int>(hashUnit(x, 0, kSeed) * 4);
      const double haze = (y - top) / 40.0;
      c.set(x, y,
            capped ? uint8_t{kSnowShadow} : ditherRamp({kSnowShadow, kFarRange}, haze + 0.4, x, y));
    }
  }
}

// Light comes from the right, where the sun stands: faces that rise to the
// right lie in shadow. Near the ridge the ridge's own slope decides; lower
// down, the slopes of a noise relief (gullies and buttresses) take over.
double relief(double x, double y) { return fractalNoise(x / 34.0, y / 20.0, 5, kSeed + 5); }

void drawNearRange(Canvas& c) {
  for (int x = 0; x < kPictureWidth; ++x) {
    const double top = nearRidge(x);
    const double facing = (nearRidge(x - 3) - nearRidge(x + 3)) / 6.0;
    for (int y = static_cast<int>(top); y < kWaterline; ++y) {
      const double nearTop = std::exp(-(y - top) / 45.0);
      const double slope =
          (relief(x + 2, y) - relief(x - 2, y)) * 9.0 + (relief(x, y - 2) - relief(x, y + 2)) * 3.0;
      const double light = std::clamp(
          0.5 - facing * 0.8 * nearTop + slope * (1.2 - nearTop) - (y - top) / 400.0, 0.0, 1.0);
      const double snowline = 150.0 + (relief(x * 1.7, y * 1.3) - 0.5) * 90;
      uint8_t colour;
      if (y < snowline && light > 0.2) {
        colour = ditherRamp({kSnowShadow, kSnow}, light * 1.6 - 0.3, x, y);
      } else {
        colour = ditherRamp({kBlack, kRockDark, kRockLight}, light, x, y);
        if (relief(x * 3.0, y * 3.0) > 0.68 && (y + x / 3) % 9 == 0) colour = kEarth;  // strata
      }
      c.set(x, y, colour);
    }
  }
}

// A conifer: a stack of widening rows from its tip, lit on the right.
void drawTree(Canvas& c, int x, int base, int height) {
  const int tip = base - height;
  for (int y = tip; y <= base; ++y) {
    const int half = (y - tip) * 3 / 8 + ((y - tip) % 4 == 3 ? 1 : 0);
    for (int dx = -half; dx <= half; ++dx) c.set(x + dx, y, dx > half / 3 ? kForest : kForestDark);
  }
  c.set(x, base + 1, kEarth);
}

void drawForest(Canvas& c) {
  for (int x = 0; x < kPictureWidth; ++x) {
    for (int y = static_cast<int>(forestEdge(x)); y < kWaterline; ++y) {
      const double shade = fractalNoise(x / 7.0, y / 5.0, 2, kSeed + 7);
      c.set(x, y, ditherRamp({kBlack, kForestDark, kForest}, shade * 0.8 + 0.15, x, y));
    }
  }
  for (int x = -4; x < kPictureWidth + 4; x += 5) {
    const int jitter = static_cast<int>(hashUnit(x, 1, kSeed) * 5);
    const int height = 10 + static_cast<int>(hashUnit(x, 2, kSeed) * 16);
    drawTree(c, x + jitter, static_cast<int>(forestEdge(x)) + 4 + jitter, height);
  }
}

uint8_t reflected(uint8_t colour) {
  switch (colour) {
    case kSnow:
    case kHorizon:
      return kSnowShadow;
    case kSun:
      return kSnow;
    case kSky:
    case kSnowShadow:
      return kSky;
    case kRockLight:
    case kFarRange:
      return kFarRange;
    case kForest:
    case kForestDark:
      return kForestDark;
    default:
      return kDeepSky;
  }
}

bool inLake(int x, int y) {
  const double dx = (x - 330.0) / 230.0, dy = (y - kWaterline) / 34.0;
  return y >= kWaterline && dx * dx + dy * dy < 1.0;
}

// Meadow first, then the lake mirroring the scene above the waterline, with
// ripples that shift every few rows.
void drawValley(Canvas& c) {
  for (int y = kWaterline; y < kPictureHeight; ++y) {
    for (int x = 0; x < kPictureWidth; ++x) {
      const double grass = fractalNoise(x / 14.0, y / 6.0, 3, kSeed + 8);
      const double near = (y - kWaterline) / 58.0;
      c.set(x, y,
            ditherRamp({kForestDark, kForest, kMeadow, kMeadowLight}, grass * 0.7 + near * 0.3, x,
                       y));
    }
  }
  for (int y = kWaterline; y < kPictureHeight; ++y) {
    const int ripple = static_cast<int>(std::lround(std::sin(y * 0.9) * (y - kWaterline) / 8.0));
    for (int x = 0; x < kPictureWidth; ++x) {
      if (!inLake(x, y)) continue;
      const int mirrorY = 2 * kWaterline - y - 1;
      const int mirrorX = std::clamp(x + ripple, 0, kPictureWidth - 1);
      uint8_t colour = reflected(c.get(mirrorX, mirrorY));
      if ((y - kWaterline) % 5 == 2 && hashUnit(x / 6, y, kSeed) > 0.6) colour = kHorizon;
      c.set(x, y, colour);
    }
  }
}

void drawPath(Canvas& c) {
  for (int y = kWaterline + 30; y < kPictureHeight; ++y) {
    const double t = (y - kWaterline - 30.0) / 28.0;
    const double centre = 150 + std::sin(t * 2.4) * 40 - t * 30;
    const double half = 3 + t * 14;
    for (int x = static_cast<int>(centre - half); x <= static_cast<int>(centre + half); ++x) {
      if (!inLake(x, y)) c.set(x, y, hashUnit(x, y, kSeed + 9) > 0.85 ? kRockLight : kEarth);
    }
  }
}

void drawBoulder(Canvas& c, int cx, int cy, int rx, int ry) {
  for (int y = cy - ry; y <= cy + ry; ++y) {
    for (int x = cx - rx; x <= cx + rx; ++x) {
      const double dx = double(x - cx) / rx, dy = double(y - cy) / ry;
      if (dx * dx + dy * dy > 1.0 || y > cy + ry / 3) continue;
      const double light = 0.5 + dx * 0.35 - dy * 0.3;
      c.set(x, y, ditherRamp({kBlack, kRockDark, kRockLight, kSnow}, light, x, y));
    }
  }
}

void drawForeground(Canvas& c) {
  static constexpr std::array<std::array<int, 4>, 6> kBoulders = {{{40, 332, 22, 14},
                                                                   {95, 343, 12, 8},
                                                                   {560, 336, 26, 16},
                                                                   {610, 330, 14, 10},
                                                                   {250, 345, 9, 6},
                                                                   {455, 344, 11, 7}}};
  for (const auto& b : kBoulders) drawBoulder(c, b[0], b[1], b[2], b[3]);
  static constexpr std::array<uint8_t, 3> kFlowers = {kSun, kSnow, kSnowShadow};
  for (int y = kWaterline + 8; y < kPictureHeight; ++y) {
    for (int x = 0; x < kPictureWidth; ++x) {
      const uint8_t here = c.get(x, y);
      if ((here == kMeadow || here == kMeadowLight || here == kForest) &&
          hashUnit(x, y, kSeed + 10) > 0.975) {
        c.set(x, y, kFlowers[static_cast<size_t>(hashUnit(x, y, kSeed + 11) * 3)]);
      }
    }
  }
}

}  // namespace

IndexedImage mountainPicture() {
  Canvas c(mountainColours());
  drawSky(c);
  drawFarRange(c);
  drawNearRange(c);
  drawForest(c);
  drawValley(c);
  drawPath(c);
  drawForeground(c);
  return c.image;
}

}  // namespace mq::tools
