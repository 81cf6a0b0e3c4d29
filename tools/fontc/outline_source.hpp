// An outline font opened through FreeType: monochrome bitmaps of glyphs at
// a pixel size, and glyph outlines flattened into closed polygons in units
// of a chosen em, with advance widths.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace mq::fontc {

struct FontError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Bitmap {
  int width = 0;
  int rows = 0;
  int left = 0;            // pixels from the pen to the first column
  int top = 0;             // pixels from the baseline up to the first row
  std::vector<bool> bits;  // row by row
  bool at(int x, int y) const { return bits[static_cast<size_t>(y * width + x)]; }
};

struct PointF {
  double x = 0;
  double y = 0;  // upward from the baseline
};

struct Outline {
  std::vector<std::vector<PointF>> contours;  // closed; the last point is not repeated
  double advance = 0;
};

class OutlineSource {
 public:
  // Throws FontError when the file is missing or not a font FreeType reads.
  explicit OutlineSource(const std::string& path);
  ~OutlineSource();
  OutlineSource(const OutlineSource&) = delete;
  OutlineSource& operator=(const OutlineSource&) = delete;

  // Whether the font maps the Unicode character to a glyph.
  bool has(char32_t character) const;
  // The hinted monochrome bitmap at a pixel size (the em in pixels).
  Bitmap bitmap(char32_t character, int pixelSize) const;
  // The unhinted outline, flattened, in units where the em is `em`.
  Outline outline(char32_t character, int em) const;

 private:
  struct Face;
  std::unique_ptr<Face> face_;
};

// The Unicode character of a code page 437 code.
char32_t cp437ToUnicode(int code);

}  // namespace mq::fontc
