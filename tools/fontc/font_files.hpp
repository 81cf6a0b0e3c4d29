// Reading and writing the tool's files: a file is written whole or not at
// all (a temporary file beside it, renamed into place), and QFN records are
// split into their glyph data.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace mq::fontc {

// Throws FontError when the file cannot be read.
std::vector<uint8_t> readFileBytes(const std::filesystem::path& path);
// Writes through a temporary file; on failure nothing is left behind and
// FontError names the file.
void writeFileAtomically(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);

// QFN: the glyph data of each record (index 0 = code 32); throws FontError
// for a record that runs past the end of the file.
std::vector<std::string> splitQfnRecords(const std::vector<uint8_t>& file);
std::vector<uint8_t> joinQfnRecords(const std::vector<std::string>& glyphs);

}  // namespace mq::fontc
