// The QFN side of the font tool: grid outlines, then seeds for each glyph.
// Depends on: outline_source (FreeType), qfn_seeds, qfn_check (the grid),
// parallel.
#include "tools/fontc/qfn_builder.hpp"

#include <algorithm>
#include <cmath>
#include <mutex>

#include "text/outltext.hpp"
#include "tools/fontc/parallel.hpp"
#include "tools/fontc/qfn_check.hpp"
#include "tools/fontc/qfn_seeds.hpp"

namespace mq::fontc {

namespace {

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
    // Font y grows upward and grid rows grow downward, hence the subtraction: with the baseline at
    // 41, a point 10 units up lands on row 31.
    const GridPoint g{static_cast<int>(std::lround(p.x + shift)),
                      static_cast<int>(std::lround(o.baseline - p.y))};
    if (!c.empty() && c.back().u == g.u && c.back().v == g.v) continue;
    c.push_back(g);
  }
  while (c.size() > 1 && c.front().u == c.back().u && c.front().v == c.back().v) c.pop_back();
  // Removing a point gives its neighbours new partners, and the index then steps past one of them,
  // so passes repeat until one removes nothing.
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
      // For (0,0), (5,0), (10,0) cross is 0 and dot is 25, so the middle point goes. A negative
      // dot means the path doubles back, and that tip is kept.
      if (cross == 0 && dot >= 0) {
        c.erase(c.begin() + static_cast<long>(i));
        removed = true;
      }
    }
  }
  return c;
}

}  // namespace

std::string qfnOutline(const OutlineSource& font, int code, const QfnOptions& options) {
  const char32_t character = cp437ToUnicode(code);
  // A missing character becomes an advance of 0 and the second zero byte. Code 32 carries on
  // regardless, so that a space still gets an advance width.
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
    // Rounding can collapse a tiny contour to one or two points, which enclose nothing.
    if (c.size() < 3) continue;
    for (const GridPoint& g : c) {
      if (g.u < 0 || g.v < 0 || g.u >= kQfnGrid || g.v >= kQfnGrid) {
        throw FontError(describeCode(code) + " does not fit the 0 to 63 grid (point " +
                        std::to_string(g.u) + ", " + std::to_string(g.v) + ") with an em of " +
                        std::to_string(options.em) + " and the baseline at " +
                        std::to_string(options.baseline));
      }
    }
    // The base added to both coordinates marks a move. The loop below runs to c.size() inclusive
    // and wraps round, so the contour closes itself: a triangle is one move and three lines, 8
    // bytes.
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

std::vector<std::string> buildQfnGlyphs(const OutlineSource& font, const QfnOptions& options,
                                        const std::function<void(int code)>& progress) {
  std::vector<std::string> glyphs(static_cast<size_t>(options.lastCode - 31));
  // All outlines are taken before any thread starts, because they share one FreeType face. The
  // threaded pass only rewrites strings, each call its own element, so the lock is needed just for
  // the progress count.
  for (size_t i = 0; i < glyphs.size(); ++i)
    glyphs[i] = qfnOutline(font, 32 + static_cast<int>(i), options);
  std::mutex progressLock;
  int done = 0;
  forEachIndex(glyphs.size(), [&](size_t i) {
    glyphs[i] = withSeeds(glyphs[i], fullGrid());
    const std::lock_guard lock(progressLock);
    if (progress) progress(32 + done);
    ++done;
  });
  return glyphs;
}

}  // namespace mq::fontc
