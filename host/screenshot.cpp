// Screenshots into the capture folder.
#include "host/screenshot.hpp"

#include "host/png_writer.hpp"
#include "host/sharp_scaling.hpp"

namespace mq::host {
namespace {

std::filesystem::path freeName(const std::filesystem::path& folder, const std::string& stem) {
  for (int n = 1;; ++n) {
    std::filesystem::path candidate = folder / (stem + "-" + std::to_string(n) + ".png");
    std::error_code ec;
    // A name that cannot be looked at is taken too: writing it says why.
    if (!std::filesystem::exists(candidate, ec) || ec) return candidate;
  }
}

}  // namespace

std::filesystem::path saveScreenshot(const pc::Frame& frame, const ScreenshotSettings& settings) {
  std::error_code ec;
  std::filesystem::create_directories(settings.folder, ec);
  if (ec) {
    throw ScreenshotError("cannot make the capture folder " + settings.folder.string() + ": " +
                          ec.message());
  }
  const std::filesystem::path file = freeName(settings.folder, settings.program);
  try {
    writePng(settings.raw ? frame : scaleSharp(frame, monitorSize(frame)), file);
  } catch (const PngError& e) {
    throw ScreenshotError(e.what());
  }
  return file;
}

}  // namespace mq::host
