// Whole-number blocks, then a linear pass, one axis at a time: each axis's
// sampling in a table, the rows of the width's pass kept while the height's
// pass still needs them.
#include "host/sharp_scaling.hpp"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace mq::host {
namespace {

constexpr int kChannels = 3;
constexpr int kWeightBits = 8;
constexpr int kWeightOne = 1 << kWeightBits;
constexpr uint32_t kOpaque = 0xFF000000;

// The frame's length in whole-number blocks, then linearly to the target's:
// pixel centres line up, target x + 1/2 sitting at (x + 1/2) * blocks / target.
std::vector<SharpScaler::Tap> axisTaps(int frame, int target) {
  std::vector<SharpScaler::Tap> taps(static_cast<size_t>(std::max(0, target)));
  if (frame <= 0 || target <= 0) return taps;
  // A target smaller than the frame still gets blocks of one pixel. For 350 rows shown on 960 the
  // factor is 2, which makes 700 blocks.
  const int factor = std::max(1, target / frame);
  const int64_t blocks = int64_t{frame} * factor;
  for (int x = 0; x < target; ++x) {
    // The position in 1/256 of a block, less half a block because block b has its centre at b +
    // 1/2. For 350 to 960, x = 2 gives 5 * 700 * 256 / 1920 = 466, less 128 is 338: block 1,
    // weight 82.
    const int64_t centre =
        ((2 * int64_t{x} + 1) * blocks * kWeightOne) / (2 * int64_t{target}) - kWeightOne / 2;
    // Near the edges the centre falls outside the first or last block's centre (x = 0 above gives
    // -35); clamped, it shows the edge pixel alone.
    const int64_t at = std::clamp<int64_t>(centre, 0, (blocks - 1) * kWeightOne);
    const int64_t block = at >> kWeightBits;
    // Dividing by factor turns blocks back into frame pixels. Two blocks of the same pixel give
    // first == second, so a blend shows only where two pixels meet: block 1 above gives rows 0 and
    // 1, block 0 gives row 0 twice.
    taps[static_cast<size_t>(x)] = {static_cast<int>(block / factor),
                                    static_cast<int>(std::min(block + 1, blocks - 1) / factor),
                                    static_cast<int>(at & (kWeightOne - 1))};
  }
  return taps;
}

// Two 0x00RRGGBB pixels blended channel by channel, each rounded:
// (a * (256 - weight) + b * weight + 128) / 256, red and blue in one product.
uint32_t blend(uint32_t a, uint32_t b, uint32_t weight) {
  constexpr uint32_t kRedBlue = 0xFF00FF, kGreen = 0x00FF00;
  const uint32_t keep = kWeightOne - weight;
  // Red and blue each have 16 bits of room, and 255 * 256 + 128 still fits, so neither spills into
  // the other as long as weight is 0 to 256. The masks drop the fractions.
  const uint32_t redBlue = ((a & kRedBlue) * keep + (b & kRedBlue) * weight + 0x800080) >> 8;
  const uint32_t green = ((a & kGreen) * keep + (b & kGreen) * weight + 0x008000) >> 8;
  return (redBlue & kRedBlue) | (green & kGreen);
}

// The range of target positions whose taps touch [from, to) of the frame.
std::pair<int, int> touching(const std::vector<SharpScaler::Tap>& taps, int from, int to) {
  // Works because first and second never decrease along a table, so the positions touched form one
  // run. With 350 rows on 960, a change in row 1 alone gives {2, 6}: target rows 2 to 5.
  int first = 0;
  const int count = static_cast<int>(taps.size());
  while (first < count && taps[static_cast<size_t>(first)].second < from) ++first;
  int last = first;
  while (last < count && taps[static_cast<size_t>(last)].first < to) ++last;
  return {first, last};
}

}  // namespace

Size monitorSize(const pc::Frame& frame) {
  const int width = 2 * frame.width;
  return {width, width * 3 / 4};
}

pc::Frame scaleSharp(const pc::Frame& frame, Size target) {
  if (frame.width <= 0 || frame.height <= 0 || target.width <= 0 || target.height <= 0) return {};
  pc::Frame scaled;
  scaled.resize(target.width, target.height);
  SharpScaler({frame.width, frame.height}, target).scale(frame, scaled.rgb.data());
  return scaled;
}

// The tables hold indices into a frame of this size, and scale doesn't compare sizes: a frame
// passed to it must have the size given here.
SharpScaler::SharpScaler(Size frame, Size target)
    : frame_(frame),
      target_(target),
      columns_(axisTaps(frame.width, target.width)),
      rows_(axisTaps(frame.height, target.height)) {}

Rect SharpScaler::affected(const Rect& changed) const {
  if (changed.width <= 0 || changed.height <= 0) return {};
  const auto [left, right] = touching(columns_, changed.x, changed.x + changed.width);
  const auto [top, bottom] = touching(rows_, changed.y, changed.y + changed.height);
  // A change that lies wholly outside the frame touches no position and ends here as an empty
  // part.
  if (right <= left || bottom <= top) return {};
  return {left, top, right - left, bottom - top};
}

// Each target row of the part into rowOut(y), then rowDone(y, row).
template <typename RowOut, typename RowDone>
void SharpScaler::scaleRows(const pc::Frame& frame, const Rect& part, RowOut rowOut,
                            RowDone rowDone) const {
  // The part must be non-empty and inside the target, since the tables are read at its first and
  // last column without a check. Both scale methods return early on an empty size.
  const auto width = static_cast<size_t>(part.width);
  std::vector<uint32_t> source(static_cast<size_t>(frame.width));
  std::vector<uint32_t> upper(width), lower(width);
  // The frame rows held in upper and lower, -1 for none yet. The taps only move down the frame, so
  // a row is scaled in width at most once per call.
  int upperRow = -1, lowerRow = -1;
  const Tap* columns = columns_.data() + part.x;
  // The frame's columns the part reads.
  const auto firstColumn = static_cast<size_t>(columns[0].first);
  const auto lastColumn = static_cast<size_t>(columns[width - 1].second);
  // The width's pass over one row of the frame, inside the part.
  const auto across = [&](int row, std::vector<uint32_t>& into) {
    const uint8_t* in =
        &frame.rgb[(static_cast<size_t>(row) * source.size() + firstColumn) * kChannels];
    uint32_t* pixels = source.data();
    // Only the columns the part reads are unpacked; the rest of source holds no valid pixels, and
    // no tap of the part points there.
    for (size_t x = firstColumn; x <= lastColumn; ++x, in += kChannels)
      pixels[x] = (uint32_t{in[0]} << 16) | (uint32_t{in[1]} << 8) | in[2];
    uint32_t* out = into.data();
    for (size_t i = 0; i < width; ++i) {
      const Tap t = columns[i];
      out[i] = kOpaque | blend(pixels[t.first], pixels[t.second], static_cast<uint32_t>(t.weight));
    }
  };
  for (int y = part.y; y < part.y + part.height; ++y) {
    const Tap& t = rows_[static_cast<size_t>(y)];
    if (upperRow != t.first) {
      // The lower row of one blend is often the upper row of the next: in 350 to 960, target row 2
      // blends rows 0 and 1, and row 3 starts from row 1, so a swap replaces a new pass.
      if (lowerRow == t.first) {
        std::swap(upper, lower);
        std::swap(upperRow, lowerRow);
      } else {
        across(t.first, upper);
        upperRow = t.first;
      }
    }
    uint32_t* out = rowOut(y);
    // Blending a row with itself, or with weight 0, gives that row back exactly, so copying
    // changes no pixel and spares the lower row's pass.
    if (t.weight == 0 || t.second == t.first) {
      std::copy(upper.begin(), upper.end(), out);
    } else {
      if (lowerRow != t.second) {
        across(t.second, lower);
        lowerRow = t.second;
      }
      const auto weight = static_cast<uint32_t>(t.weight);
      const uint32_t* a = upper.data();
      const uint32_t* b = lower.data();
      for (size_t i = 0; i < width; ++i) out[i] = kOpaque | blend(a[i], b[i], weight);
    }
    rowDone(y, out);
  }
}

void SharpScaler::scale(const pc::Frame& frame, const Rect& part, uint32_t* pixels,
                        int pitch) const {
  if (part.width <= 0 || part.height <= 0) return;
  scaleRows(
      frame, part,
      [&](int y) {
        // The pitch counts bytes, not pixels, hence the step through a byte pointer. Subtracting
        // part.y puts the part's top row at pixels[0].
        return reinterpret_cast<uint32_t*>(reinterpret_cast<uint8_t*>(pixels) +
                                           static_cast<ptrdiff_t>(y - part.y) * pitch);
      },
      [](int, const uint32_t*) {});
}

void SharpScaler::scale(const pc::Frame& frame, uint8_t* rgb) const {
  if (target_.width <= 0 || target_.height <= 0) return;
  // One line serves all rows: rowOut hands out the same buffer each time, and rowDone must pack it
  // into rgb before the next row overwrites it. The caller provides width * height * 3 bytes.
  std::vector<uint32_t> line(static_cast<size_t>(target_.width));
  scaleRows(
      frame, {0, 0, target_.width, target_.height}, [&](int) { return line.data(); },
      [&](int y, const uint32_t* row) {
        uint8_t* out =
            rgb + static_cast<size_t>(y) * static_cast<size_t>(target_.width) * kChannels;
        for (int x = 0; x < target_.width; ++x, out += kChannels) {
          out[0] = static_cast<uint8_t>(row[x] >> 16);
          out[1] = static_cast<uint8_t>(row[x] >> 8);
          out[2] = static_cast<uint8_t>(row[x]);
        }
      });
}

}  // namespace mq::host
