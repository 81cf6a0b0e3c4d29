// PNG reading through libpng's png_image, writing through the host's PNG
// writer.
#include "tools/pcx/png_io.hpp"

#include <png.h>

#include <stdexcept>

#include "host/png_writer.hpp"

namespace mq::tools {

// Reading takes libpng's two steps, header and then pixels, so the caller's size check runs before
// the pixel buffer is allocated. Writing copies the picture into a frame for the host's writer.
RgbImage readPng(const std::string& path,
                 const std::function<void(int width, int height)>& checkSize) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    throw std::runtime_error("cannot read " + path + ": " + image.message);
  }
  RgbImage out;
  out.width = static_cast<int>(image.width);
  out.height = static_cast<int>(image.height);
  try {
    if (checkSize) checkSize(out.width, out.height);
  } catch (...) {
    // libpng holds read state between the two steps, which would leak if the exception left
    // without this call.
    png_image_free(&image);
    throw;
  }
  // The format must be set first, because PNG_IMAGE_SIZE depends on it: 640 x 350 gives 672000
  // bytes.
  image.format = PNG_FORMAT_RGB;
  out.rgb.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.rgb.data(), 0, nullptr)) {
    const std::string message = image.message;
    png_image_free(&image);
    throw std::runtime_error("cannot read " + path + ": " + message);
  }
  return out;
}

void writePng(const std::string& path, const RgbImage& image) {
  pc::Frame frame;
  frame.width = image.width;
  frame.height = image.height;
  frame.rgb = image.rgb;
  host::writePng(frame, path);
}

}  // namespace mq::tools
