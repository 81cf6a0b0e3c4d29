// The window's screenshots: the picture as the monitor shows it (4:3, see
// host/sharp_scaling) or, raw, the emulated frame in its own size, as a PNG
// file in a capture folder made on first use, under the first free name
// PROGRAM-N.png. Depends on host/png_writer and host/sharp_scaling.
//
//   const auto file = mq::host::saveScreenshot(frame, {"capture", "mqdemo", false});
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "pc/frame.hpp"

namespace mq::host {

struct ScreenshotSettings {
  std::filesystem::path folder = "capture";  // relative to the working directory
  std::string program;                       // the start of the files' names
  bool raw = false;                          // the frame's own size instead of 4:3
};

// Says which file or folder could not be written, and why.
struct ScreenshotError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Writes the screenshot whole or not at all and returns its file; throws
// ScreenshotError.
std::filesystem::path saveScreenshot(const pc::Frame& frame, const ScreenshotSettings& settings);

}  // namespace mq::host
