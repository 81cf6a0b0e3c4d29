// Drawing QFN glyphs headless and judging their fills region by region.
// Depends on: glyph_canvas (the emulated machine), text/ (the QFN pixel rule).
#include "tools/fontc/qfn_check.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

namespace mq::fontc {

namespace {

constexpr int kMargin = 3;
constexpr int kScreenTop = 4;
constexpr int kScreenLeft = 8;

// The glyph-grid point at the centre of a pixel, inverting the toolkit's
// mapping (a pixel covers [p, p + 1) of the scaled plane, or (p - 1, p] left
// of or above the origin, where the quotient truncates toward zero).
double centreOf(int p) { return p > 0 ? p + 0.5 : p < 0 ? p - 0.5 : 0.0; }

void gridPointOfPixel(const Placement& pl, const Config& c, int px, int py, double& u, double& v) {
  const double a = centreOf(px - pl.x) * c.den / c.num;
  const double b = centreOf(py - pl.y) * c.den / c.num;
  if (c.angle == 0) {
    u = a;
    v = b;
    return;
  }
  const text::qfn::Turn t = text::qfn::turnOf(c.angle);
  const double C = t.C, S = t.S, det = C * C + S * S;
  u = (a * C - b * S) / det;
  v = (a * S + b * C) / det;
}

// The grid points the glyph's moves, lines and seeds use.
std::vector<GridPoint> pointsOf(const std::string& g) {
  std::vector<GridPoint> points;
  size_t i = 2;
  for (; i + 1 < g.size(); i += 2) {
    const auto a = static_cast<uint8_t>(g[i]), b = static_cast<uint8_t>(g[i + 1]);
    if (text::qfn::isMove(a)) {
      points.push_back({a - 0x80, b - 0x80});
    } else if (text::qfn::isLine(a)) {
      points.push_back({a, b});
    } else {
      break;
    }
  }
  while (i + 1 < g.size()) {
    const auto a = static_cast<uint8_t>(g[i]), b = static_cast<uint8_t>(g[i + 1]);
    const int base =
        a >= text::qfn::kColourSeedBase ? text::qfn::kColourSeedBase : text::qfn::kSeedBase;
    points.push_back({a - base, b - base});
    i += a >= text::qfn::kColourSeedBase ? 3 : 2;
  }
  return points;
}

}  // namespace

const std::vector<Config>& demonstrationConfigs() {
  static const std::vector<Config> configs = [] {
    std::vector<Config> all;
    const int scales[][2] = {{1, 4}, {1, 2}, {1, 1}, {7, 8}, {4, 5},
                             {5, 4}, {2, 1}, {9, 4}, {4, 1}};
    for (const int angle : {0, 20, 27, 30})
      for (const auto& s : scales) all.push_back({s[0], s[1], angle});
    return all;
  }();
  return configs;
}

std::vector<Contour> contoursOf(const std::string& g) {
  std::vector<Contour> contours;
  for (size_t i = 2; i + 1 < g.size(); i += 2) {
    const auto a = static_cast<uint8_t>(g[i]), b = static_cast<uint8_t>(g[i + 1]);
    if (text::qfn::isMove(a)) {
      contours.push_back({{a - 0x80, b - 0x80}});
    } else if (text::qfn::isLine(a)) {
      if (contours.empty()) contours.emplace_back();
      contours.back().push_back({a, b});
    } else {
      break;
    }
  }
  return contours;
}

bool insideContours(const std::vector<Contour>& contours, double u, double v) {
  bool inside = false;
  for (const Contour& c : contours) {
    for (size_t i = 0, j = c.size() - 1; i < c.size(); j = i++) {
      const double ui = c[i].u, vi = c[i].v, uj = c[j].u, vj = c[j].v;
      if ((vi > v) != (vj > v) && u < (uj - ui) * (v - vi) / (vj - vi) + ui) inside = !inside;
    }
  }
  return inside;
}

text::qfn::Pixel pixelOf(const Placement& p, const Config& c, int u, int v) {
  if (c.angle == 0) return text::qfn::uprightPixel(p.x, p.y, u, v, c.num, c.den);
  return text::qfn::turnedPixel(p.x, p.y, u, v, c.num, c.den, text::qfn::turnOf(c.angle));
}

Placement placeGlyph(const std::string& glyph, const Config& config) {
  int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
  const Placement origin{};
  for (const GridPoint& g : pointsOf(glyph)) {
    const auto px = pixelOf(origin, config, g.u, g.v);
    minX = std::min(minX, px.x);
    maxX = std::max(maxX, px.x);
    minY = std::min(minY, px.y);
    maxY = std::max(maxY, px.y);
  }
  if (minX > maxX) minX = maxX = minY = maxY = 0;
  Placement p;
  p.x = kScreenLeft + kMargin - minX;
  p.y = kScreenTop + kMargin - minY;
  const int width = maxX - minX + 1 + 2 * kMargin;
  p.window = {kScreenLeft, kScreenTop, (width + 7) / 8 * 8, maxY - minY + 1 + 2 * kMargin};
  return p;
}

Regions findRegions(const Raster& outline, const std::vector<Contour>& contours, const Placement& p,
                    const Config& c) {
  Regions r;
  r.window = outline.rect;
  const Rect& w = r.window;
  const auto index = [&w](int x, int y) { return static_cast<size_t>(y * w.width + x); };
  constexpr int kUnlabelled = -2;
  r.label.assign(static_cast<size_t>(w.width * w.height), kUnlabelled);
  for (int y = 0; y < w.height; ++y)
    for (int x = 0; x < w.width; ++x)
      if (outline.at(w.x + x, w.y + y) != 0) r.label[index(x, y)] = Regions::kOutline;
  r.ink.push_back(false);
  r.area.push_back(0);
  r.thick.push_back(false);
  std::vector<std::pair<int, int>> stack;
  for (int y0 = 0; y0 < w.height; ++y0)
    for (int x0 = 0; x0 < w.width; ++x0) {
      if (r.label[index(x0, y0)] != kUnlabelled) continue;
      const int region = static_cast<int>(r.area.size());
      bool touchesBorder = false;
      int area = 0, inkVotes = 0;
      std::vector<size_t> members;
      stack.push_back({x0, y0});
      r.label[index(x0, y0)] = region;
      while (!stack.empty()) {
        const auto [x, y] = stack.back();
        stack.pop_back();
        members.push_back(index(x, y));
        ++area;
        double u = 0, v = 0;
        gridPointOfPixel(p, c, w.x + x, w.y + y, u, v);
        inkVotes += insideContours(contours, u, v) ? 1 : -1;
        if (x == 0 || y == 0 || x == w.width - 1 || y == w.height - 1) touchesBorder = true;
        const int dx[] = {1, -1, 0, 0}, dy[] = {0, 0, 1, -1};
        for (int d = 0; d < 4; ++d) {
          const int nx = x + dx[d], ny = y + dy[d];
          if (nx < 0 || ny < 0 || nx >= w.width || ny >= w.height) continue;
          if (r.label[index(nx, ny)] != kUnlabelled) continue;
          r.label[index(nx, ny)] = region;
          stack.push_back({nx, ny});
        }
      }
      if (touchesBorder) {
        for (size_t m : members) r.label[m] = Regions::kOutside;
        continue;
      }
      bool thick = false;
      for (size_t m : members) {
        const int x = static_cast<int>(m) % w.width, y = static_cast<int>(m) / w.width;
        const auto same = [&](int nx, int ny) { return r.label[index(nx, ny)] == region; };
        thick = thick || (same(x + 1, y) && same(x - 1, y) && same(x, y + 1) && same(x, y - 1));
      }
      r.ink.push_back(inkVotes > 0);
      r.area.push_back(area);
      r.thick.push_back(thick);
    }
  return r;
}

std::string describe(const CheckFailure& f) {
  std::string glyph = f.code > 32 && f.code < 127
                          ? "'" + std::string(1, static_cast<char>(f.code)) + "'"
                          : "code " + std::to_string(f.code);
  return glyph + " at " + std::to_string(f.config.num) + "/" + std::to_string(f.config.den) + ", " +
         std::to_string(f.config.angle) + " degrees: " + f.what;
}

std::vector<CheckFailure> checkQfnGlyph(GlyphCanvas& canvas, int code, const std::string& glyph) {
  std::vector<CheckFailure> failures;
  const std::vector<Contour> contours = contoursOf(glyph);
  for (const Config& c : demonstrationConfigs()) {
    const Placement p = placeGlyph(glyph, c);
    canvas.clear(p.window);
    canvas.drawQfn(code, p.x, p.y, c.angle, c.num, c.den, false);
    const Raster outline = canvas.read(p.window);
    canvas.clear(p.window);
    canvas.drawQfn(code, p.x, p.y, c.angle, c.num, c.den, true);
    const Raster filled = canvas.read(p.window);
    const Regions regions = findRegions(outline, contours, p, c);
    bool leak = false, hole = false, unfilled = false;
    for (int y = p.window.y; y < p.window.y + p.window.height; ++y)
      for (int x = p.window.x; x < p.window.x + p.window.width; ++x) {
        const int region = regions.at(x, y);
        if (region == Regions::kOutline) continue;
        const bool painted = filled.at(x, y) != 0;
        if (painted && region == Regions::kOutside) leak = true;
        if (painted && region > 0 && regions.mustStayEmpty(region)) hole = true;
        if (!painted && regions.mustFill(region)) unfilled = true;
      }
    if (leak) failures.push_back({code, c, "the fill leaks outside the glyph's box"});
    if (hole) failures.push_back({code, c, "the fill paints a hole"});
    if (unfilled) failures.push_back({code, c, "a region of the glyph is left unfilled"});
  }
  return failures;
}

std::vector<CheckFailure> checkQfnFont(GlyphCanvas& canvas, const std::vector<std::string>& glyphs,
                                       const std::function<void(int code)>& progress) {
  canvas.setQfnGlyphs(glyphs);
  std::vector<CheckFailure> failures;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const int code = 32 + static_cast<int>(i);
    if (progress) progress(code);
    auto more = checkQfnGlyph(canvas, code, glyphs[i]);
    failures.insert(failures.end(), more.begin(), more.end());
  }
  return failures;
}

}  // namespace mq::fontc
