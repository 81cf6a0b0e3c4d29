// The fill check of QFN glyphs: each glyph is drawn on the emulated machine
// at the demonstration's scales and angles, once as outlines only and once
// filled. The pixels that the outline leaves free split into regions; a
// region is ink or a hole by the even-odd rule of the glyph's own polygon.
// A glyph passes when its fills paint no pixel outside the outline's
// enclosure or inside a hole, and every ink region completely. Regions of
// fewer than kMinRegionPixels pixels count neither way, and an ink region
// with no pixel whose four neighbours lie in it too is too thin to demand a
// seed (one there could as easily land outside at another scale).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "text/outltext.hpp"
#include "tools/fontc/glyph_canvas.hpp"

namespace mq::fontc {

struct Config {
  int num = 1;
  int den = 1;
  int angle = 0;
};
// 1/4, 1/2, 1/1, 7/8, 4/5, 5/4, 2/1, 9/4, 4/1 at 0, 20, 27 and 30 degrees.
const std::vector<Config>& demonstrationConfigs();

// Smaller enclosed regions are slivers between outline pixels that no seed
// on the grid can be sure to reach.
constexpr int kMinRegionPixels = 4;

struct GridPoint {
  int u = 0;
  int v = 0;
};
using Contour = std::vector<GridPoint>;
// The contours that a glyph's outline pairs draw (a move starts one).
std::vector<Contour> contoursOf(const std::string& glyph);
// The even-odd rule at a point of the grid.
bool insideContours(const std::vector<Contour>& contours, double u, double v);

// Where a glyph is drawn for a configuration: its origin, and the window of
// the screen that holds it with a free margin all round.
struct Placement {
  int x = 0;
  int y = 0;
  Rect window;
};
Placement placeGlyph(const std::string& glyph, const Config& config);
// The pixel of a grid point as the toolkit computes it.
text::qfn::Pixel pixelOf(const Placement& p, const Config& c, int u, int v);

// The free pixels of an outline drawing, split into 4-connected regions.
struct Regions {
  static constexpr int kOutline = -1;
  static constexpr int kOutside = 0;
  Rect window;
  std::vector<int> label;  // per pixel: kOutline, kOutside or a region number
  std::vector<bool> ink;   // per region number
  std::vector<int> area;
  std::vector<bool> thick;  // holds a pixel whose four neighbours are in it too
  int at(int px, int py) const {
    return window.contains(px, py)
               ? label[static_cast<size_t>((py - window.y) * window.width + (px - window.x))]
               : kOutside;
  }
  // Regions below the size limit are too small to judge either way.
  bool mustFill(int region) const {
    return region > 0 && ink[region] && thick[region] && area[region] >= kMinRegionPixels;
  }
  bool mustStayEmpty(int region) const {
    return region == kOutside || (region > 0 && !ink[region] && area[region] >= kMinRegionPixels);
  }
};
Regions findRegions(const Raster& outline, const std::vector<Contour>& contours, const Placement& p,
                    const Config& c);

struct CheckFailure {
  int code = 0;
  Config config;
  std::string what;
};
std::string describe(const CheckFailure& failure);

// Draws one glyph (its data as in the file) at every configuration.
std::vector<CheckFailure> checkQfnGlyph(GlyphCanvas& canvas, int code, const std::string& glyph);
// Every glyph of a font (index 0 = code 32); `progress` hears each code.
std::vector<CheckFailure> checkQfnFont(GlyphCanvas& canvas, const std::vector<std::string>& glyphs,
                                       const std::function<void(int code)>& progress = {});

}  // namespace mq::fontc
