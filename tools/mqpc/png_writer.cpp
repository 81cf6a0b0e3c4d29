// The PNG writer of mqpc, on libpng's simplified API.
#include "tools/mqpc/png_writer.hpp"

#include <png.h>

#include <cstring>

namespace mqpc {

std::string writePng(const std::string& path, const mq::pc::Frame& frame) {
  if (frame.width <= 0 || frame.height <= 0) return "the picture is empty";
  png_image image;
  // libpng requires the structure zeroed, its opaque pointer included, before the version is set.
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(frame.width);
  image.height = static_cast<png_uint_32>(frame.height);
  image.format = PNG_FORMAT_RGB;
  // The stride is width * 3, so the rows must be packed RGB without padding.
  if (!png_image_write_to_file(&image, path.c_str(), 0, frame.rgb.data(), frame.width * 3,
                               nullptr)) {
    // The message is copied out before the image is freed.
    std::string message = image.message;
    png_image_free(&image);
    return message.empty() ? "cannot write the file" : message;
  }
  return {};
}

}  // namespace mqpc
