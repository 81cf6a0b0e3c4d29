// PNG files in and out, as 8-bit RGB (libpng's simplified interface).
#pragma once

#include <string>

#include "pc/frame.hpp"
#include "tools/pcx/quantise.hpp"

namespace mq::tools {

// Throws std::runtime_error with libpng's message when the file cannot be read.
RgbImage readPng(const std::string& path);
void writePng(const std::string& path, const RgbImage& image);
void writePng(const std::string& path, const pc::Frame& frame);

}  // namespace mq::tools
