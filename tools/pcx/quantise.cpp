// Palette choice by median cut refined by a few k-means rounds, both over
// the picture's colour histogram, with each colour snapped to what the mode
// can show; nearest-colour mapping with optional error diffusion.
#include "tools/pcx/quantise.hpp"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <map>

namespace mq::tools {
namespace {

// The palette is worked out on the picture's distinct colours, weighted by their pixel counts, so
// the search does not visit each pixel again. choosePalette keeps those colours if they fit and
// the mode can show them; otherwise it averages boxes of them, snaps the averages and refines the
// result. mapToPalette then visits the pixels in row order, because dithering carries error
// forward. quantiseFor joins the two steps and picks the snap function, or the fixed colours, by
// mode.
struct Weighted {
  Rgb colour;
  uint32_t count;
};

// Green differences weigh most and blue least: 10 steps of green cost 400, 10 of blue 200. The
// largest result, 585225, is far below nearest's starting value, so some entry always beats it.
int distance2(Rgb a, int r, int g, int b) {
  const int dr = a.r - r, dg = a.g - g, db = a.b - b;
  return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

int luminance(Rgb c) { return 299 * c.r + 587 * c.g + 114 * c.b; }

size_t nearest(const std::vector<Rgb>& palette, int r, int g, int b) {
  size_t best = 0;
  int bestDistance = INT32_MAX;
  for (size_t i = 0; i < palette.size(); ++i) {
    const int d = distance2(palette[i], r, g, b);
    // The strict comparison gives a tie to the lower index, which keeps the mapping repeatable.
    if (d < bestDistance) {
      bestDistance = d;
      best = i;
    }
  }
  return best;
}

std::vector<Weighted> histogram(const RgbImage& image) {
  // The ordered map yields colours by red, then green, then blue, so the later steps start from
  // the same order on every run.
  std::map<uint32_t, uint32_t> counts;
  for (size_t i = 0; i + 2 < image.rgb.size(); i += 3) {
    ++counts[uint32_t{image.rgb[i]} << 16 | uint32_t{image.rgb[i + 1]} << 8 | image.rgb[i + 2]];
  }
  std::vector<Weighted> colours;
  for (auto [key, count] : counts) {
    colours.push_back({{static_cast<uint8_t>(key >> 16), static_cast<uint8_t>(key >> 8),
                        static_cast<uint8_t>(key)},
                       count});
  }
  return colours;
}

Rgb mean(const std::vector<Weighted>& colours, size_t begin, size_t end) {
  double r = 0, g = 0, b = 0, n = 0;
  for (size_t i = begin; i < end; ++i) {
    r += colours[i].colour.r * static_cast<double>(colours[i].count);
    g += colours[i].colour.g * static_cast<double>(colours[i].count);
    b += colours[i].colour.b * static_cast<double>(colours[i].count);
    n += colours[i].count;
  }
  // A picture without pixels leaves one empty box, which must not lead to a division by zero.
  if (n == 0) return {};
  return {static_cast<uint8_t>(std::lround(r / n)), static_cast<uint8_t>(std::lround(g / n)),
          static_cast<uint8_t>(std::lround(b / n))};
}

// Median cut: split the box with the widest channel range at its weighted median.
std::vector<Rgb> medianCut(std::vector<Weighted> colours, int count) {
  // A half-open range of the colours vector. The boxes never overlap, and each sort stays inside
  // one box, so the ranges of the others remain valid.
  struct Box {
    size_t begin, end;
  };
  std::vector<Box> boxes{{0, colours.size()}};
  auto channel = [](const Rgb& c, int k) { return k == 0 ? c.r : k == 1 ? c.g : c.b; };
  while (static_cast<int>(boxes.size()) < count) {
    int bestBox = -1, bestChannel = 0, bestRange = 0;
    for (size_t i = 0; i < boxes.size(); ++i) {
      if (boxes[i].end - boxes[i].begin < 2) continue;
      for (int k = 0; k < 3; ++k) {
        int lo = 255, hi = 0;
        for (size_t j = boxes[i].begin; j < boxes[i].end; ++j) {
          lo = std::min<int>(lo, channel(colours[j].colour, k));
          hi = std::max<int>(hi, channel(colours[j].colour, k));
        }
        // Ties go to the earlier box, and within a box to red before green before blue.
        if (hi - lo > bestRange) {
          bestRange = hi - lo;
          bestBox = static_cast<int>(i);
          bestChannel = k;
        }
      }
    }
    // The histogram's colours are distinct, so any box of two or more has a range above 0. Getting
    // here means each box is down to one colour, and the palette stays smaller than count.
    if (bestBox < 0) break;
    Box box = boxes[static_cast<size_t>(bestBox)];
    std::sort(colours.begin() + static_cast<long>(box.begin),
              colours.begin() + static_cast<long>(box.end),
              [&](const Weighted& a, const Weighted& b) {
                return channel(a.colour, bestChannel) < channel(b.colour, bestChannel);
              });
    uint64_t total = 0, half = 0;
    for (size_t j = box.begin; j < box.end; ++j) total += colours[j].count;
    size_t split = box.begin + 1;
    // The loop stops short of the last colour, so both halves keep at least one. Counts 5, 1, 1, 1
    // split after the first colour, as 5 is already over half of 8; counts 1, 1, 6 split before
    // the last.
    for (size_t j = box.begin; j + 1 < box.end; ++j) {
      half += colours[j].count;
      split = j + 1;
      if (half * 2 >= total) break;
    }
    boxes[static_cast<size_t>(bestBox)] = {box.begin, split};
    boxes.push_back({split, box.end});
  }
  std::vector<Rgb> palette;
  for (const Box& box : boxes) palette.push_back(mean(colours, box.begin, box.end));
  return palette;
}

// Different averages can snap to the same colour: for the EGA, 80 and 90 both become 85. The first
// of each is kept in its place, so the palette may shrink but never grows.
void snapAndDeduplicate(std::vector<Rgb>& palette, const SnapColour& snap) {
  std::vector<Rgb> unique;
  for (Rgb c : palette) {
    const Rgb s = snap(c);
    if (std::find(unique.begin(), unique.end(), s) == unique.end()) unique.push_back(s);
  }
  palette = unique;
}

// Lloyd rounds: every colour to its nearest entry, every entry to the mean of its colours.
void refine(std::vector<Rgb>& palette, const std::vector<Weighted>& colours,
            const SnapColour& snap) {
  // The fixed number of rounds bounds the work without a test for convergence. Snapping at the end
  // of each round makes the next one assign colours to entries the mode can really show.
  constexpr int kRounds = 6;
  for (int round = 0; round < kRounds; ++round) {
    std::vector<std::array<double, 4>> sums(palette.size(), {0, 0, 0, 0});
    for (const Weighted& w : colours) {
      auto& s = sums[nearest(palette, w.colour.r, w.colour.g, w.colour.b)];
      s[0] += w.colour.r * static_cast<double>(w.count);
      s[1] += w.colour.g * static_cast<double>(w.count);
      s[2] += w.colour.b * static_cast<double>(w.count);
      s[3] += w.count;
    }
    for (size_t i = 0; i < palette.size(); ++i) {
      // An entry that is nearest to no colour keeps its value, as it has no mean to move to.
      if (sums[i][3] == 0) continue;
      palette[i] = {static_cast<uint8_t>(std::lround(sums[i][0] / sums[i][3])),
                    static_cast<uint8_t>(std::lround(sums[i][1] / sums[i][3])),
                    static_cast<uint8_t>(std::lround(sums[i][2] / sums[i][3]))};
    }
    snapAndDeduplicate(palette, snap);
  }
}

uint8_t snapLevel(uint8_t v, int step) {
  // With a step of 85, 127 goes down to 85 and 128 goes up to 170.
  return static_cast<uint8_t>(std::lround(static_cast<double>(v) / step) * step);
}

}  // namespace

Rgb snapToEga(Rgb c) { return {snapLevel(c.r, 85), snapLevel(c.g, 85), snapLevel(c.b, 85)}; }

Rgb snapToDac(Rgb c) {
  auto level = [](uint8_t v) {
    const int six = static_cast<int>(std::lround(v * 63.0 / 255.0));
    // Repeating the top two bits at the bottom spreads the levels over the full range: level 32
    // becomes 130, and 130 goes back to level 32. Colours already snapped therefore stay put,
    // which choosePalette's exact test relies on.
    return static_cast<uint8_t>(six << 2 | six >> 4);
  };
  return {level(c.r), level(c.g), level(c.b)};
}

std::vector<Rgb> choosePalette(const RgbImage& image, int count, const SnapColour& snap) {
  const std::vector<Weighted> colours = histogram(image);
  std::vector<Rgb> palette;
  const bool exact = static_cast<int>(colours.size()) <= count &&
                     std::all_of(colours.begin(), colours.end(),
                                 [&](const Weighted& w) { return snap(w.colour) == w.colour; });
  if (exact) {
    for (const Weighted& w : colours) palette.push_back(w.colour);
  } else {
    palette = medianCut(colours, count);
    snapAndDeduplicate(palette, snap);
    refine(palette, colours, snap);
  }
  // Sorting must come before the mapping, since a colour's position here is the pixel value
  // written for it.
  std::stable_sort(palette.begin(), palette.end(),
                   [](Rgb a, Rgb b) { return luminance(a) < luminance(b); });
  return palette;
}

IndexedImage mapToPalette(const RgbImage& image, const std::vector<Rgb>& palette, bool dither) {
  IndexedImage out{
      image.width, image.height,
      std::vector<uint8_t>(static_cast<size_t>(image.width) * static_cast<size_t>(image.height)),
      palette};
  // The error still to spread, for this row and the next, per component.
  std::vector<std::array<int, 3>> thisRow(static_cast<size_t>(image.width) + 2, {0, 0, 0});
  // A pixel's error is kept at x + 1. The spare column at each end takes what spreads past the
  // picture's edges, so the inner loop needs no edge tests.
  std::vector<std::array<int, 3>> nextRow = thisRow;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const Rgb c = image.at(x, y);
      const auto& e = thisRow[static_cast<size_t>(x) + 1];
      // Errors are stored in sixteenths and divided only here: an error of 10 passed to the right
      // is held as 70 and adds 4.
      const int r = std::clamp(c.r + e[0] / 16, 0, 255);
      const int g = std::clamp(c.g + e[1] / 16, 0, 255);
      const int b = std::clamp(c.b + e[2] / 16, 0, 255);
      const size_t index = nearest(palette, r, g, b);
      out.pixels[static_cast<size_t>(y) * static_cast<size_t>(image.width) +
                 static_cast<size_t>(x)] = static_cast<uint8_t>(index);
      if (!dither) continue;
      // The error is measured from the clamped value, so it cannot pile up beyond what a component
      // can hold.
      const std::array<int, 3> error = {r - palette[index].r, g - palette[index].g,
                                        b - palette[index].b};
      for (int k = 0; k < 3; ++k) {
        // The shares 7, 3, 5 and 1 add up to 16, so the whole error is passed on, and only to
        // pixels not yet mapped.
        thisRow[static_cast<size_t>(x) + 2][k] += error[k] * 7;
        nextRow[static_cast<size_t>(x)][k] += error[k] * 3;
        nextRow[static_cast<size_t>(x) + 1][k] += error[k] * 5;
        nextRow[static_cast<size_t>(x) + 2][k] += error[k];
      }
    }
    thisRow.swap(nextRow);
    // After the swap nextRow holds the errors of the finished row, which would be added a second
    // time if they were not cleared.
    std::fill(nextRow.begin(), nextRow.end(), std::array<int, 3>{0, 0, 0});
  }
  return out;
}

IndexedImage quantiseFor(const RgbImage& image, PcxMode mode, const std::vector<Rgb>& fixedColours,
                         bool dither) {
  const PcxModeInfo& info = modeInfo(mode);
  std::vector<Rgb> palette;
  switch (mode) {
    case PcxMode::Ega640x350:
      palette = choosePalette(image, info.colours, snapToEga);
      break;
    case PcxMode::Vga640x480:
    case PcxMode::Vga320x200:
      palette = choosePalette(image, info.colours, snapToDac);
      break;
    default:
      // These colours are used unsorted and unsnapped, because their order is that of the mode's
      // pixel values.
      palette = fixedColours;
      break;
  }
  return mapToPalette(image, palette, dither);
}

}  // namespace mq::tools
