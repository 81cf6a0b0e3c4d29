// mqpictures: makes the demonstration's three pictures, SHADE.PCX,
// FONTS2.PCX and MOUNTAIN.PCX, into a folder. The same program always makes
// the same files; FONTS2.PCX is drawn with the fonts HELV12.GFN and HELV.QFN.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "tools/pcx/pcx_writer.hpp"
#include "tools/pcx/pictures.hpp"

namespace {

constexpr int kExitError = 1;
constexpr int kExitUsage = 2;

void printHelp() {
  std::cout << "mqpictures: makes the demonstration's pictures.\n"
               "\n"
               "Usage:\n"
               "  mqpictures OUTDIR [--fonts DIR] [--only NAME]\n"
               "\n"
               "Writes SHADE.PCX, FONTS2.PCX and MOUNTAIN.PCX (640 x 350, 16 EGA colours)\n"
               "into OUTDIR. FONTS2.PCX is drawn with HELV12.GFN and HELV.QFN from DIR\n"
               "(default: OUTDIR). --only makes one of the three.\n";
}

int usageError(const std::string& message) {
  std::cerr << "mqpictures: " << message << "\nTry 'mqpictures --help'.\n";
  return kExitUsage;
}

void writeFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

int main(int argc, char** argv) {
  std::string outDir, fontDir, only;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      printHelp();
      return 0;
    } else if (arg == "--fonts" || arg == "--only") {
      if (i + 1 >= argc) return usageError(arg + " needs a value");
      (arg == "--fonts" ? fontDir : only) = argv[++i];
    } else if (arg.size() > 1 && arg[0] == '-') {
      return usageError("unknown option '" + arg + "'");
    } else if (outDir.empty()) {
      outDir = arg;
    } else {
      return usageError("one output folder only");
    }
  }
  if (outDir.empty()) return usageError("no output folder given");
  if (fontDir.empty()) fontDir = outDir;
  const std::vector<std::pair<std::string, std::function<mq::tools::IndexedImage()>>> pictures = {
      {"SHADE.PCX", mq::tools::shadePicture},
      {"FONTS2.PCX", [&] { return mq::tools::fontsPosterPicture(fontDir); }},
      {"MOUNTAIN.PCX", mq::tools::mountainPicture},
  };
  bool made = false;
  try {
    for (const auto& [name, draw] : pictures) {
      if (!only.empty() && only != name) continue;
      const std::filesystem::path path = std::filesystem::path(outDir) / name;
      const std::vector<uint8_t> file =
          mq::tools::encodePcx(draw(), mq::tools::PcxMode::Ega640x350);
      writeFile(path, file);
      std::printf("%s: %zu bytes\n", path.string().c_str(), file.size());
      made = true;
    }
  } catch (const std::exception& e) {
    std::cerr << "mqpictures: " << e.what() << "\n";
    return kExitError;
  }
  if (!made) return usageError("no picture named '" + only + "'");
  return 0;
}
