// PNG encoding with libpng into memory, then the file written whole or not at all.
#include "host/png_writer.hpp"

#include <png.h>

#include <csetjmp>
#include <unordered_map>

#include "host/file_io.hpp"

namespace mq::host {
namespace {

constexpr size_t kMaxPaletteColours = 256;
// zlib's level 4: on the demonstration's screens the files are an eighth
// larger than at level 6 and written in about a third of the time.
constexpr int kCompressionLevel = 4;

// The frame's pixels as palette indices when it has few enough colours.
struct Indexed {
  std::vector<png_color> palette;
  std::vector<uint8_t> indices;  // one per pixel
};

bool indexFrame(const pc::Frame& frame, Indexed& out) {
  std::unordered_map<uint32_t, uint8_t> seen;
  const size_t pixels = frame.rgb.size() / 3;
  out.indices.resize(pixels);
  // Screens run in long stretches of one colour: the last one is at hand.
  uint32_t lastColour = 0;
  uint8_t lastIndex = 0;
  bool haveLast = false;
  for (size_t i = 0; i < pixels; ++i) {
    const uint8_t* p = &frame.rgb[i * 3];
    const uint32_t colour = (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
    if (haveLast && colour == lastColour) {
      out.indices[i] = lastIndex;
      continue;
    }
    auto it = seen.find(colour);
    if (it == seen.end()) {
      if (out.palette.size() == kMaxPaletteColours) return false;
      it = seen.emplace(colour, static_cast<uint8_t>(out.palette.size())).first;
      out.palette.push_back({p[0], p[1], p[2]});
    }
    out.indices[i] = lastIndex = it->second;
    lastColour = colour;
    haveLast = true;
  }
  return true;
}

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

void noFlush(png_structp) {}

// libpng reports errors by longjmp, so this function keeps no object with
// a destructor of its own: the rows and the output live in the caller.
bool encodeRows(const pc::Frame& frame, const Indexed* indexed, png_bytep* rows,
                std::vector<uint8_t>* out) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (png == nullptr) return false;
  png_infop info = png_create_info_struct(png);
  if (info == nullptr || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, out, appendBytes, noFlush);
  png_set_compression_level(png, kCompressionLevel);
  const auto width = static_cast<png_uint_32>(frame.width);
  const auto height = static_cast<png_uint_32>(frame.height);
  if (indexed != nullptr) {
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png, info, indexed->palette.data(), static_cast<int>(indexed->palette.size()));
  } else {
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  }
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::vector<uint8_t> encodePng(const pc::Frame& frame) {
  if (frame.width <= 0 || frame.height <= 0 ||
      frame.rgb.size() !=
          static_cast<size_t>(frame.width) * static_cast<size_t>(frame.height) * 3) {
    throw PngError("no picture to save");
  }
  Indexed indexed;
  const bool usePalette = indexFrame(frame, indexed);
  const size_t stride = static_cast<size_t>(frame.width) * (usePalette ? 1 : 3);
  uint8_t* base = usePalette ? indexed.indices.data() : const_cast<uint8_t*>(frame.rgb.data());
  std::vector<png_bytep> rows(static_cast<size_t>(frame.height));
  for (size_t y = 0; y < rows.size(); ++y) rows[y] = base + y * stride;
  std::vector<uint8_t> out;
  if (!encodeRows(frame, usePalette ? &indexed : nullptr, rows.data(), &out)) {
    throw PngError("the PNG encoder failed");
  }
  return out;
}

void writePng(const pc::Frame& frame, const std::filesystem::path& file) {
  const std::vector<uint8_t> bytes = encodePng(frame);
  try {
    writeFileAtomically(file, bytes);
  } catch (const FileWriteError& e) {
    throw PngError(e.what());
  }
}

}  // namespace mq::host
