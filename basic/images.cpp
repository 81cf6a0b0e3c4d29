// GET and PUT of graphics arrays: a rectangle of pixels stored as the
// period's run time stores it, two header words (the width in bits of one
// plane's row, the height) and then the rows. The planar modes keep each
// row plane by plane, a bit a pixel; the CGA and Hercules modes pack the
// pixels of a row (two bits or one); SCREEN 13 keeps a byte a pixel. Every
// row starts on a byte. PUT combines the stored pixels with the screen's by
// PSET, PRESET, AND, OR or XOR. The planar modes move a plane's bytes at a
// time through the graphics controller, its function doing the combining,
// as the period's run time did; the others go pixel by pixel.
// Depends on: basic/pixels, basic/screen_state, basic/errors.
#include <algorithm>
#include <bit>
#include <vector>

#include "basic/errors.hpp"
#include "basic/graphics.hpp"
#include "basic/pixels.hpp"
#include "basic/screen_state.hpp"

namespace mq::basic {
namespace {

using detail::Layout;
using detail::ModeInfo;
using detail::Pixel;

constexpr int kHeaderBytes = 4;

// How a mode's pixels go into an array row: planes of `bits` bits a pixel.
struct ImageShape {
  int planes = 1;
  int bits = 1;
};

ImageShape shapeOf(const ModeInfo& mode) {
  switch (mode.layout) {
    case Layout::Planar16:
      return {4, 1};
    case Layout::PlanarMono:
      return {2, 1};
    case Layout::Cga4:
      return {1, 2};
    case Layout::Linear256:
      return {1, 8};
    default:
      return {1, 1};
  }
}

int rowBytes(ImageShape shape, int width) { return (width * shape.bits + 7) / 8; }

int32_t dataBytes(ImageShape shape, int width, int height) {
  return int32_t{rowBytes(shape, width)} * shape.planes * height;
}

uint16_t word(std::span<const uint8_t> bytes, size_t at) {
  return static_cast<uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

// Where pixel x of plane `plane` sits in a row that starts at `row`.
struct Slot {
  size_t byte;
  int shift;
};
Slot slot(ImageShape shape, size_t row, int plane, int width, int x) {
  const int bit = x * shape.bits;
  return {row + static_cast<size_t>(plane * rowBytes(shape, width) + bit / 8),
          8 - shape.bits - bit % 8};
}

int combine(PutAction action, int stored, int shown, int highest) {
  switch (action) {
    case PutAction::Pset:
      return stored;
    case PutAction::Preset:
      return stored ^ highest;
    case PutAction::And:
      return stored & shown;
    case PutAction::Or:
      return stored | shown;
    case PutAction::Xor:
      return stored ^ shown;
  }
  return stored;
}

// The graphics controller's function for an action: replace, AND, OR, XOR.
int controllerFunction(PutAction action) {
  switch (action) {
    case PutAction::And:
      return 1;
    case PutAction::Or:
      return 2;
    case PutAction::Xor:
      return 3;
    default:
      return 0;
  }
}

void requireInView(const detail::Clip& clip, Pixel p) {
  if (!clip.contains(p.x, p.y)) RaiseError(kErrIllegalFunctionCall);
}

}  // namespace

int32_t ImageBytes(int width, int height) {
  const ModeInfo& mode = detail::requireGraphicsMode();
  if (width <= 0 || height <= 0) RaiseError(kErrIllegalFunctionCall);
  return kHeaderBytes + dataBytes(shapeOf(mode), width, height);
}

void GetImage(Coord from, Coord to, std::span<uint8_t> array) {
  pc::machine().chargeStatement();
  detail::PixelPort& port = detail::pixelPort();
  const ImageShape shape = shapeOf(port.mode());
  const Pixel a = detail::resolve(from, detail::lastPoint());
  const Pixel b = detail::resolve(to, a);
  const detail::Clip clip = detail::viewClip();
  requireInView(clip, a);
  requireInView(clip, b);
  const int left = std::min(a.x, b.x);
  const int top = std::min(a.y, b.y);
  const int width = std::abs(b.x - a.x) + 1;
  const int height = std::abs(b.y - a.y) + 1;
  const int32_t bytes = kHeaderBytes + dataBytes(shape, width, height);
  if (static_cast<size_t>(bytes) > array.size()) RaiseError(kErrIllegalFunctionCall);
  const int headerWidth = width * shape.bits;
  array[0] = static_cast<uint8_t>(headerWidth & 0xFF);
  array[1] = static_cast<uint8_t>(headerWidth >> 8);
  array[2] = static_cast<uint8_t>(height & 0xFF);
  array[3] = static_cast<uint8_t>(height >> 8);
  std::fill(array.begin() + kHeaderBytes, array.begin() + bytes, 0);
  const size_t rowStride = static_cast<size_t>(rowBytes(shape, width) * shape.planes);
  const int valueMask = (1 << shape.bits) - 1;
  const bool planar = port.planesOf(0) != 0;
  for (int y = 0; y < height; ++y) {
    const size_t row = kHeaderBytes + rowStride * static_cast<size_t>(y);
    if (planar) {
      // A plane's bits for the whole row at once, from its lowest plane.
      for (int plane = 0; plane < shape.planes; ++plane) {
        const int hardware = std::countr_zero(port.planesOf(plane));
        port.readPlaneRow(top + y, left, width, hardware,
                          &array[row + static_cast<size_t>(plane * rowBytes(shape, width))]);
      }
      continue;
    }
    for (int x = 0; x < width; ++x) {
      const int colour = port.read(left + x, top + y);
      for (int plane = 0; plane < shape.planes; ++plane) {
        const int value = shape.planes > 1 ? (colour >> plane) & 1 : colour & valueMask;
        const Slot s = slot(shape, row, plane, width, x);
        array[s.byte] = static_cast<uint8_t>(array[s.byte] | value << s.shift);
      }
    }
  }
}

void PutImage(Coord at, std::span<const uint8_t> array, PutAction action) {
  pc::machine().chargeStatement();
  detail::PixelPort& port = detail::pixelPort();
  const ImageShape shape = shapeOf(port.mode());
  const Pixel p = detail::resolve(at, detail::lastPoint());
  if (array.size() < kHeaderBytes) RaiseError(kErrIllegalFunctionCall);
  const int width = word(array, 0) / shape.bits;
  const int height = word(array, 2);
  if (width == 0 || height == 0) RaiseError(kErrIllegalFunctionCall);
  if (static_cast<size_t>(kHeaderBytes + dataBytes(shape, width, height)) > array.size())
    RaiseError(kErrIllegalFunctionCall);
  const detail::Clip clip = detail::viewClip();
  requireInView(clip, p);
  requireInView(clip, {p.x + width - 1, p.y + height - 1});
  const size_t rowStride = static_cast<size_t>(rowBytes(shape, width) * shape.planes);
  const int valueMask = (1 << shape.bits) - 1;
  const int highest = port.mode().colours - 1;
  const bool planar = port.planesOf(0) != 0;
  std::vector<uint8_t> inverted;
  port.begin();
  for (int y = 0; y < height; ++y) {
    const size_t row = kHeaderBytes + rowStride * static_cast<size_t>(y);
    if (planar) {
      for (int plane = 0; plane < shape.planes; ++plane) {
        const size_t rb = static_cast<size_t>(rowBytes(shape, width));
        const uint8_t* bits = &array[row + static_cast<size_t>(plane) * rb];
        if (action == PutAction::Preset) {
          inverted.assign(bits, bits + rb);
          for (uint8_t& b : inverted) b = static_cast<uint8_t>(~b);
          bits = inverted.data();
        }
        port.writePlaneRow(p.y + y, p.x, width, port.planesOf(plane), bits,
                           controllerFunction(action));
      }
      continue;
    }
    for (int x = 0; x < width; ++x) {
      int stored = 0;
      for (int plane = 0; plane < shape.planes; ++plane) {
        const Slot s = slot(shape, row, plane, width, x);
        stored |= ((array[s.byte] >> s.shift) & valueMask) << plane;
      }
      const int shown = action == PutAction::Pset || action == PutAction::Preset
                            ? 0
                            : port.read(p.x + x, p.y + y);
      port.plot(p.x + x, p.y + y, combine(action, stored, shown, highest) & highest);
    }
  }
  port.end();
}

}  // namespace mq::basic
