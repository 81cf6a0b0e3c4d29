// Whole files read and written for the executables. A file is written
// whole or not at all: the bytes go to a temporary file beside the target,
// which is renamed over it once complete; on any failure the old file stays
// as it was and no temporary file is left. Reads are bounded in size, so a
// device or a huge file cannot eat the memory. Depends on POSIX file calls.
//
//   std::vector<uint8_t> pcx = mq::host::readFileBytes("x.pcx");  // throws FileReadError
//   mq::host::writeFileAtomically("title.png", bytes);           // throws FileWriteError
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace mq::host {

// "cannot open NAME: reason", "cannot read NAME: reason", or "NAME is
// larger than N bytes".
struct FileReadError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// "cannot write NAME: reason".
struct FileWriteError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

constexpr size_t kMaxReadBytes = size_t{1} << 30;

// The whole file; a folder or a file beyond maxBytes is an error.
std::vector<uint8_t> readFileBytes(const std::filesystem::path& file,
                                   size_t maxBytes = kMaxReadBytes);

// A new file gets the mode the umask allows; a replaced file keeps its own.
void writeFileAtomically(const std::filesystem::path& target, std::string_view bytes);
void writeFileAtomically(const std::filesystem::path& target, const std::vector<uint8_t>& bytes);

}  // namespace mq::host
