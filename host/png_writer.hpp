// PNG pictures of frames, through libpng. A frame of at most 256 colours is
// stored with a palette in the order the colours first appear, any other as
// RGB; the compression settings are fixed, so the same frame always gives the
// same bytes.
//
//   std::vector<uint8_t> bytes = mq::host::encodePng(frame);
//   mq::host::writePng(frame, "title.png");  // throws PngError
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "pc/frame.hpp"

namespace mq::host {

struct PngError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The PNG file of a frame; throws PngError for an empty frame.
std::vector<uint8_t> encodePng(const pc::Frame& frame);

// Writes the PNG file of a frame whole or not at all (an old file stays
// when the new one cannot be written); throws PngError naming the file and
// the reason.
void writePng(const pc::Frame& frame, const std::filesystem::path& file);

}  // namespace mq::host
