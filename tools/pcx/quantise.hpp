// Turning a true-colour picture into the colours of a screen mode: a
// palette of the mode's size chosen from the colours the mode can show (the
// 64 EGA colours; the DAC's 6-bit levels; the fixed colours of the CGA and
// Hercules modes), and each pixel mapped to its nearest palette colour,
// optionally with Floyd-Steinberg error diffusion.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "tools/pcx/pcx_writer.hpp"

namespace mq::tools {

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;  // 3 bytes a pixel, row by row
  Rgb at(int x, int y) const {
    const size_t i =
        (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
  }
};

// The nearest colour a mode can show.
using SnapColour = std::function<Rgb(Rgb)>;
// Each component to 0, 85, 170 or 255.
Rgb snapToEga(Rgb c);
// Each component to the 8-bit value of its 6-bit DAC level (63 -> 255).
Rgb snapToDac(Rgb c);

// Up to `count` colours that represent the picture, each as snap gives it,
// ordered from dark to light; the picture's own colours when it has no more
// than `count` that snap leaves unchanged.
std::vector<Rgb> choosePalette(const RgbImage& image, int count, const SnapColour& snap);

// Each pixel as the index of the nearest palette colour.
IndexedImage mapToPalette(const RgbImage& image, const std::vector<Rgb>& palette, bool dither);

// The picture quantised for the mode; fixedColours are the colours of a
// mode without a palette of its own (CGA, Hercules), by index.
IndexedImage quantiseFor(const RgbImage& image, PcxMode mode, const std::vector<Rgb>& fixedColours,
                         bool dither);

}  // namespace mq::tools
