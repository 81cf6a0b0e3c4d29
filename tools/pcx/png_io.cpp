// PNG reading and writing through libpng's png_image.
#include "tools/pcx/png_io.hpp"

#include <png.h>

#include <stdexcept>

namespace mq::tools {
namespace {

void writeRgb(const std::string& path, int width, int height, const uint8_t* rgb) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = PNG_FORMAT_RGB;
  if (!png_image_write_to_file(&image, path.c_str(), 0, rgb, 0, nullptr)) {
    throw std::runtime_error("cannot write " + path + ": " + image.message);
  }
}

}  // namespace

RgbImage readPng(const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    throw std::runtime_error("cannot read " + path + ": " + image.message);
  }
  image.format = PNG_FORMAT_RGB;
  RgbImage out;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  out.rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr)) {
    const std::string message = image.message;
    png_image_free(&image);
    throw std::runtime_error("cannot read " + path + ": " + message);
  }
  return out;
}

void writePng(const std::string& path, const RgbImage& image) {
  writeRgb(path, image.width, image.height, image.rgb.data());
}

void writePng(const std::string& path, const pc::Frame& frame) {
  writeRgb(path, frame.width, frame.height, frame.rgb.data());
}

}  // namespace mq::tools
