// mqpcx: the PCX tool. `info` prints a picture's header and the display
// code the toolkit derives from it, `show` displays it with DisplayPcx on
// the emulated screen (in a window, or into a PNG file), `encode` turns a
// PNG picture into a PCX file for one of the toolkit's screen modes.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/pcx/pcx_writer.hpp"
#include "tools/pcx/png_io.hpp"
#include "tools/pcx/quantise.hpp"
#include "tools/pcx/screen.hpp"
#include "tools/pcx/window.hpp"

namespace {

using mq::tools::PcxMode;

constexpr const char* kVersion = "0.1";
constexpr int kExitError = 1;
constexpr int kExitUsage = 2;

void printHelp() {
  std::cout << "mqpcx " << kVersion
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
    std::printf("  %-8s %s\n", m.name, m.description);
  }
  std::cout << "\n--adapter takes the emulated PC's profile names (vga, ega, ...); Hercules\n"
               "pictures are always shown on a Hercules card.\n";
}

int usageError(const std::string& message) {
  std::cerr << "mqpcx: " << message << "\nTry 'mqpcx --help'.\n";
  return kExitUsage;
}

std::vector<uint8_t> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

const char* codeName(int code) {
  switch (code) {
    case 2:
      return "Hercules 720 x 348, 2 colours";
    case 4:
      return "CGA 320 x 200, 4 colours";
    case 5:
      return "EGA 640 x 350, 16 colours";
    case 6:
      return "CGA 640 x 200, 2 colours";
    case 8:
      return "VGA 640 x 480, 16 colours";
    case 9:
      return "VGA 320 x 200, 256 colours";
    default:
      return "none";
  }
}

int info(const std::string& path) {
  const std::vector<uint8_t> file = readFile(path);
  if (file.size() < 128)
    throw std::runtime_error(path + " is shorter than a PCX header (128 bytes)");
  auto word = [&](size_t at) { return file[at] | file[at + 1] << 8; };
  std::printf("%s: %zu bytes\n", path.c_str(), file.size());
  std::printf("  manufacturer     %d%s\n", file[0], file[0] == 10 ? " (ZSoft)" : "");
  std::printf("  version          %d%s\n", file[1],
              file[1] == 2 || file[1] == 5 ? " (with palette)" : " (no palette loaded)");
  std::printf("  encoding         %d%s\n", file[2],
              file[2] == 1 ? " (run-length)" : " (not shown)");
  std::printf("  bits per pixel   %d\n", file[3]);
  std::printf("  window           (%d, %d) - (%d, %d): %d x %d pixels\n", word(4), word(6), word(8),
              word(10), word(8) - word(4) + 1, word(10) - word(6) + 1);
  std::printf("  resolution       %d x %d\n", word(12), word(14));
  std::printf("  planes           %d\n", file[65]);
  std::printf("  bytes per line   %d\n", word(66));
  std::printf("  16-colour map   ");
  for (int i = 0; i < 16; ++i)
    std::printf(" %02X%02X%02X", file[16 + 3 * i], file[17 + 3 * i], file[18 + 3 * i]);
  std::printf("\n");
  if (file[3] == 8) {
    const bool marked = file.size() >= 128 + 769 && file[file.size() - 769] == 0x0C;
    std::printf("  256-colour map   %s\n", file.size() < 128 + 768 ? "missing (file too short)"
                                           : marked                ? "at the end, after 0Ch"
                                                    : "at the end (no 0Ch before it)");
  }
  const int code = mq::tools::displayCodeOf(file);
  std::printf("  display code     %d (%s)\n", code, codeName(code));
  return 0;
}

int show(const std::string& path, const std::string& png, const std::string& adapter) {
  const mq::tools::ShownPicture shown = mq::tools::showPcx(readFile(path), adapter);
  if (!png.empty()) {
    mq::tools::writePng(png, shown.frame);
    std::printf("%s: display code %d on %s, %d x %d screen -> %s\n", path.c_str(),
                shown.displayCode, shown.profile.c_str(), shown.frame.width, shown.frame.height,
                png.c_str());
    return 0;
  }
  std::string error;
  if (!mq::tools::showInWindow(shown.frame, "mqpcx: " + path, error)) {
    std::cerr << "mqpcx: no window (" << error << "); use --png OUT\n";
    return kExitError;
  }
  return 0;
}

int encode(const std::string& input, const std::string& output, const std::string& modeName,
           bool dither) {
  const mq::tools::RgbImage image = mq::tools::readPng(input);
  std::optional<PcxMode> mode = modeName.empty() ? mq::tools::modeForSize(image.width, image.height)
                                                 : mq::tools::modeNamed(modeName);
  if (!mode) {
    if (!modeName.empty()) return usageError("unknown mode '" + modeName + "'");
    throw std::runtime_error(input + " is " + std::to_string(image.width) + " x " +
                             std::to_string(image.height) + ", the size of no mode; see --help");
  }
  const auto& info = mq::tools::modeInfo(*mode);
  if (image.width != info.width || image.height != info.height) {
    throw std::runtime_error(input + " is " + std::to_string(image.width) + " x " +
                             std::to_string(image.height) + "; mode " + info.name + " needs " +
                             std::to_string(info.width) + " x " + std::to_string(info.height));
  }
  std::vector<mq::tools::Rgb> fixed;
  if (info.colours <= 4) fixed = mq::tools::fixedModeColours(*mode);
  const mq::tools::IndexedImage picture = mq::tools::quantiseFor(image, *mode, fixed, dither);
  const std::vector<uint8_t> file = mq::tools::encodePcx(picture, *mode);
  writeFile(output, file);
  std::printf("%s: %s, %zu colours, %zu bytes\n", output.c_str(), info.description,
              picture.palette.size(), file.size());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> positional;
  std::string png, adapter, mode;
  bool dither = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&](std::string& into) {
      if (i + 1 >= argc) return false;
      into = argv[++i];
      return true;
    };
    if (arg == "--help" || arg == "-h") {
      printHelp();
      return 0;
    } else if (arg == "--version") {
      std::cout << "mqpcx " << kVersion << "\n";
      return 0;
    } else if (arg == "--png") {
      if (!value(png)) return usageError("--png needs a file name");
    } else if (arg == "--adapter") {
      if (!value(adapter)) return usageError("--adapter needs a profile name");
    } else if (arg == "--mode") {
      if (!value(mode)) return usageError("--mode needs a mode name");
    } else if (arg == "--dither") {
      dither = true;
    } else if (arg.size() > 1 && arg[0] == '-') {
      return usageError("unknown option '" + arg + "'");
    } else {
      positional.push_back(arg);
    }
  }
  if (positional.empty()) return usageError("no command given");
  const std::string command = positional[0];
  try {
    if (command == "info" && positional.size() == 2) return info(positional[1]);
    if (command == "show" && positional.size() == 2) return show(positional[1], png, adapter);
    if (command == "encode" && positional.size() == 3)
      return encode(positional[1], positional[2], mode, dither);
  } catch (const std::exception& e) {
    std::cerr << "mqpcx: " << e.what() << "\n";
    return kExitError;
  }
  if (command != "info" && command != "show" && command != "encode") {
    return usageError("unknown command '" + command + "'");
  }
  return usageError("wrong number of arguments for '" + command + "'");
}
