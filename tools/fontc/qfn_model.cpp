// The glyph model: outline pixels in bit rows, free runs as spans, spans
// joined into regions with a union-find over each pair of rows, and each
// region's area, thickness and ink vote taken from its spans.
// Depends on: qfn_shape, text/ (the QFN point mapping), basic/ (LINE's walk).
#include "tools/fontc/qfn_model.hpp"

#include <algorithm>
#include <bit>
#include <climits>
#include <numeric>

#include "basic/line_walk.hpp"

namespace mq::fontc {

namespace {

constexpr int kWordBits = 64;

text::qfn::Pixel mapPoint(const Config& c, const text::qfn::Turn& turn, int u, int v) {
  if (c.angle == 0) return text::qfn::uprightPixel(0, 0, u, v, c.num, c.den);
  return text::qfn::turnedPixel(0, 0, u, v, c.num, c.den, turn);
}

// The centre of the pixels that pixel offset p covers, in the scaled plane
// (num x the grid coordinate / den). The toolkit floors num x coordinate,
// then divides by den truncating toward zero: pixel p covers [p, p + 1)
// when the plane is not below 0 or den is 1, pixel 0 covers (-1, 1), and a
// pixel p below 0 covers (p - 1, p + 1 / den).
double centreOf(int p, int den) {
  if (p > 0 || den == 1) return p + 0.5;
  if (p == 0) return 0.0;
  return p - 0.5 + 0.5 / den;
}

int find(std::vector<int>& parent, int i) {
  while (parent[static_cast<size_t>(i)] != i) {
    parent[static_cast<size_t>(i)] = parent[static_cast<size_t>(parent[static_cast<size_t>(i)])];
    i = parent[static_cast<size_t>(i)];
  }
  return i;
}

// The first position at or after `from` (below `width`) whose bit is `set`;
// `width` when there is none.
int nextBit(const uint64_t* row, int from, int width, bool set) {
  const int words = (width + kWordBits - 1) / kWordBits;
  int word = from / kWordBits;
  if (word >= words) return width;
  uint64_t bits = (set ? row[word] : ~row[word]) & (~uint64_t{0} << (from % kWordBits));
  while (bits == 0) {
    if (++word == words) return width;
    bits = set ? row[word] : ~row[word];
  }
  return std::min(width, word * kWordBits + std::countr_zero(bits));
}

}  // namespace

std::string describe(const Config& c) {
  return std::to_string(c.num) + "/" + std::to_string(c.den) + ", " + std::to_string(c.angle) +
         " degrees";
}

text::qfn::Pixel pixelOf(const Config& config, int u, int v) {
  return mapPoint(config, text::qfn::turnOf(config.angle), u, v);
}

void GlyphModel::draw(const GlyphShape& shape, const Config& config) {
  config_ = config;
  turn_ = text::qfn::turnOf(config.angle);
  int minX = INT_MAX, minY = INT_MAX, maxX = INT_MIN, maxY = INT_MIN;
  points_.clear();
  for (const Contour& c : shape.contours())
    for (const GridPoint& g : c) {
      const text::qfn::Pixel p = mapPoint(config_, turn_, g.u, g.v);
      points_.push_back(p);
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
    }
  if (points_.empty()) minX = maxX = minY = maxY = 0;
  originX_ = minX;
  originY_ = minY;
  width_ = maxX - minX + 1;
  height_ = maxY - minY + 1;
  words_ = (width_ + kWordBits - 1) / kWordBits;
  outline_.assign(static_cast<size_t>(words_) * height_, 0);
  size_t at = 0;
  for (const Contour& c : shape.contours()) {
    const text::qfn::Pixel first = points_[at];
    plot(first.x - originX_, first.y - originY_);
    for (size_t k = 1; k < c.size(); ++k) {
      const text::qfn::Pixel a = points_[at + k - 1], b = points_[at + k];
      basic::detail::walkLine({a.x - originX_, a.y - originY_}, {b.x - originX_, b.y - originY_},
                              [this](int x, int y) { plot(x, y); });
    }
    at += c.size();
  }
  findSpans();
  joinSpans();
  describeRegions(shape);
}

void GlyphModel::plot(int x, int y) {
  outline_[static_cast<size_t>(y) * words_ + x / kWordBits] |= uint64_t{1} << (x % kWordBits);
}

bool GlyphModel::outlineAt(int x, int y) const {
  return (outline_[static_cast<size_t>(y) * words_ + x / kWordBits] >> (x % kWordBits)) & 1;
}

void GlyphModel::findSpans() {
  spans_.clear();
  rowStart_.assign(static_cast<size_t>(height_) + 1, 0);
  for (int y = 0; y < height_; ++y) {
    rowStart_[static_cast<size_t>(y)] = spans_.size();
    const uint64_t* row = &outline_[static_cast<size_t>(y) * words_];
    for (int x = nextBit(row, 0, width_, false); x < width_;) {
      const int end = nextBit(row, x, width_, true);
      spans_.push_back({x, end - 1, 0});
      x = nextBit(row, end, width_, false);
    }
  }
  rowStart_[static_cast<size_t>(height_)] = spans_.size();
}

// Spans of neighbouring rows that share a column are one region (PAINT
// spreads up and down, never diagonally).
void GlyphModel::joinSpans() {
  parent_.resize(spans_.size());
  std::iota(parent_.begin(), parent_.end(), 0);
  for (int y = 1; y < height_; ++y) {
    size_t i = rowStart_[static_cast<size_t>(y) - 1], j = rowStart_[static_cast<size_t>(y)];
    const size_t iEnd = j, jEnd = rowStart_[static_cast<size_t>(y) + 1];
    while (i < iEnd && j < jEnd) {
      const Span &a = spans_[i], &b = spans_[j];
      if (a.first <= b.last && b.first <= a.last) {
        const int ra = find(parent_, static_cast<int>(i)), rb = find(parent_, static_cast<int>(j));
        parent_[static_cast<size_t>(std::max(ra, rb))] = std::min(ra, rb);
      }
      if (a.last < b.last) {
        ++i;
      } else {
        ++j;
      }
    }
  }
}

void GlyphModel::describeRegions(const GlyphShape& shape) {
  struct Tally {
    int area = 0;
    long ink = 0;  // pixels voting for each place
    long hole = 0;
    long exterior = 0;
    bool thick = false;
    bool edge = false;
  };
  std::vector<Tally> tally(spans_.size());
  const double k = static_cast<double>(config_.den) / config_.num;
  const double det = turn_.C * turn_.C + turn_.S * turn_.S;
  std::vector<uint64_t> blocked(static_cast<size_t>(words_));
  for (int y = 0; y < height_; ++y) {
    // Pixels whose upper or lower neighbour is outline or off the model.
    for (int w = 0; w < words_; ++w) {
      const auto at = [&](int row) {
        return row < 0 || row >= height_ ? ~uint64_t{0}
                                         : outline_[static_cast<size_t>(row) * words_ + w];
      };
      blocked[static_cast<size_t>(w)] = at(y - 1) | at(y + 1);
    }
    for (size_t s = rowStart_[static_cast<size_t>(y)]; s < rowStart_[static_cast<size_t>(y) + 1];
         ++s) {
      const Span& span = spans_[s];
      Tally& t = tally[static_cast<size_t>(find(parent_, static_cast<int>(s)))];
      const int length = span.last - span.first + 1;
      t.area += length;
      t.edge = t.edge || y == 0 || y == height_ - 1 || span.first == 0 || span.last == width_ - 1;
      // A free pixel inside the span with both vertical neighbours free.
      if (!t.thick && length >= 3)
        t.thick = nextBit(blocked.data(), span.first + 1, span.last, false) < span.last;
      // Upright glyphs have no point left of or above their origin.
      const int den = config_.angle == 0 ? 1 : config_.den;
      const double a = centreOf(originX_ + (span.first + span.last) / 2, den) * k;
      const double c = centreOf(originY_ + y, den) * k;
      const GlyphShape::Place place =
          config_.angle == 0
              ? shape.placeAt(a, c)
              : shape.placeAt((a * turn_.C - c * turn_.S) / det, (a * turn_.S + c * turn_.C) / det);
      (place == GlyphShape::Place::Ink    ? t.ink
       : place == GlyphShape::Place::Hole ? t.hole
                                          : t.exterior) += length;
    }
  }
  // Number the regions from 1: those that must be filled, then the rest.
  std::vector<int> idOfRoot(spans_.size(), -1);
  regions_.assign(1, Region{});
  for (int pass = 0; pass < 2; ++pass)
    for (size_t s = 0; s < spans_.size(); ++s) {
      if (parent_[s] != static_cast<int>(s) || idOfRoot[s] >= 0) continue;
      const Tally& t = tally[s];
      const bool ink = !t.edge && t.ink > t.hole + t.exterior;
      const bool hole = !t.edge && !ink && t.hole > t.exterior;
      const Region r{t.area, ink, hole, !t.edge && t.thick, t.edge};
      if (r.mustFill() != (pass == 0)) continue;
      idOfRoot[s] = static_cast<int>(regions_.size());
      regions_.push_back(r);
    }
  mustFill_ = 0;
  for (const Region& r : regions_) mustFill_ += r.mustFill() ? 1 : 0;
  for (size_t s = 0; s < spans_.size(); ++s)
    spans_[s].region = idOfRoot[static_cast<size_t>(find(parent_, static_cast<int>(s)))];
}

const GlyphModel::Span* GlyphModel::spanAt(int x, int y) const {
  const auto first = spans_.begin() + static_cast<long>(rowStart_[static_cast<size_t>(y)]);
  const auto last = spans_.begin() + static_cast<long>(rowStart_[static_cast<size_t>(y) + 1]);
  const auto it =
      std::upper_bound(first, last, x, [](int px, const Span& s) { return px < s.first; });
  if (it == first) return nullptr;
  const Span& s = *(it - 1);
  return x <= s.last ? &s : nullptr;
}

int GlyphModel::regionAt(int x, int y) const {
  const Span* s = spanAt(x, y);
  return s ? s->region : -1;
}

Landing GlyphModel::land(int u, int v) const {
  const text::qfn::Pixel p = mapPoint(config_, turn_, u, v);
  const int x = p.x - originX_, y = p.y - originY_;
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  const Span* s = spanAt(x, y);
  if (s == nullptr) return {};
  const Region& r = region(s->region);
  if (r.outside) return {Landing::Outside, s->region};
  if (r.ink) return {Landing::Ink, s->region};
  return {r.mustStayEmpty() ? Landing::Hole : Landing::Nothing, s->region};
}

}  // namespace mq::fontc
