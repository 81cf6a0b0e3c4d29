// Whole-file reads and all-or-nothing writes, QFN record framing.
// Depends on: host/file_io.hpp.
#include "tools/fontc/font_files.hpp"

#include "host/file_io.hpp"
#include "tools/fontc/outline_source.hpp"

namespace mq::fontc {

// Passes file access on to the host library, turning its read and write errors into FontError, and
// converts between a QFN file's bytes and a list of glyph strings. A record is a two-byte length
// followed by that many bytes; there is no header or count, so splitting walks from length to
// length until the bytes end.
std::vector<uint8_t> readFileBytes(const std::filesystem::path& path) {
  try {
    return host::readFileBytes(path);
  } catch (const host::FileReadError& e) {
    throw FontError(e.what());
  }
}

void writeFileAtomically(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  try {
    host::writeFileAtomically(path, bytes);
  } catch (const host::FileWriteError& e) {
    throw FontError(e.what());
  }
}

std::vector<std::string> splitQfnRecords(const std::vector<uint8_t>& file) {
  std::vector<std::string> glyphs;
  size_t at = 0;
  while (at < file.size()) {
    if (at + 2 > file.size()) throw FontError("not a QFN file: it ends inside a record's length");
    // Low byte first: 2Ch 01h gives 44 + 256 = 300.
    const size_t n = file[at] | static_cast<size_t>(file[at + 1]) << 8;
    at += 2;
    // A length of 0 passes and yields an empty string, so later glyphs keep their index.
    if (at + n > file.size()) {
      throw FontError("not a QFN file: record " + std::to_string(glyphs.size() + 1) +
                      " runs past the end of the file");
    }
    glyphs.emplace_back(file.begin() + static_cast<long>(at),
                        file.begin() + static_cast<long>(at + n));
    at += n;
  }
  return glyphs;
}

std::vector<uint8_t> joinQfnRecords(const std::vector<std::string>& glyphs) {
  std::vector<uint8_t> file;
  for (const std::string& g : glyphs) {
    file.push_back(static_cast<uint8_t>(g.size() & 0xFF));
    file.push_back(static_cast<uint8_t>(g.size() >> 8));
    file.insert(file.end(), g.begin(), g.end());
  }
  return file;
}

}  // namespace mq::fontc
