// An emulated VGA machine in the EGA 640 x 350 mode on which the font tool
// draws single glyphs through the toolkit (DrawQfnText, DrawGfnGlyph) and
// BASIC's LINE, PSET and PAINT, then reads the pixels back over the bus.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "pc/run.hpp"

namespace mq::fontc {

struct Rect {
  int x = 0;  // a multiple of 8
  int y = 0;
  int width = 0;
  int height = 0;
  bool contains(int px, int py) const {
    return px >= x && py >= y && px < x + width && py < y + height;
  }
};

// The colours of a rectangle of the screen.
struct Raster {
  Rect rect;
  std::vector<uint8_t> colour;  // row by row
  uint8_t at(int px, int py) const {
    return colour[static_cast<size_t>((py - rect.y) * rect.width + (px - rect.x))];
  }
};

class GlyphCanvas {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 350;
  static constexpr int kInk = 15;

  GlyphCanvas();
  GlyphCanvas(const GlyphCanvas&) = delete;
  GlyphCanvas& operator=(const GlyphCanvas&) = delete;

  // Loads the glyph data of codes 32 onward into the run's font tables.
  void setQfnGlyphs(const std::vector<std::string>& glyphs);
  void setGfnGlyphs(const std::vector<std::string>& glyphs);

  void clear(const Rect& rect);
  // One QFN character in colour 15 as DrawQfnText draws it, with or without fills.
  void drawQfn(int code, int x, int y, int angle, int num, int den, bool fill);
  // One GFN character in colour 15, upright.
  void drawGfn(int code, int x, int y, double scale);
  // Plane 0 only is enough when everything drawn is colour 15 on 0.
  Raster read(const Rect& rect, bool allPlanes = false);

 private:
  pc::Machine machine_;
  pc::Run run_;
  pc::RunScope scope_;
};

}  // namespace mq::fontc
