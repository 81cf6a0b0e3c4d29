// biosfonts: writes the machine's ROM fonts (pc/bios_fonts.cpp) from the
// Terminus console fonts in code page 437, or shows the glyphs as text.
#include <iostream>
#include <string>
#include <vector>

#include "host/command_line.hpp"
#include "host/file_io.hpp"
#include "tools/biosfonts/converter.hpp"

namespace {

// Converts the two source fonts in one run and sends out a single result, either the C++ source or
// a text picture of one set. The option parser fills the folder, the output path and the preview
// height first; the callback given to runCommand then does the work. A preview takes precedence
// over --output, so no file is written when both are given.
constexpr const char* kUsage =
    "Usage: biosfonts [--fonts DIR] [--output FILE] [--preview 8|14|16]\n"
    "\n"
    "Writes the C++ source of the emulated PC's BIOS fonts (8x8, 8x14 and 8x16,\n"
    "all 256 code page 437 glyphs) from Terminus Font's console fonts ter-u14n_ibm437\n"
    "and ter-u16n_ibm437 (Debian package xfonts-terminus-dos). The 8x8 set is\n"
    "derived from the other two. The same sources always give the same file.\n"
    "\n"
    "  --fonts DIR      folder of the two PCF fonts (default /usr/share/fonts/X11/misc)\n"
    "  --output FILE    where to write the source (default: standard output),\n"
    "                   normally pc/bios_fonts.cpp\n"
    "  --preview N      print the glyphs of the 8xN set as text instead\n"
    "  --help           show this help\n"
    "  --version        the program's version\n";

}  // namespace

int main(int argc, char** argv) {
  std::string fonts = mq::biosfonts::kDefaultFontFolder;
  std::string output;
  // 0 means that no preview was asked for; the handler below can only store 8, 14 or 16.
  int previewHeight = 0;
  mq::host::OptionParser options;
  options.text("--fonts", fonts).text("--output", output);
  options.value("--preview", [&](const std::string& height) {
    // The text itself is compared, so "08" is refused and stoi below only meets digits it can
    // convert.
    if (height != "8" && height != "14" && height != "16")
      throw mq::host::UsageError("--preview takes 8, 14 or 16");
    previewHeight = std::stoi(height);
  });
  return mq::host::runCommand(
      {"biosfonts", mq::host::projectVersion(), kUsage}, options, argc, argv,
      [&](const std::vector<std::string>& args) {
        if (!args.empty()) throw mq::host::UsageError("unexpected argument '" + args[0] + "'");
        const mq::biosfonts::BiosFonts set = mq::biosfonts::convert(fonts);
        if (previewHeight != 0) {
          // The branches are lvalues of one type, so the reference binds to a member of set and no
          // font is copied.
          const mq::biosfonts::Font& font = previewHeight == 8    ? set.font8x8
                                            : previewHeight == 14 ? set.font8x14
                                                                  : set.font8x16;
          std::cout << mq::biosfonts::preview(font);
          return 0;
        }
        const std::string source = mq::biosfonts::cppSource(set);
        if (output.empty()) {
          std::cout << source;
          return 0;
        }
        mq::host::writeFileAtomically(output, source);
        // The notice goes to standard error, which keeps standard output for the source or the
        // preview.
        std::cerr << "biosfonts: wrote " << output << "\n";
        return 0;
      });
}
