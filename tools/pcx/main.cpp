// mqpcx: the PCX tool. `info` prints a picture's header and the display
// code the toolkit derives from it, `show` displays it with DisplayPcx on
// the emulated screen (in a window, or into a PNG file), `encode` turns a
// PNG picture into a PCX file for one of the toolkit's screen modes.
#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/command_line.hpp"
#include "host/file_io.hpp"
#include "host/options.hpp"
#include "host/png_writer.hpp"
#include "tools/pcx/pcx_check.hpp"
#include "tools/pcx/pcx_writer.hpp"
#include "tools/pcx/png_io.hpp"
#include "tools/pcx/quantise.hpp"
#include "tools/pcx/screen.hpp"
#include "tools/pcx/window.hpp"

namespace {

using mq::tools::PcxMode;

// The mode list comes from pcxModes(), so a row added to that table shows up in the help without
// an edit here.
std::string helpText() {
  std::ostringstream text;
  text << "mqpcx " << mq::host::projectVersion()
       << ": PCX pictures for the toolkit: look into them, show them, make them.\n"
          "\n"
          "Usage:\n"
          "  mqpcx info FILE                 the header fields and the display code\n"
          "  mqpcx show FILE [--png OUT] [--adapter NAME]\n"
          "                                  the picture as DisplayPcx shows it on the\n"
          "                                  emulated screen of its mode: in a window\n"
          "                                  (any key closes it), or into a PNG file\n"
          "  mqpcx encode IN.png OUT.PCX [--mode MODE] [--dither]\n"
          "                                  a PCX file for a screen mode, the colours\n"
          "                                  quantised to what the mode shows\n"
          "  mqpcx --help | --version\n"
          "\n"
          "Modes (default: the one of the PNG's size; 320 x 200 gives vga256):\n";
  for (const auto& m : mq::tools::pcxModes()) {
    // A row that outgrew this buffer would be cut short and lose its newline. The present rows,
    // two spaces, a name padded to eight and the description, stay well inside 96 bytes.
    char line[96];
    std::snprintf(line, sizeof line, "  %-8s %s\n", m.name, m.description);
    text << line;
  }
  text << "\n--adapter takes the emulated PC's profile names (vga, ega, ...); Hercules\n"
          "pictures are always shown on a Hercules card.\n"
          "\n"
          "Exit status: 0 on success, 1 when a file cannot be read, shown or written,\n"
          "2 for bad usage.\n";
  return text.str();
}

// The file, checked to be a PCX picture; throws with the reason otherwise.
std::vector<uint8_t> readPcx(const std::string& path) {
  // Once the check passes, the file holds at least the 128 header bytes, and info() relies on that
  // when it reads fixed offsets without testing the size again.
  std::vector<uint8_t> file = mq::host::readFileBytes(path);
  const std::string reason = mq::tools::notPcxReason(file);
  if (!reason.empty()) throw std::runtime_error(path + ": " + reason);
  return file;
}

int info(const std::string& path) {
  const std::vector<uint8_t> file = readPcx(path);
  // Reads a 16-bit header field, low byte first. The bytes widen to int before the shift, so the
  // result runs from 0 to 65535 and is never negative: 7Fh 02h gives 639.
  auto word = [&](size_t at) { return file[at] | file[at + 1] << 8; };
  std::printf("%s: %zu bytes\n", path.c_str(), file.size());
  std::printf("  manufacturer     %d%s\n", file[0], file[0] == 10 ? " (ZSoft)" : "");
  std::printf("  version          %d%s\n", file[1],
              file[1] == 2 || file[1] == 5 ? " (with palette)" : " (no palette loaded)");
  std::printf("  encoding         %d%s\n", file[2],
              file[2] == 1 ? " (run-length)" : " (not shown)");
  std::printf("  bits per pixel   %d\n", file[3]);
  // Both corners of the window belong to the picture, hence the + 1: columns 0 to 639 make 640.
  // Corners stored the wrong way round print a size of zero or less.
  std::printf("  window           (%d, %d) - (%d, %d): %d x %d pixels\n", word(4), word(6), word(8),
              word(10), word(8) - word(4) + 1, word(10) - word(6) + 1);
  std::printf("  resolution       %d x %d\n", word(12), word(14));
  std::printf("  planes           %d\n", file[65]);
  std::printf("  bytes per line   %d\n", word(66));
  std::printf("  16-colour map   ");
  // Sixteen entries of three bytes, from offset 16 to 63. They are printed for a 256-colour
  // picture too, whose own colours lie at the end of the file.
  for (int i = 0; i < 16; ++i)
    std::printf(" %02X%02X%02X", file[16 + 3 * i], file[17 + 3 * i], file[18 + 3 * i]);
  std::printf("\n");
  if (file[3] == 8) {
    // The palette is 256 x 3 = 768 bytes, and the marker before it makes 769. The size test must
    // stay first, as the subtraction would wrap round on a shorter file. At exactly 896 bytes
    // there is room for the colours but not for the marker, so the file is reported as having no
    // 0Ch.
    const bool marked = file.size() >= 128 + 769 && file[file.size() - 769] == 0x0C;
    std::printf("  256-colour map   %s\n", file.size() < 128 + 768 ? "missing (file too short)"
                                           : marked                ? "at the end, after 0Ch"
                                                    : "at the end (no 0Ch before it)");
  }
  const int code = mq::tools::displayCodeOf(file);
  std::printf("  display code     %d (%s)\n", code, mq::tools::displayCodeName(code));
  return 0;
}

// An empty png means a window, and an empty adapter means that --adapter was not given.
int show(const std::string& path, const std::string& png, const std::string& adapter) {
  const mq::tools::ShownPicture shown = mq::tools::showPcx(readPcx(path), adapter);
  // showPcx reports a picture it cannot show through the problem field. It becomes an exception
  // here, so the command ends the same way as for an unreadable file.
  if (!shown.problem.empty())
    throw std::runtime_error("cannot show " + path + ": " + shown.problem);
  if (!png.empty()) {
    mq::host::writePng(shown.frame, png);
    // The profile printed is the one that was used, which for a Hercules picture can differ from
    // the --adapter name.
    std::printf("%s: display code %d on %s, %d x %d screen -> %s\n", path.c_str(),
                shown.displayCode, shown.profile.c_str(), shown.frame.width, shown.frame.height,
                png.c_str());
    return 0;
  }
  std::string error;
  if (!mq::tools::showInWindow(shown.frame, "mqpcx: " + path, error)) {
    throw std::runtime_error("no window (" + error + "); use --png OUT");
  }
  return 0;
}

int encode(const std::string& input, const std::string& output, const std::string& modeName,
           bool dither) {
  // Stays empty until either --mode or the size of the PNG settles it. A name is looked up before
  // the input is opened, so a mistyped mode is reported as bad usage even when the file is missing
  // too.
  std::optional<PcxMode> mode;
  if (!modeName.empty()) {
    mode = mq::tools::modeNamed(modeName);
    if (!mode) throw mq::host::UsageError("unknown mode '" + modeName + "'");
  }
  // The size in the header is checked before the pixels are decoded, so a
  // small file claiming a huge picture costs nothing.
  const auto checkSize = [&](int width, int height) {
    const std::string size = std::to_string(width) + " x " + std::to_string(height);
    // Runs inside readPng and fills in the outer mode when none was named. A 640 x 350 PNG without
    // --mode becomes ega; with --mode vga it is refused, because 350 is not 480.
    if (!mode) mode = mq::tools::modeForSize(width, height);
    if (!mode)
      throw std::runtime_error(input + " is " + size + ", the size of no mode; see --help");
    const auto& info = mq::tools::modeInfo(*mode);
    if (width != info.width || height != info.height) {
      throw std::runtime_error(input + " is " + size + "; mode " + info.name + " needs " +
                               std::to_string(info.width) + " x " + std::to_string(info.height));
    }
  };
  const mq::tools::RgbImage image = mq::tools::readPng(input, checkSize);
  // The mode is set by now, by name or by checkSize, which throws when no mode has the size.
  // Reading the PNG must therefore come before this dereference.
  const auto& info = mq::tools::modeInfo(*mode);
  std::vector<mq::tools::Rgb> fixed;
  // Only the CGA and Hercules modes, with 2 or 4 colours, get a fixed list. For the 16 and
  // 256-colour modes it stays empty.
  if (info.colours <= 4) fixed = mq::tools::fixedModeColours(*mode);
  const mq::tools::IndexedImage picture = mq::tools::quantiseFor(image, *mode, fixed, dither);
  const std::vector<uint8_t> file = mq::tools::encodePcx(picture, *mode);
  // Written last, so a failure while reading, quantising or encoding leaves an existing output
  // file as it was.
  mq::host::writeFileAtomically(output, file);
  std::printf("%s: %s, %zu colours, %zu bytes\n", output.c_str(), info.description,
              picture.palette.size(), file.size());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The options store into these variables and the command lambda below reads them by reference,
  // so they must outlive the runCommand call.
  std::string png, adapter, mode;
  bool dither = false;
  mq::host::OptionParser options;
  options.text("--png", png).text("--mode", mode).flag("--dither", dither);
  options.value("--adapter", [&](const std::string& name) {
    // The result is dropped and only the name is kept. The assignment follows the call, so a throw
    // there leaves adapter empty.
    mq::host::adapterNamed(name);
    adapter = name;
  });
  return mq::host::runCommand(
      {"mqpcx", mq::host::projectVersion(), helpText()}, options, argc, argv,
      [&](const std::vector<std::string>& args) {
        if (args.empty()) throw mq::host::UsageError("no command given");
        const std::string& command = args[0];
        // The count includes the command word itself: info FILE is 2, encode IN OUT is 3. Zero
        // marks an unknown command and is tested first, so that the message names the command
        // instead of complaining about the arguments.
        const size_t wanted = command == "info" || command == "show" ? 2
                              : command == "encode"                  ? 3
                                                                     : 0;
        if (wanted == 0) throw mq::host::UsageError("unknown command '" + command + "'");
        if (args.size() != wanted)
          throw mq::host::UsageError("wrong number of arguments for '" + command + "'");
        if (command == "info") return info(args[1]);
        if (command == "show") return show(args[1], png, adapter);
        // Only encode can reach this point, as the zero count has already turned away every other
        // word.
        return encode(args[1], args[2], mode, dither);
      });
}
