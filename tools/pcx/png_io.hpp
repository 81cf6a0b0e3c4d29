// PNG files in and out, as 8-bit RGB (libpng's simplified interface).
#pragma once

#include <functional>
#include <string>

#include "pc/frame.hpp"
#include "tools/pcx/quantise.hpp"

namespace mq::tools {

// Throws std::runtime_error naming the file and libpng's reason when it
// cannot be read. checkSize sees the header's width and height before the
// pixels are decoded, and may throw to refuse them.
RgbImage readPng(const std::string& path,
                 const std::function<void(int width, int height)>& checkSize = {});
// Writes the file whole or not at all; throws std::runtime_error.
void writePng(const std::string& path, const RgbImage& image);

}  // namespace mq::tools
