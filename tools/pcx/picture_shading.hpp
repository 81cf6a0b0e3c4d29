// Tools for drawing the demonstration's pictures in 16 colours: a canvas of
// palette indexes, the 16 colours of the EGA default palette, smooth value
// noise from a fixed seed (the same picture on every run), and ordered
// dithering between the colours of a ramp, as period paint programs shaded.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/pcx/pcx_writer.hpp"

namespace mq::tools {

constexpr int kPictureWidth = 640;
constexpr int kPictureHeight = 350;

// A 640 x 350 picture of palette indexes with its palette.
struct Canvas {
  IndexedImage image;
  explicit Canvas(std::vector<Rgb> palette);
  void set(int x, int y, uint8_t index);
  uint8_t get(int x, int y) const { return image.at(x, y); }
  bool inside(int x, int y) const {
    return x >= 0 && y >= 0 && x < image.width && y < image.height;
  }
};

// The EGA's 16 default colours, each component 0, 85, 170 or 255.
std::vector<Rgb> egaDefaultColours();

// The 4 x 4 Bayer threshold of a pixel, in (0, 1).
double bayerThreshold(int x, int y);
// The colour of a ramp (dark to light) for a shade t in [0, 1], dithered by
// the pixel's Bayer threshold between the two nearest steps.
uint8_t ditherRamp(const std::vector<uint8_t>& ramp, double t, int x, int y);

// Value noise in [0, 1]: smooth, repeatable, different for each seed.
double valueNoise(double x, double y, uint32_t seed);
// Noise summed over octaves of halving size and weight, in [0, 1].
double fractalNoise(double x, double y, int octaves, uint32_t seed);
// A repeatable number in [0, 1) for integer coordinates.
double hashUnit(int x, int y, uint32_t seed);

}  // namespace mq::tools
