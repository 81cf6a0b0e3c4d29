// The PCX header's mark, version and encoding, checked.
#include "tools/pcx/pcx_check.hpp"

#include <algorithm>
#include <array>

#include "image/pcxheadr.hpp"

namespace mq::tools {
namespace {

constexpr uint8_t kZsoftMark = 10;
constexpr uint8_t kRunLength = 1;
// 0: 2.5, 2: 2.8 with a palette, 3: 2.8 without, 4: for Windows, 5: 3.0.
constexpr std::array<uint8_t, 5> kVersions = {0, 2, 3, 4, 5};

}  // namespace

std::string notPcxReason(const std::vector<uint8_t>& file) {
  namespace pcx = image::pcx;
  // The size comes first because the checks below index into the header. Exactly 128 bytes pass,
  // even with no picture data after them.
  if (file.size() < pcx::kFileHeaderSize) {
    return "not a PCX file: " + std::to_string(file.size()) +
           " bytes, shorter than a PCX header (128 bytes)";
  }
  // The first failed check decides the reason, so a file with a wrong mark and a wrong version is
  // reported for its mark alone.
  if (file[pcx::kManufacturer] != kZsoftMark) {
    return "not a PCX file: its first byte is " + std::to_string(file[pcx::kManufacturer]) +
           ", not 10";
  }
  const uint8_t version = file[pcx::kVersion];
  // Version 1 is missing from the list and is refused, like anything above 5.
  if (std::find(kVersions.begin(), kVersions.end(), version) == kVersions.end())
    return "not a PCX file: unknown version " + std::to_string(version);
  const uint8_t encoding = file[pcx::kEncoding];
  if (encoding != kRunLength)
    return "not a PCX file: unknown encoding " + std::to_string(encoding) + " (1 is run-length)";
  return {};
}

}  // namespace mq::tools
