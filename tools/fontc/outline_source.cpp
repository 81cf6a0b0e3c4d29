// The FreeType side of the font tool: opening a face, monochrome hinted
// bitmaps for the box fonts, unhinted outlines flattened into polygons for
// the outline fonts.
// Depends on: FreeType, host/ for the PC's character set.
#include "tools/fontc/outline_source.hpp"

#include <ft2build.h>
#include <unistd.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>

#include "host/cp437.hpp"

namespace mq::fontc {

namespace {

// Quadratic and cubic arcs are cut into pieces about this long (em units).
constexpr double kFlatteningStep = 2.0;
// The cap outweighs the step on long arcs: a length of 100 units asks for 50 pieces and gets 16.
constexpr int kMaxPieces = 16;

// State handed to the FreeType callbacks through their void pointer. FreeType passes an arc's
// control and end points but not its start, so current keeps the last point added.
struct Flattener {
  Outline* outline = nullptr;
  double unit = 1.0;  // FreeType 26.6 units per em unit
  PointF current;

  PointF point(const FT_Vector* v) const {
    return {static_cast<double>(v->x) / unit, static_cast<double>(v->y) / unit};
  }
  // Needs an open contour, so moveTo must have run first: back() on an empty list is undefined.
  void add(PointF p) {
    outline->contours.back().push_back(p);
    current = p;
  }
  // Measures the two legs of the control polygon, which together are never shorter than the arc.
  // Legs of 3 and 4 units give 7 / 2, rounded up to 4 pieces; the lower bound of 1 keeps the end
  // point of an arc without length.
  static int pieces(PointF a, PointF b, PointF c) {
    const double length = std::hypot(b.x - a.x, b.y - a.y) + std::hypot(c.x - b.x, c.y - b.y);
    return std::clamp(static_cast<int>(std::ceil(length / kFlatteningStep)), 1, kMaxPieces);
  }
};

int moveTo(const FT_Vector* to, void* user) {
  auto& f = *static_cast<Flattener*>(user);
  f.outline->contours.emplace_back();
  f.add(f.point(to));
  return 0;
}

int lineTo(const FT_Vector* to, void* user) {
  auto& f = *static_cast<Flattener*>(user);
  f.add(f.point(to));
  return 0;
}

int conicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
  auto& f = *static_cast<Flattener*>(user);
  // The start is copied because add() moves current while the loop still needs the old value.
  const PointF a = f.current, b = f.point(control), c = f.point(to);
  const int n = Flattener::pieces(a, b, c);
  // Starts at 1 because the start point is already in the contour. At i = n, t is exactly 1, so
  // the arc ends exactly on c.
  for (int i = 1; i <= n; ++i) {
    const double t = static_cast<double>(i) / n, u = 1 - t;
    f.add(
        {u * u * a.x + 2 * u * t * b.x + t * t * c.x, u * u * a.y + 2 * u * t * b.y + t * t * c.y});
  }
  return 0;
}

int cubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
  auto& f = *static_cast<Flattener*>(user);
  const PointF a = f.current, b = f.point(c1), c = f.point(c2), d = f.point(to);
  const int n = std::min(kMaxPieces, Flattener::pieces(a, b, c) + Flattener::pieces(b, c, d));
  for (int i = 1; i <= n; ++i) {
    const double t = static_cast<double>(i) / n, u = 1 - t;
    f.add({u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
           u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y});
  }
  return 0;
}

}  // namespace

struct OutlineSource::Face {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  ~Face() {
    // The face goes first, because closing the library also frees the faces that belong to it. The
    // null checks cover a constructor that threw halfway.
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

OutlineSource::OutlineSource(const std::string& path) : face_(std::make_unique<Face>()) {
  if (FT_Init_FreeType(&face_->library) != 0) throw FontError("FreeType could not start");
  if (FT_New_Face(face_->library, path.c_str(), 0, &face_->face) != 0) {
    // FreeType does not say why; a file that cannot be read says it itself.
    if (::access(path.c_str(), R_OK) != 0)
      throw FontError("cannot open " + path + ": " + std::strerror(errno));
    throw FontError(path + ": not a font FreeType reads");
  }
  if (!FT_IS_SCALABLE(face_->face)) throw FontError("\"" + path + "\" is not an outline font");
}

OutlineSource::~OutlineSource() = default;

bool OutlineSource::has(char32_t character) const {
  return FT_Get_Char_Index(face_->face, character) != 0;
}

Bitmap OutlineSource::bitmap(char32_t character, int pixelSize) const {
  FT_Face face = face_->face;
  // This changes the shared face although the method is const, and each load overwrites the face's
  // glyph slot, so calls on one source must not overlap between threads.
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
  const FT_UInt index = FT_Get_Char_Index(face, character);
  if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME) != 0) {
    throw FontError("FreeType could not render character U+" + std::to_string(character));
  }
  const FT_Bitmap& b = face->glyph->bitmap;
  Bitmap out;
  out.width = static_cast<int>(b.width);
  out.rows = static_cast<int>(b.rows);
  out.left = face->glyph->bitmap_left;
  out.top = face->glyph->bitmap_top;
  out.bits.resize(static_cast<size_t>(out.width * out.rows));
  for (int y = 0; y < out.rows; ++y) {
    const unsigned char* row = b.buffer + y * b.pitch;
    for (int x = 0; x < out.width; ++x) {
      // The leftmost pixel is the highest bit of its byte: x = 10 reads byte 1 shifted right by 5.
      out.bits[static_cast<size_t>(y * out.width + x)] = (row[x / 8] >> (7 - x % 8)) & 1;
    }
  }
  return out;
}

Outline OutlineSource::outline(char32_t character, int em) const {
  FT_Face face = face_->face;
  const FT_UInt index = FT_Get_Char_Index(face, character);
  if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
    throw FontError("FreeType could not load character U+" + std::to_string(character));
  }
  Outline out;
  // Unscaled loading yields font design units. With 2048 of them to the em and em = 52, unit is
  // about 39.4 and x = 1024 becomes 26.
  Flattener flattener{&out, static_cast<double>(face->units_per_EM) / em, {}};
  out.advance = static_cast<double>(face->glyph->metrics.horiAdvance) / flattener.unit;
  if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return out;
  FT_Outline_Funcs funcs{};
  funcs.move_to = moveTo;
  funcs.line_to = lineTo;
  funcs.conic_to = conicTo;
  funcs.cubic_to = cubicTo;
  FT_Outline_Decompose(&face->glyph->outline, &funcs, &flattener);
  // A contour that came back to its start holds that point twice. Comparing doubles for equality
  // works because both were converted from the same integers.
  for (auto& contour : out.contours) {
    if (contour.size() > 1 && contour.front().x == contour.back().x &&
        contour.front().y == contour.back().y) {
      contour.pop_back();
    }
  }
  return out;
}

char32_t cp437ToUnicode(int code) {
  if (code < 128) return static_cast<char32_t>(code);
  return host::cp437Glyph(static_cast<uint8_t>(code));
}

}  // namespace mq::fontc
