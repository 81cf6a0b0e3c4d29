// Whether a file is a PCX picture at all: the checks mqpcx makes before it
// reads a header's fields or shows the picture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mq::tools {

// Why the bytes are not a run-length PCX picture (a header of 128 bytes,
// the ZSoft mark 10, a known version, encoding 1); empty when they are.
std::string notPcxReason(const std::vector<uint8_t>& file);

}  // namespace mq::tools
