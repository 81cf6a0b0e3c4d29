// Module OUTLTEXT: loading QFN outline fonts into QfnGlyph / QfnWidth /
// QfnHeight through 512-byte random-access blocks, and drawing glyphs with
// BASIC's PSET (pen moves), LINE (outline segments) and PAINT (fills, kept
// inside each glyph's box).
// Depends on: the BASIC run time (files, graphics, numbers), text/glyph_fill,
// VideoData (video/).
#include "text/outltext.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "basic/files.hpp"
#include "basic/graphics.hpp"
#include "basic/numbers.hpp"
#include "basic/screen_state.hpp"
#include "basic/strings.hpp"
#include "text/glyph_fill.hpp"
#include "video/video_data.hpp"

namespace mq::text {

namespace {

using video::VideoData;

constexpr int kIndexOfG = 72;  // code 103
constexpr int kBlockSize = 512;
// Glyph data positions (from 1): the advance, an unused byte, the outline.
constexpr size_t kOutlineStart = 2;

// 11/630 stands for (22/7) / 180; the vertical components shrink by 0.7.
constexpr float kDegreeDivisor = 630.0f;
constexpr float kVerticalShrink = 0.7f;

int currentFont() { return VideoData[video::kSlotQfnCurrentFont]; }
using basic::byteAt;

// The random-access reader of the loader: 512-byte records, a position p
// from 1 in the current block, and the signed count of bytes still to come.
class BlockReader {
 public:
  BlockReader(int file, int32_t fileSize) : file_(file), count_(basic::Wrap16(fileSize)) {
    basic::Field(file_, {{kBlockSize, &block_}});
  }
  bool bytesRemain() const { return count_ > 0 || p_ <= count_ + kBlockSize; }
  uint8_t nextByte() {
    if (p_ > kBlockSize) nextBlock();
    const auto at = static_cast<size_t>(p_ - 1);
    const uint8_t b = at < block_.size() ? byteAt(block_, at) : 0;
    ++p_;
    return b;
  }
  // n bytes from p; a run past the block's end continues at the start of
  // the next block (one boundary at most). Bytes beyond the end of the file
  // are not taken, so a record that the file cuts off comes out shorter.
  std::string take(int32_t n) {
    if (p_ > kBlockSize) nextBlock();
    if (n + p_ > kBlockSize + 1) {
      std::string bytes = validPart(p_, kBlockSize + 1 - p_);
      const int32_t rest = p_ + n - (kBlockSize + 1);
      nextBlock();
      bytes += validPart(1, rest);
      p_ = rest + 1;
      return bytes;
    }
    std::string bytes = validPart(p_, n);
    p_ += n;
    return bytes;
  }

 private:
  std::string validPart(int32_t from, int32_t length) const {
    const auto held = static_cast<int32_t>(block_.size());
    const int32_t end = std::min({kBlockSize, count_ + kBlockSize, held});
    if (from > held) return {};
    const int32_t usable = std::clamp<int32_t>(end - from + 1, 0, length);
    return block_.substr(static_cast<size_t>(from - 1), static_cast<size_t>(usable));
  }
  void nextBlock() {
    ++blockNumber_;
    basic::Get(file_, blockNumber_);
    p_ = 1;
    count_ -= kBlockSize;
  }

  int file_;
  int32_t count_;
  int32_t blockNumber_ = 0;
  int32_t p_ = kBlockSize + 1;
  std::string block_;
};

int16_t heightOfG(const std::string& g) {
  int height = 0;
  for (size_t i = kOutlineStart; i + 1 < g.size() && qfn::isOutline(byteAt(g, i)); i += 2) {
    height = std::max(height, byteAt(g, i + 1) & 0x7F);
  }
  return static_cast<int16_t>(height);
}

int scaled(int units, int num, int den) { return basic::IntDiv(basic::Wrap16(num * units), den); }

// How a glyph's grid points become pixels: upright or turned.
struct Upright {
  int x, y, num, den;
  qfn::Pixel operator()(int u, int v) const { return qfn::uprightPixel(x, y, u, v, num, den); }
};

struct Turned {
  int x, y, num, den;
  qfn::Turn turn;
  qfn::Pixel operator()(int u, int v) const { return qfn::turnedPixel(x, y, u, v, num, den, turn); }
};

basic::Coord coordOf(qfn::Pixel p) { return basic::Coord(p.x, p.y); }

// Draws the outline pairs from position 3 on, and answers where the fill
// part begins. The box grows by every point the outline's lines join, the
// point a first line starts from included.
template <class Transform>
size_t drawOutline(const std::string& g, int colour, const Transform& toPixel, GlyphBox& box) {
  size_t i = kOutlineStart;
  for (; i + 1 < g.size(); i += 2) {
    const uint8_t a = byteAt(g, i);
    const uint8_t b = byteAt(g, i + 1);
    if (qfn::isMove(a)) {
      const qfn::Pixel p = toPixel(a - qfn::kMoveBase, b - qfn::kMoveBase);
      box.include(p.x, p.y);
      basic::Pset(coordOf(p), colour);
    } else if (qfn::isLine(a)) {
      if (box.empty()) {
        const basic::detail::Pixel from = basic::detail::lastPoint();
        box.include(from.x, from.y);
      }
      const qfn::Pixel p = toPixel(a, b);
      box.include(p.x, p.y);
      basic::LineTo(coordOf(p), colour);
    } else {
      break;
    }
  }
  return i;
}

// A glyph's fills are PAINTs kept inside its box: a seed that its outline
// fails to enclose at some scale or angle paints nothing.
template <class Transform>
void drawGlyph(const std::string& g, int colour, const Transform& toPixel) {
  if (g.size() <= kOutlineStart) return;
  GlyphBox box;
  size_t i = drawOutline(g, colour, toPixel, box);
  const bool fills = VideoData[video::kSlotQfnOutlineOnly] == 0;
  // Fill entries: two bytes, or three with a colour of their own; an entry
  // cut short by the end of the data is not used.
  while (i + 1 < g.size()) {
    const uint8_t a = byteAt(g, i);
    const uint8_t b = byteAt(g, i + 1);
    if (a >= qfn::kColourSeedBase) {
      if (i + 2 >= g.size()) break;
      if (fills) {
        paintWithin(box, coordOf(toPixel(a - qfn::kColourSeedBase, b - qfn::kColourSeedBase)),
                    byteAt(g, i + 2), colour);
      }
      i += 3;
    } else {
      if (fills)
        paintWithin(box, coordOf(toPixel(a - qfn::kSeedBase, b - qfn::kSeedBase)), colour, colour);
      i += 2;
    }
  }
}

const std::string* glyphOf(int code) {
  const int k = code - 31;
  auto& glyphs = QfnGlyph.table();
  if (!glyphs.holds(k, currentFont())) return nullptr;
  return &glyphs(k, currentFont());
}

// The advance of a glyph at the scale, as a single-precision real.
float scaledAdvance(int k, int num, int den) {
  const int units = basic::Wrap16(QfnWidth(k, currentFont()) + VideoData[video::kSlotQfnSpacing]);
  if (den == 0) basic::RaiseError(basic::kErrDivisionByZero);
  return static_cast<float>(basic::Wrap16(units * num)) / static_cast<float>(den);
}

}  // namespace

qfn::Turn qfn::turnOf(int angle) {
  const float r = static_cast<float>(basic::Wrap16(angle * 11)) / kDegreeDivisor;
  return {static_cast<float>(std::cos(static_cast<double>(r))),
          static_cast<float>(std::sin(static_cast<double>(r))) * kVerticalShrink};
}

qfn::Pixel qfn::uprightPixel(int x, int y, int u, int v, int num, int den) {
  return {x + scaled(u, num, den), y + scaled(v, num, den)};
}

qfn::Pixel qfn::turnedPixel(int x, int y, int u, int v, int num, int den, Turn turn) {
  const auto fu = static_cast<float>(u);
  const auto fv = static_cast<float>(v);
  const auto fnum = static_cast<float>(num);
  const double px = basic::Int(fnum * (fu * turn.C + fv * turn.S));
  const double py = basic::Int(fnum * (fv * turn.C - fu * turn.S));
  return {x + basic::LongDiv(px, den), y + basic::LongDiv(py, den)};
}

void DimQfnTables(int upperBound, int slots) {
  QfnGlyph.table().dim(upperBound, slots);
  QfnWidth.table().dim(upperBound, slots);
  QfnHeight.table().dim(slots);
}

void LoadQfnFont(std::string_view name) {
  pc::machine().chargeRoutineCall();
  const std::string fileName = std::string(name) + ".QFN";
  const int file = basic::FreeFile();
  // The size first, through a sequential open that reports a missing file
  // rather than creating an empty one.
  basic::Open(fileName, basic::FileMode::Input, file);
  const int32_t size = basic::Lof(file);
  basic::Close(file);

  basic::Open(fileName, basic::FileMode::Random, file, kBlockSize);
  BlockReader reader{file, size};
  const int font = currentFont();
  const int last = QfnGlyph.table().upperBound();
  // The first record is read whatever the size; an empty record (or an
  // empty file) is ASC's "Illegal function call".
  int k = 1;
  do {
    const int lo = reader.nextByte();
    const int hi = reader.nextByte();
    std::string data = reader.take(lo + 256 * hi);
    QfnWidth(k, font) = static_cast<int16_t>(basic::Asc(data));
    QfnGlyph(k, font) = std::move(data);
    ++k;
  } while (k <= last && reader.bytesRemain());
  basic::Close(file);
  QfnWidth(1, font) = VideoData[video::kSlotQfnSpacing];
  if (kIndexOfG <= last) QfnHeight(font) = heightOfG(QfnGlyph(kIndexOfG, font));
  SelectQfnFont(font + 1);
}

void SelectQfnFont(int number) {
  pc::machine().chargeRoutineCall();
  if (number < 1 || number > VideoData[video::kSlotQfnFontSlots]) return;
  VideoData[video::kSlotQfnCurrentFont] = static_cast<int16_t>(number - 1);
  VideoData[video::kSlotQfnLineHeight] =
      basic::Wrap16(VideoData[video::kSlotQfnLineSpacing] + QfnHeight(number - 1));
}

void SetQfnSpacing(int spacing, int lineSpacing) {
  pc::machine().chargeRoutineCall();
  VideoData[video::kSlotQfnSpacing] = basic::Wrap16(spacing);
  VideoData[video::kSlotQfnLineSpacing] = basic::Wrap16(lineSpacing);
  VideoData[video::kSlotQfnLineHeight] = basic::Wrap16(lineSpacing + QfnHeight(currentFont()));
}

void DrawQfnGlyph(int x, int y, int code, int colour, int num, int den) {
  pc::machine().chargeRoutineCall();
  if (const std::string* g = glyphOf(code)) drawGlyph(*g, colour, Upright{x, y, num, den});
}

void DrawQfnGlyphTurned(int x, int y, int code, int colour, int num, int den, float C, float S) {
  pc::machine().chargeRoutineCall();
  if (const std::string* g = glyphOf(code)) drawGlyph(*g, colour, Turned{x, y, num, den, {C, S}});
}

void DrawQfnText(int x, int y, std::string_view text, int angle, int colour, int num, int den) {
  pc::machine().chargeRoutineCall();
  int X = x;
  int Y = y;
  const auto [C, S] = qfn::turnOf(angle);
  for (const char ch : text) {
    const int code = static_cast<uint8_t>(ch);
    if (glyphOf(code) == nullptr) continue;
    const int k = code - 31;
    if (angle == 0) {
      DrawQfnGlyph(X, Y, code, colour, num, den);
      X = basic::Cint(static_cast<float>(X) + scaledAdvance(k, num, den));
    } else {
      DrawQfnGlyphTurned(X, Y, code, colour, num, den, C, S);
      const float a = scaledAdvance(k, num, den);
      X = basic::Cint(static_cast<float>(X) + a * C);
      Y = basic::Cint(static_cast<float>(Y) - a * S);
    }
  }
}

int16_t QfnTextWidth(std::string_view text) {
  pc::machine().chargeRoutineCall();
  const int font = currentFont();
  int width = 0;
  for (const char ch : text) {
    width = basic::Wrap16(width + QfnWidth(static_cast<uint8_t>(ch) - 31, font) +
                          VideoData[video::kSlotQfnSpacing]);
  }
  return static_cast<int16_t>(width);
}

}  // namespace mq::text
