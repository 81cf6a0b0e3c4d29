// VIEW, WINDOW, PMAP and POINT(n): the rectangle statements draw in, the
// world coordinates mapped onto it, and the conversions between world
// coordinates, view coordinates (what a statement takes without WINDOW) and
// the absolute pixels the ports address.
// Depends on: basic/pixels, basic/screen_state, basic/numbers, basic/errors.
#include <algorithm>
#include <utility>

#include "basic/errors.hpp"
#include "basic/graphics.hpp"
#include "basic/numbers.hpp"
#include "basic/pixels.hpp"
#include "basic/screen_state.hpp"

namespace mq::basic {
namespace detail {
namespace {

// Coordinates pass through two steps: viewX and viewY take world values to view pixels through the
// window, then viewOrigin's offset gives absolute pixels; worldX and worldY run the other way.
// View and Window store their rectangles in the shared screen state, and the helpers read both
// afresh on each call, so a later VIEW stretches an existing WINDOW over the new rectangle.
// Setting a view also moves the last point to its centre, while setting a window drops that
// point's world coordinates.
Clip wholeScreen(const ModeInfo& mode) { return {0, 0, mode.width - 1, mode.height - 1}; }

// Where the view's left and top edges are in view coordinates: 0 for VIEW,
// the absolute pixel under VIEW SCREEN and without VIEW.
Pixel viewCorner() {
  const Clip c = viewClip();
  const Pixel o = viewOrigin();
  return {c.left - o.x, c.top - o.y};
}

// View pixels per world unit along each axis.
double scaleX(const WindowState& w) {
  const Clip c = viewClip();
  // The edges are inclusive, so x1 falls on the first pixel and x2 on the last: 0 to 10 over 640
  // pixels is 639 / 10 = 63.9. Window refuses equal edges, which keeps the divisor from being 0.
  return (c.right - c.left) / (w.x2 - w.x1);
}
double scaleY(const WindowState& w) {
  const Clip c = viewClip();
  return (c.bottom - c.top) / (w.y2 - w.y1);
}

double viewX(double worldX) {
  const WindowState& w = screenState().window;
  if (!w.set) return worldX;
  return viewCorner().x + (worldX - w.x1) * scaleX(w);
}
double viewY(double worldY) {
  const WindowState& w = screenState().window;
  if (!w.set) return worldY;
  // Without SCREEN y grows upwards, so the distance is taken from y2, the larger value: in a
  // window of 0 to 100, world 100 is the top row.
  const double fromTop = w.screen ? worldY - w.y1 : w.y2 - worldY;
  return viewCorner().y + fromTop * scaleY(w);
}
double worldX(double viewX) {
  const WindowState& w = screenState().window;
  if (!w.set) return viewX;
  return w.x1 + (viewX - viewCorner().x) / scaleX(w);
}
double worldY(double viewY) {
  const WindowState& w = screenState().window;
  if (!w.set) return viewY;
  const double fromTop = (viewY - viewCorner().y) / scaleY(w);
  return w.screen ? w.y1 + fromTop : w.y2 - fromTop;
}

void requireRange(int value, int low, int high) {
  if (value < low || value > high) RaiseError(kErrIllegalFunctionCall);
}

// The view's centre as the last point, with no world coordinates of its own.
void centreLastPoint() {
  const Clip c = viewClip();
  // Absolute pixels, halves dropped: 640 x 350 without a view gives (319, 174).
  setLastPoint({(c.left + c.right) / 2, (c.top + c.bottom) / 2});
  screenState().worldKnown = false;
}

}  // namespace

Clip viewClip() {
  const ScreenState& s = screenState();
  return s.view.set ? s.view.box : wholeScreen(*s.mode);
}

Pixel viewOrigin() {
  const ViewState& v = screenState().view;
  if (!v.set || v.screen) return {0, 0};
  return {v.box.left, v.box.top};
}

Pixel toPixel(double x, double y) {
  const ScreenState& s = screenState();
  if (!s.view.set && !s.window.set) return {Cint(x), Cint(y)};
  const Pixel o = viewOrigin();
  // Rounding comes before the origin is added: with VIEW from (100, 50) and no window, x = 10.4
  // becomes 100 + 10 = 110.
  return {o.x + Cint(viewX(x)), o.y + Cint(viewY(y))};
}

void toLogical(Pixel p, double& x, double& y) {
  const ScreenState& s = screenState();
  if (!s.view.set && !s.window.set) {
    x = p.x;
    y = p.y;
    return;
  }
  // The origin comes off first, as worldX and worldY expect view pixels. The fraction lost in
  // toPixel does not return: 10.4 comes back as 10.
  const Pixel o = viewOrigin();
  x = worldX(p.x - o.x);
  y = worldY(p.y - o.y);
}

double windowScaleX() {
  const WindowState& w = screenState().window;
  return w.set ? scaleX(w) : 1.0;
}

}  // namespace detail

void View() {
  pc::machine().chargeStatement();
  detail::requireGraphicsMode();
  detail::screenState().view = {};
  // Needs the view already cleared, since the centre is taken from viewClip. A WINDOW stays set
  // and now spans the whole screen.
  detail::centreLastPoint();
}

void View(double x1, double y1, double x2, double y2, bool screen, Opt fill, Opt border) {
  pc::machine().chargeStatement();
  const detail::ModeInfo& mode = detail::requireGraphicsMode();
  int left = Cint(x1), top = Cint(y1), right = Cint(x2), bottom = Cint(y2);
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  detail::requireRange(left, 0, mode.width - 1);
  detail::requireRange(right, 0, mode.width - 1);
  detail::requireRange(top, 0, mode.height - 1);
  detail::requireRange(bottom, 0, mode.height - 1);
  const std::optional<int> fillColour =
      fill ? std::optional(detail::drawColour(fill)) : std::nullopt;
  const std::optional<int> borderColour =
      border ? std::optional(detail::drawColour(border)) : std::nullopt;
  auto& s = detail::screenState();
  // Range errors are raised before this, so a refused rectangle leaves the old view in force.
  s.view = {true, screen, {left, top, right, bottom}};
  detail::PixelPort& port = detail::pixelPort();
  port.begin();
  if (fillColour) {
    for (int y = top; y <= bottom; ++y) port.span(y, left, right, *fillColour);
  }
  if (borderColour) {
    // One pixel outside the view, where the screen has room.
    const detail::Clip edge{left - 1, top - 1, right + 1, bottom + 1};
    // This pass takes the corners too, so the one for the sides runs just from top to bottom. A
    // full-screen view gets no border, since its edges all lie off the screen.
    for (int x = edge.left; x <= edge.right; ++x) {
      for (const int y : {edge.top, edge.bottom}) {
        if (detail::onScreen(mode, x, y)) port.plot(x, y, *borderColour);
      }
    }
    for (int y = top; y <= bottom; ++y) {
      for (const int x : {edge.left, edge.right}) {
        if (detail::onScreen(mode, x, y)) port.plot(x, y, *borderColour);
      }
    }
  }
  port.end();
  detail::centreLastPoint();
}

void Window() {
  pc::machine().chargeStatement();
  detail::requireGraphicsMode();
  detail::screenState().window = {};
  detail::screenState().worldKnown = false;
}

void Window(double x1, double y1, double x2, double y2, bool screen) {
  pc::machine().chargeStatement();
  detail::requireGraphicsMode();
  if (x1 == x2 || y1 == y2) RaiseError(kErrIllegalFunctionCall);
  auto& s = detail::screenState();
  // Corners may come in either order: (0, 100)-(100, 0) is stored like (0, 0)-(100, 100), and
  // which way y runs rests on the screen flag alone.
  s.window = {true, screen, std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  s.worldKnown = false;
}

float Pmap(double value, int function) {
  pc::machine().chargeStatement();
  detail::requireGraphicsMode();
  switch (function) {
    case 0:
      // Functions 0 and 1 round to whole view pixels, without adding the view's origin; 2 and 3
      // keep the fraction.
      return Cint(detail::viewX(value));
    case 1:
      return Cint(detail::viewY(value));
    case 2:
      return static_cast<float>(detail::worldX(value));
    case 3:
      return static_cast<float>(detail::worldY(value));
    default:
      RaiseError(kErrIllegalFunctionCall);
  }
}

float Point(int function) {
  pc::machine().chargeStatement();
  detail::requireGraphicsMode();
  const detail::Pixel last = detail::lastPoint();
  const detail::Pixel o = detail::viewOrigin();
  double x = 0, y = 0;
  detail::logicalOf(last, x, y);
  switch (function) {
    case 0:
      // A last point at (150, 80) under VIEW from (100, 50) gives 50 here and 30 for function 1;
      // under VIEW SCREEN the origin is 0 and the absolute pixel is returned.
      return static_cast<float>(last.x - o.x);
    case 1:
      return static_cast<float>(last.y - o.y);
    case 2:
      return static_cast<float>(x);
    case 3:
      return static_cast<float>(y);
    default:
      RaiseError(kErrIllegalFunctionCall);
  }
}

}  // namespace mq::basic
