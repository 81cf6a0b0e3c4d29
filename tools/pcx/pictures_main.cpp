// mqpictures: makes the demonstration's three pictures, SHADE.PCX,
// FONTS2.PCX and MOUNTAIN.PCX, into a folder. The same program always makes
// the same files; FONTS2.PCX is drawn with the fonts HELV12.GFN and HELV.QFN.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "host/command_line.hpp"
#include "host/file_io.hpp"
#include "tools/pcx/pcx_writer.hpp"
#include "tools/pcx/pictures.hpp"

namespace {

// The options fill two strings, which the command handler passes with the single folder argument
// to makePictures. That function walks a table of names and drawing functions, and draws, encodes
// and writes one picture before it begins the next. Wrong usage leaves the handler as a
// UsageError.
constexpr const char* kUsage =
    "mqpictures: makes the demonstration's pictures.\n"
    "\n"
    "Usage:\n"
    "  mqpictures OUTDIR [--fonts DIR] [--only NAME]\n"
    "\n"
    "Writes SHADE.PCX, FONTS2.PCX and MOUNTAIN.PCX (640 x 350, 16 EGA colours)\n"
    "into OUTDIR. FONTS2.PCX is drawn with HELV12.GFN and HELV.QFN from DIR\n"
    "(default: OUTDIR). --only makes one of the three.\n"
    "\n"
    "  --help       this text\n"
    "  --version    the program's version\n";

int makePictures(const std::string& outDir, std::string fontDir, const std::string& only) {
  if (fontDir.empty()) fontDir = outDir;
  // Nothing is drawn while the table is built, so a run that skips FONTS2.PCX never looks for the
  // fonts. The lambda refers to fontDir, whose default is already filled in.
  const std::vector<std::pair<std::string, std::function<mq::tools::IndexedImage()>>> pictures = {
      {"SHADE.PCX", mq::tools::shadePicture},
      {"FONTS2.PCX", [&] { return mq::tools::fontsPosterPicture(fontDir); }},
      {"MOUNTAIN.PCX", mq::tools::mountainPicture},
  };
  // The match is exact, so "shade.pcx" is refused. Without this check an unknown name would skip
  // every entry below and still return 0.
  if (!only.empty() && std::none_of(pictures.begin(), pictures.end(),
                                    [&](const auto& p) { return p.first == only; })) {
    throw mq::host::UsageError("no picture named '" + only + "'");
  }
  // Pictures are made in table order, so a missing font stops the run after SHADE.PCX has been
  // written.
  for (const auto& [name, draw] : pictures) {
    if (!only.empty() && only != name) continue;
    const std::filesystem::path path = std::filesystem::path(outDir) / name;
    const std::vector<uint8_t> file = mq::tools::encodePcx(draw(), mq::tools::PcxMode::Ega640x350);
    mq::host::writeFileAtomically(path, file);
    std::printf("%s: %zu bytes\n", path.string().c_str(), file.size());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Empty strings mean the defaults: fonts from the output folder, and all the pictures.
  std::string fontDir, only;
  mq::host::OptionParser options;
  options.text("--fonts", fontDir).text("--only", only);
  return mq::host::runCommand({"mqpictures", mq::host::projectVersion(), kUsage}, options, argc,
                              argv, [&](const std::vector<std::string>& args) {
                                if (args.empty())
                                  throw mq::host::UsageError("no output folder given");
                                if (args.size() > 1)
                                  throw mq::host::UsageError("one output folder only");
                                return makePictures(args[0], fontDir, only);
                              });
}
