// PAINT: a span fill from the seed. Each span runs left and right to the
// border colour or the screen edge, is painted, and leaves one seed for each
// open run of the rows above and below that touches it. Reached pixels are
// closed in bit rows, so the fill ends and its memory stays within a few
// bits per pixel plus the seed stack, never a recursion.
// Depends on: basic/paint_region, basic/pixels, basic/screen_state, basic/errors.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "basic/errors.hpp"
#include "basic/graphics.hpp"
#include "basic/paint_region.hpp"
#include "basic/pixels.hpp"
#include "basic/screen_state.hpp"

namespace mq::basic {
namespace {

using detail::Layout;
using detail::PaintRegion;
using detail::Pixel;
using detail::PixelPort;
using detail::Tile;

constexpr size_t kMaxTileBytes = 64;

// The span fill from the seed. paintSpan(y, x1, x2) paints one span and
// answers false when the fill must not spread from it (it already showed
// the tile). The seeds are taken last in, first out; the last one found
// is taken at once without going through the stack, its run's end known.
template <class PaintSpan>
void flood(PaintRegion& region, Pixel seed, PaintSpan paintSpan) {
  std::vector<Pixel> seeds;
  struct Found {
    Pixel at;
    int right;  // the run's last open pixel
  };
  std::optional<Found> next;
  if (!region.blocked(seed.x, seed.y)) next = Found{seed, region.nextBlocked(seed.y, seed.x) - 1};
  for (;;) {
    if (!next) {
      if (seeds.empty()) return;
      const Pixel p = seeds.back();
      seeds.pop_back();
      if (region.blocked(p.x, p.y)) continue;
      next = Found{p, region.nextBlocked(p.y, p.x) - 1};
    }
    const Pixel p = next->at;
    const int right = next->right;
    next.reset();
    const int left = region.previousBlocked(p.y, p.x) + 1;
    region.close(p.y, left, right);
    if (!paintSpan(p.y, left, right)) continue;
    for (const int row : {p.y + 1, p.y - 1}) {
      if (row < 0 || row >= region.height()) continue;
      region.openRuns(row, left, right, [&](int x, int end) {
        if (next) seeds.push_back(next->at);
        next = Found{{x, row}, end - 1};
      });
    }
  }
}

int tileRowBytes(Layout layout) {
  switch (layout) {
    case Layout::Planar16:
      return 4;
    case Layout::PlanarMono:
      return 2;
    default:
      return 1;
  }
}

// The pattern bytes in rows of the mode's width; missing bytes of the last
// row are 0.
Tile makeTile(const detail::ModeInfo& mode, const std::string& bytes) {
  if (bytes.empty() || bytes.size() > kMaxTileBytes) RaiseError(kErrIllegalFunctionCall);
  Tile tile;
  tile.rowBytes = tileRowBytes(mode.layout);
  const size_t rows = (bytes.size() + tile.rowBytes - 1) / tile.rowBytes;
  tile.rows.assign(rows, {0, 0, 0, 0});
  for (size_t i = 0; i < bytes.size(); ++i) {
    tile.rows[i / tile.rowBytes][i % tile.rowBytes] = static_cast<uint8_t>(bytes[i]);
  }
  return tile;
}

bool allRowsAre(const Tile& tile, const std::array<uint8_t, 4>& row) {
  return std::all_of(tile.rows.begin(), tile.rows.end(),
                     [&](const std::array<uint8_t, 4>& r) { return r == row; });
}

// The seed in pixels, made the last point; nullopt when it is off the screen.
std::optional<Pixel> seedPixel(Coord seed) {
  const Pixel p = detail::resolve(seed, detail::lastPoint());
  detail::setLastPoint(p);
  if (!detail::viewClip().contains(p.x, p.y)) return std::nullopt;
  return p;
}

}  // namespace

namespace detail {

void paintPixel(Pixel seed, Opt color, Opt border) {
  PixelPort& port = pixelPort();
  const int colour = drawColour(color);
  const int edge = border ? drawColour(border) : colour;
  if (!viewClip().contains(seed.x, seed.y)) return;
  PaintRegion region(port, edge);
  port.begin();
  flood(region, seed, [&](int y, int x1, int x2) {
    port.span(y, x1, x2, colour);
    return true;
  });
  port.end();
}

}  // namespace detail

void Paint(Coord seed, Opt color, Opt border) {
  pc::machine().chargeStatement();
  detail::requireGraphicsMode();
  const int colour = detail::drawColour(color);
  if (border) detail::drawColour(border);
  const Pixel p = detail::resolve(seed, detail::lastPoint());
  detail::setLastPoint(p);
  detail::paintPixel(p, colour, border ? border : Opt(colour));
}

void Paint(Coord seed, const std::string& tile, Opt border, std::optional<std::string> background) {
  pc::machine().chargeStatement();
  PixelPort& port = detail::pixelPort();
  const Tile pattern = makeTile(port.mode(), tile);
  const Tile blank =
      makeTile(port.mode(), background.value_or(std::string(1, '\0')).substr(0, pattern.rowBytes));
  if (allRowsAre(pattern, blank.rows[0])) RaiseError(kErrIllegalFunctionCall);
  const int edge = detail::drawColour(border);
  const auto start = seedPixel(seed);
  if (!start) return;
  PaintRegion region(port, edge);
  port.begin();
  bool seedSpan = true;
  flood(region, *start, [&](int y, int x1, int x2) {
    // A span already showing its tile row was painted before and stops the
    // fill, unless that row is the background row, which never counts as
    // painted; the seed's own span always spreads.
    const bool backgroundRow = pattern.row(y) == blank.rows[0];
    if (!seedSpan && !backgroundRow && port.showsTile(y, x1, x2, pattern)) return false;
    seedSpan = false;
    port.tileSpan(y, x1, x2, pattern);
    return true;
  });
  port.end();
}

}  // namespace mq::basic
