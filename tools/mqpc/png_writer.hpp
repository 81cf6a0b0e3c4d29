// Writes a machine frame as an 8-bit RGB PNG file (libpng).
#pragma once

#include <string>

#include "pc/frame.hpp"

namespace mqpc {

// Returns an empty string on success, else why the file could not be written.
std::string writePng(const std::string& path, const mq::pc::Frame& frame);

}  // namespace mqpc
