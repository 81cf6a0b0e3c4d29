// CIRCLE: the ellipse of the radius and aspect walked with the integer
// midpoint steps, one quadrant mirrored four ways; arcs keep the points
// whose angle (counter-clockwise from three o'clock, on the circle before
// the aspect squeezes it) lies between start and end; a negative angle also
// draws the radius to that end.
// Depends on: basic/pixels, basic/screen_state, basic/numbers, basic/errors.
#include <cmath>
#include <numbers>
#include <vector>

#include "basic/errors.hpp"
#include "basic/graphics.hpp"
#include "basic/numbers.hpp"
#include "basic/pixels.hpp"
#include "basic/screen_state.hpp"

namespace mq::basic {
namespace {

using detail::Pixel;
using detail::PixelPort;

constexpr double kTwoPi = 2 * std::numbers::pi;
// 2 pi as the single-precision constant a program writes (6.283186) passes.
constexpr double kAngleLimit = 6.2831864;
// Angles come in single precision: an arc from 3 pi / 2 still takes the
// point straight below the centre.
constexpr double kAngleSlack = 1e-6;

// The quadrant x >= 0, y >= 0 (y downward from the centre is -y here) of the
// ellipse with half-axes a and b, from (0, b) to (a, 0).
std::vector<Pixel> quadrant(int64_t a, int64_t b) {
  std::vector<Pixel> points;
  if (a == 0 || b == 0) {
    for (int64_t t = 0; t <= a; ++t) points.push_back({static_cast<int>(t), 0});
    for (int64_t t = 1; t <= b; ++t) points.push_back({0, static_cast<int>(t)});
    return points;
  }
  const int64_t a2 = a * a;
  const int64_t b2 = b * b;
  int64_t x = 0;
  int64_t y = b;
  // Decision values times 4, so the half steps stay integers.
  int64_t d = 4 * b2 - 4 * a2 * b + a2;
  points.push_back({0, static_cast<int>(b)});
  while (a2 * y > b2 * x) {
    if (d >= 0) {
      --y;
      d += 4 * a2 * (-2 * y);
    }
    ++x;
    d += 4 * b2 * (2 * x + 1);
    points.push_back({static_cast<int>(x), static_cast<int>(y)});
  }
  d = b2 * (2 * x + 1) * (2 * x + 1) + 4 * a2 * (y - 1) * (y - 1) - 4 * a2 * b2;
  while (y > 0) {
    if (d <= 0) {
      ++x;
      d += 4 * b2 * (2 * x);
    }
    --y;
    d += 4 * a2 * (-2 * y + 1);
    points.push_back({static_cast<int>(x), static_cast<int>(y)});
  }
  return points;
}

struct Arc {
  bool whole = true;
  double start = 0;
  double end = kTwoPi;
  bool contains(double angle) const {
    if (whole) return true;
    const double from = start - kAngleSlack;
    const double to = end + kAngleSlack;
    if (start <= end) return angle >= from && angle <= to;
    return angle >= from || angle <= to;  // through three o'clock
  }
};

double checkedAngle(float angle) {
  if (std::fabs(angle) > kAngleLimit) RaiseError(kErrIllegalFunctionCall);
  return std::fabs(static_cast<double>(angle));
}

void plotIfOnScreen(PixelPort& port, const detail::Clip& clip, int x, int y, int colour) {
  if (clip.contains(x, y)) port.plot(x, y, colour);
}

// Pixel positions round as CINT does, but a radius running far off the
// screen is no overflow: its pixels there are skipped.
int roundedPixel(double v) { return static_cast<int>(std::nearbyint(v)); }

void radius(PixelPort& port, const detail::Clip& clip, Pixel c, double angle, double a, double b,
            int colour) {
  const Pixel end{c.x + roundedPixel(a * std::cos(angle)), c.y - roundedPixel(b * std::sin(angle))};
  const int steps = std::max(std::abs(end.x - c.x), std::abs(end.y - c.y));
  for (int i = 0; i <= steps; ++i) {
    const double t = steps == 0 ? 0 : static_cast<double>(i) / steps;
    plotIfOnScreen(port, clip, roundedPixel(c.x + t * (end.x - c.x)),
                   roundedPixel(c.y + t * (end.y - c.y)), colour);
  }
}

}  // namespace

void Circle(Coord centre, double worldRadius, Opt color, OptF start, OptF end, OptF aspect) {
  pc::machine().chargeStatement();
  PixelPort& port = detail::pixelPort();
  const Pixel c = detail::resolve(centre, detail::lastPoint());
  const int colour = detail::drawColour(color);
  if (worldRadius < 0) RaiseError(kErrIllegalFunctionCall);
  // Under WINDOW the radius is in world units along x.
  const double radiusLength = worldRadius * std::fabs(detail::windowScaleX());
  const detail::Clip clip = detail::viewClip();
  Arc arc;
  if (start || end) {
    arc.whole = false;
    arc.start = start ? checkedAngle(*start) : 0;
    arc.end = end ? checkedAngle(*end) : kTwoPi;
  }
  const double squeeze = aspect ? static_cast<double>(*aspect) : port.mode().aspect;
  if (squeeze < 0) RaiseError(kErrIllegalFunctionCall);
  detail::setLastPoint(c);
  // The radius is horizontal below aspect 1 and vertical above it.
  const double ax = squeeze <= 1 ? radiusLength : radiusLength / squeeze;
  const double by = squeeze <= 1 ? radiusLength * squeeze : radiusLength;
  const int a = Cint(ax);
  const int b = Cint(by);

  port.begin();
  for (const Pixel q : quadrant(a, b)) {
    const int mirrors[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (int m = 0; m < 4; ++m) {
      const int dx = q.x * mirrors[m][0];
      const int dy = q.y * mirrors[m][1];
      // Points on an axis are shared by two quadrants: draw them once.
      if ((q.x == 0 && mirrors[m][0] < 0) || (q.y == 0 && mirrors[m][1] < 0)) continue;
      double angle = std::atan2(a == 0 ? dy : dy / static_cast<double>(b == 0 ? 1 : b),
                                b == 0 ? dx : dx / static_cast<double>(a == 0 ? 1 : a));
      if (angle < 0) angle += kTwoPi;
      if (arc.contains(angle)) plotIfOnScreen(port, clip, c.x + dx, c.y - dy, colour);
    }
  }
  if (start && *start < 0) radius(port, clip, c, arc.start, ax, by, colour);
  if (end && *end < 0) radius(port, clip, c, arc.end, ax, by, colour);
  port.end();
}

}  // namespace mq::basic
