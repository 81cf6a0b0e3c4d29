// The QFN side of the font tool: grid outlines and seed placement.
// Depends on: outline_source (FreeType), glyph_canvas and qfn_check (the
// emulated machine and the region rules).
#include "tools/fontc/qfn_builder.hpp"

#include <algorithm>
#include <cmath>
#include <set>

#include "text/outltext.hpp"
#include "tools/fontc/qfn_check.hpp"

namespace mq::fontc {

namespace {

constexpr int kMaxSeeds = 24;

std::string describeCode(int code) {
  std::string s = "character " + std::to_string(code);
  if (code > 32 && code < 127) s += " ('" + std::string(1, static_cast<char>(code)) + "')";
  return s;
}

// Rounds a contour to the grid, dropping repeated points and the middle of
// three points on one straight line.
Contour gridContour(const std::vector<PointF>& points, double shift, const QfnOptions& o) {
  Contour c;
  for (const PointF& p : points) {
    const GridPoint g{static_cast<int>(std::lround(p.x + shift)),
                      static_cast<int>(std::lround(o.baseline - p.y))};
    if (!c.empty() && c.back().u == g.u && c.back().v == g.v) continue;
    c.push_back(g);
  }
  while (c.size() > 1 && c.front().u == c.back().u && c.front().v == c.back().v) c.pop_back();
  bool removed = true;
  while (removed && c.size() > 3) {
    removed = false;
    for (size_t i = 0; i < c.size() && c.size() > 3; ++i) {
      const GridPoint& a = c[(i + c.size() - 1) % c.size()];
      const GridPoint& b = c[i];
      const GridPoint& d = c[(i + 1) % c.size()];
      const long cross =
          static_cast<long>(b.u - a.u) * (d.v - a.v) - static_cast<long>(b.v - a.v) * (d.u - a.u);
      const long dot =
          static_cast<long>(b.u - a.u) * (d.u - b.u) + static_cast<long>(b.v - a.v) * (d.v - b.v);
      if (cross == 0 && dot >= 0) {
        c.erase(c.begin() + static_cast<long>(i));
        removed = true;
      }
    }
  }
  return c;
}

// Where one candidate seed lands in each configuration: the region it fills
// (0 for the outline), or -1 when it would paint outside or a hole.
struct Landing {
  std::vector<int> region;
};

}  // namespace

std::string qfnOutline(const OutlineSource& font, int code, const QfnOptions& options) {
  const char32_t character = cp437ToUnicode(code);
  if (!font.has(character) && code != 32) return std::string("\0\0", 2);
  const Outline outline = font.outline(character, options.em);
  double minX = 0;
  for (const auto& contour : outline.contours)
    for (const PointF& p : contour) minX = std::min(minX, p.x);
  // A glyph that reaches left of its origin is moved right onto the grid.
  const double shift = -std::floor(minX);
  std::string data;
  const long advance = std::lround(outline.advance + shift);
  if (advance > 255) throw FontError(describeCode(code) + " is wider than 255 units");
  data.push_back(static_cast<char>(advance));
  data.push_back('\0');
  for (const auto& points : outline.contours) {
    const Contour c = gridContour(points, shift, options);
    if (c.size() < 3) continue;
    for (const GridPoint& g : c) {
      if (g.u < 0 || g.v < 0 || g.u >= kQfnGrid || g.v >= kQfnGrid) {
        throw FontError(describeCode(code) + " does not fit the 0 to 63 grid (point " +
                        std::to_string(g.u) + ", " + std::to_string(g.v) + ") with an em of " +
                        std::to_string(options.em) + " and the baseline at " +
                        std::to_string(options.baseline));
      }
    }
    data.push_back(static_cast<char>(text::qfn::kMoveBase + c.front().u));
    data.push_back(static_cast<char>(text::qfn::kMoveBase + c.front().v));
    for (size_t i = 1; i <= c.size(); ++i) {
      const GridPoint& g = c[i % c.size()];
      data.push_back(static_cast<char>(g.u));
      data.push_back(static_cast<char>(g.v));
    }
  }
  return data;
}

std::string withSeeds(GlyphCanvas& canvas, int code, const std::string& outline) {
  const std::vector<Contour> contours = contoursOf(outline);
  if (contours.empty()) return outline;
  const auto& configs = demonstrationConfigs();
  std::vector<Regions> regions;
  std::vector<Placement> placements;
  {
    std::vector<std::string> only(static_cast<size_t>(code - 31));
    only.back() = outline;
    canvas.setQfnGlyphs(only);
  }
  for (const Config& c : configs) {
    const Placement p = placeGlyph(outline, c);
    canvas.clear(p.window);
    canvas.drawQfn(code, p.x, p.y, c.angle, c.num, c.den, false);
    regions.push_back(findRegions(canvas.read(p.window), contours, p, c));
    placements.push_back(p);
  }
  // The regions that must be reached, by configuration.
  std::set<std::pair<size_t, int>> needed;
  for (size_t i = 0; i < configs.size(); ++i)
    for (int r = 1; r < static_cast<int>(regions[i].area.size()); ++r)
      if (regions[i].mustFill(r)) needed.insert({i, r});
  // Candidate seeds: the grid points that never land outside or in a hole.
  std::vector<std::pair<GridPoint, Landing>> candidates;
  for (int v = 0; v < kQfnGrid; ++v)
    for (int u = 0; u < kQfnGrid; ++u) {
      Landing landing;
      bool safe = true;
      for (size_t i = 0; i < configs.size() && safe; ++i) {
        const auto px = pixelOf(placements[i], configs[i], u, v);
        const int r = regions[i].at(px.x, px.y);
        if (r == Regions::kOutline) {
          landing.region.push_back(0);
        } else if (regions[i].mustStayEmpty(r)) {
          safe = false;
        } else {
          landing.region.push_back(r);
        }
      }
      if (safe) candidates.push_back({{u, v}, landing});
    }
  // Greedy cover: each seed reaches the most pixels not yet reached.
  std::string data = outline;
  int seeds = 0;
  while (!needed.empty() && seeds < kMaxSeeds) {
    size_t best = candidates.size();
    long bestGain = 0;
    for (size_t k = 0; k < candidates.size(); ++k) {
      long gain = 0;
      for (size_t i = 0; i < configs.size(); ++i) {
        const int r = candidates[k].second.region[i];
        if (r > 0 && needed.count({i, r})) gain += regions[i].area[r];
      }
      if (gain > bestGain) {
        bestGain = gain;
        best = k;
      }
    }
    if (best == candidates.size()) break;
    const GridPoint g = candidates[best].first;
    for (size_t i = 0; i < configs.size(); ++i)
      needed.erase({i, candidates[best].second.region[i]});
    data.push_back(static_cast<char>(text::qfn::kSeedBase + g.u));
    data.push_back(static_cast<char>(text::qfn::kSeedBase + g.v));
    ++seeds;
  }
  if (!needed.empty()) {
    const Config& c = configs[needed.begin()->first];
    throw FontError(describeCode(code) + ": no safe fill seed reaches every part of the glyph at " +
                    std::to_string(c.num) + "/" + std::to_string(c.den) + ", " +
                    std::to_string(c.angle) + " degrees");
  }
  return data;
}

std::vector<std::string> buildQfnGlyphs(GlyphCanvas& canvas, const OutlineSource& font,
                                        const QfnOptions& options,
                                        const std::function<void(int code)>& progress) {
  std::vector<std::string> glyphs;
  for (int code = 32; code <= options.lastCode; ++code) {
    if (progress) progress(code);
    glyphs.push_back(withSeeds(canvas, code, qfnOutline(font, code, options)));
  }
  return glyphs;
}

}  // namespace mq::fontc
