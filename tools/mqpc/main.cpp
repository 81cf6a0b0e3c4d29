// mqpc: the emulated PC's showcase. Prints what each adapter profile answers
// to adapter detection, and renders test pictures of each video mode, drawn
// through the machine's bus, into PNG files.
#include <filesystem>
#include <iostream>
#include <string>

#include "host/command_line.hpp"
#include "host/png_writer.hpp"
#include "pc/machine.hpp"
#include "tools/mqpc/detection_report.hpp"
#include "tools/mqpc/patterns.hpp"

namespace {

// The text repeats values held elsewhere: the default folder set in main and the 32768 reads,
// which are kRetraceReads (8000h) in the detection report. Change them together.
constexpr const char* kUsage =
    "Usage: mqpc [--out FOLDER] [--no-pictures]\n"
    "\n"
    "Shows the emulated PC: what every display adapter profile answers to\n"
    "adapter detection (INT 10h AX=1A00h, AH=12h BL=10h, AH=EFh, the CRTC byte\n"
    "at 0040:0063, whether bit 7 of port 3BAh toggles within 32768 reads), and\n"
    "test pictures of each video mode as PNG files.\n"
    "\n"
    "  --out FOLDER   where the pictures go (default ./mqpc-out; created if missing)\n"
    "  --no-pictures  print the detection table only\n"
    "  --help         show this text\n"
    "  --version      the program's version\n";

// Returns the exit status: 1 if the folder cannot be made or at least one picture fails, else 0.
int renderPictures(const std::filesystem::path& folder) {
  std::error_code error;
  // With the error_code overload a failure is reported below instead of thrown; a folder that
  // already exists is no error.
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::cerr << "mqpc: cannot create the folder " << folder.string() << ": " << error.message()
              << "\n";
    return 1;
  }
  int failures = 0;
  const auto list = mqpc::patterns();
  std::cout << "\nTest pictures (" << list.size() << "):\n";
  for (const mqpc::Pattern& p : list) {
    // Each pattern gets its own machine, so it starts from the profile's initial state and must
    // set its video mode itself.
    mq::pc::Machine pc{mq::pc::Profile::named(p.profile)};
    p.draw(pc);
    mq::pc::Frame frame;
    pc.render(frame);
    const std::filesystem::path file = folder / (p.name + ".png");
    try {
      mq::host::writePng(frame, file);
    } catch (const mq::host::PngError& e) {
      // One unwritable file is counted and the remaining pictures are still tried. Exceptions
      // other than PngError leave the function.
      std::cerr << "mqpc: " << e.what() << "\n";
      ++failures;
      continue;
    }
    std::cout << "  " << file.string() << "  " << frame.width << "x" << frame.height << "  "
              << p.what << "\n";
  }
  std::cout << "Pictures written to " << folder.string() << "\n";
  return failures == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // These initial values are the defaults when the options are absent.
  std::string folder = "mqpc-out";
  bool noPictures = false;
  mq::host::OptionParser options;
  options.text("--out", folder).flag("--no-pictures", noPictures);
  return mq::host::runCommand(
      {"mqpc", mq::host::projectVersion(), kUsage}, options, argc, argv,
      [&](const std::vector<std::string>& args) {
        // Stray arguments are refused before the table is printed or a folder created.
        if (!args.empty()) throw mq::host::UsageError("unexpected argument '" + args[0] + "'");
        std::cout << "Adapter detection answers:\n";
        mqpc::printDetectionReport(std::cout);
        // With --no-pictures the folder is never touched and the status is 0.
        return noPictures ? 0 : renderPictures(folder);
      });
}
