// Whole-file reads and all-or-nothing writes, QFN record framing.
// Depends on: the standard library.
#include "tools/fontc/font_files.hpp"

#include <fstream>
#include <iterator>
#include <system_error>

#include "tools/fontc/outline_source.hpp"

namespace mq::fontc {

std::vector<uint8_t> readFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw FontError("cannot read \"" + path.string() + "\"");
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFileAtomically(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::filesystem::path temporary = path;
  temporary += ".partial";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temporary, ignored);
      throw FontError("cannot write \"" + path.string() + "\"");
    }
  }
  std::error_code error;
  std::filesystem::rename(temporary, path, error);
  if (error) {
    std::filesystem::remove(temporary, error);
    throw FontError("cannot write \"" + path.string() + "\"");
  }
}

std::vector<std::string> splitQfnRecords(const std::vector<uint8_t>& file) {
  std::vector<std::string> glyphs;
  size_t at = 0;
  while (at < file.size()) {
    if (at + 2 > file.size()) throw FontError("not a QFN file: it ends inside a record's length");
    const size_t n = file[at] | static_cast<size_t>(file[at + 1]) << 8;
    at += 2;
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
